#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure messages for Qt values in this folder's tests.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline std::ostream& operator<<(std::ostream& os, const QDateTime& d)
{
    return os << d.toString(Qt::ISODateWithMs).toStdString();
}
inline std::ostream& operator<<(std::ostream& os, const QStringList& l)
{
    return os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]";
}
