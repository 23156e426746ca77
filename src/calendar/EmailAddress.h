#pragma once

#include <QString>
#include <optional>

/// An e-mail address as the user typed it (surrounding spaces and a "mailto:" prefix
/// allowed), checked against the form a browser's e-mail field accepts: a local part of
/// letters, digits and !#$%&'*+/=?^_`{|}~.- and a domain of dot-separated labels. A domain in
/// another script is accepted and kept as typed. Gives the address to keep, or nothing.
std::optional<QString> normalizedEmailAddress(const QString& typed);
