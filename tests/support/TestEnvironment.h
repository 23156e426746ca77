#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

/// Each test gets its own temporary XDG folders, so no test reads or writes the real home.
class TestEnvironment {
public:
    TestEnvironment();
    QString configHome() const;
    QString dataHome() const;
    QString cacheHome() const;
    QString root() const { return m_dir->path(); }
    /// Path of a file below tests/data.
    static QString dataFile(const QString& relative);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

/// Process-wide settings for every test program: fixed zone and locale.
void pinTestProcessEnvironment();
