#pragma once

#include "platform/contacts/VCard.h"

#include <QByteArray>
#include <QList>
#include <QString>

/// Reads vCard 2.1, 3.0 and 4.0 text: folding (and 2.1's quoted-printable soft breaks),
/// escapes, grouped properties, TYPE parameters, quoted-printable and CHARSET. Reads in one
/// pass over the bytes; values larger than any real name or address are left out, so a huge
/// or hostile file costs time in proportion to its size and no more.
namespace VCardReader {

/// Files larger than this are refused unread.
inline constexpr qsizetype kMaxFileBytes = 16 * 1024 * 1024;
/// Cards past this many in one file are not read (a file of tiny cards could fill memory).
inline constexpr qsizetype kMaxCards = 100'000;
/// Values of the read properties that are longer than this are left out.
inline constexpr qsizetype kMaxValueBytes = 16 * 1024;

struct Result {
    QList<VCard> cards;
    QString problem; ///< empty when the text is a well-formed set of cards
};

/// The cards of `bytes`. A file with a problem (no card, a card without its END, more than
/// `kMaxFileBytes` or `kMaxCards`) has a `problem`; the cards complete before it are still
/// returned.
Result read(const QByteArray& bytes);

} // namespace VCardReader
