#pragma once

#include "event/TextLink.h"

#include <QList>
#include <QStringView>

/// Finds web and e-mail addresses in free text: URLs with an http, https or ftp scheme,
/// "www." addresses, host names with a well-known top-level domain, mailto: URLs and bare
/// e-mail addresses. Trailing punctuation and unbalanced closing brackets are left out of a
/// link; brackets balanced inside it (as in Wikipedia addresses) stay in.
namespace WebLinkFinder {

/// The links of `text` in text order; they never overlap.
QList<TextLink> find(QStringView text);

/// What a tap on an event's URL field opens: the text itself when it is a URL with a known
/// scheme, "http://" and the text when the text is a web address without a scheme, else an
/// invalid URL (the field is then shown as plain text).
QUrl urlFieldTarget(const QString& field);

} // namespace WebLinkFinder
