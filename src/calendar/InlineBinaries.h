#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>
#include <utility>
#include <vector>

/// Inline binary values (ATTACH;ENCODING=BASE64;VALUE=BINARY holding a whole file, as
/// Exchange and Outlook send invitations) kept out of the text that libical parses: nothing
/// read from a calendar file needs them, and libical would hold several copies of each. Each
/// such property, folded lines included, becomes one short placeholder property; `restore`
/// puts the original lines back, byte for byte, into text libical wrote from that parse.
class InlineBinaries {
public:
    /// True when a property's parameters (";A=B;C=D" as written, names in any case) say that
    /// its value is inline binary data.
    static bool isBinary(QByteArrayView params);

    /// `bytes` with every inline binary property replaced by a placeholder (`bytes` itself
    /// when it holds none). Each call adds to the values this object keeps.
    QByteArray takeFrom(const QByteArray& bytes);
    /// `text` with each placeholder this object made replaced by the lines it stands for.
    QByteArray restore(const QByteArray& text) const;
    /// Lets placeholders copied from `other`'s text be restored here too.
    void share(const InlineBinaries& other);
    bool isEmpty() const { return m_held.empty(); }

private:
    struct Held {
        QByteArray source; ///< the text they were taken from (shared, not copied)
        QByteArray token;  ///< the placeholder's name: unique to one takeFrom call
        std::vector<std::pair<qsizetype, qsizetype>> lines; ///< where each property's lines are in `source`, by index
    };
    std::vector<std::shared_ptr<const Held>> m_held;
};
