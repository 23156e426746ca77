#pragma once

#include <QString>
#include <QUrl>

/// A link found in a text: a range of the text in UTF-16 code units and what a tap opens.
struct TextLink {
    enum class Kind { web, email, phone };

    Kind kind = Kind::web;
    qsizetype start = 0;
    qsizetype length = 0;
    /// The target: an http(s) or ftp URL, a mailto: URL, or a tel: URL.
    QUrl url;

    qsizetype end() const { return start + length; }
    bool contains(qsizetype index) const { return index >= start && index < end(); }
    bool operator==(const TextLink&) const = default;
};
