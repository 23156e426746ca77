#pragma once

#include "util/Rgba.h"

#include <QByteArray>
#include <QString>
#include <variant>

/// The stored form of a custom colour: the ASCII text "srgb R G B A", each component a
/// decimal in 0…1 written in its shortest exact form, so a colour survives any number of
/// round trips. Readers accept extra spaces; anything else is an error with a reason.
namespace ColorArchive {

struct Error {
    QString reason;
};

std::variant<QByteArray, Error> archiveColor(const Rgba& color);
std::variant<Rgba, Error> unarchiveColor(const QByteArray& bytes);

/// Prints the one console line of a colour failure: "color error " and the reason.
void logColorError(const Error& error);

} // namespace ColorArchive
