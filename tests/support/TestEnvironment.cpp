/*
 * Gives each environment a temporary folder with config, data and cache subfolders and points the
 * XDG variables at them; the folder is removed with the environment. Also pins the process time
 * zone and locale.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QLocale>
#include <ctime>
#include <unicode/locid.h>
#include <unicode/timezone.h>

TestEnvironment::TestEnvironment()
    : m_dir(std::make_unique<QTemporaryDir>())
{
    for (const char* sub : {"config", "data", "cache"})
        QDir(m_dir->path()).mkpath(QString::fromLatin1(sub));
    // The variables are process-wide, so the environment made last decides where the code under
    // test looks.
    qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
    qputenv("XDG_DATA_HOME", dataHome().toUtf8());
    qputenv("XDG_CACHE_HOME", cacheHome().toUtf8());
}

QString TestEnvironment::configHome() const { return m_dir->path() + QStringLiteral("/config"); }
QString TestEnvironment::dataHome() const { return m_dir->path() + QStringLiteral("/data"); }
QString TestEnvironment::cacheHome() const { return m_dir->path() + QStringLiteral("/cache"); }

QString TestEnvironment::dataFile(const QString& relative)
{
    return QStringLiteral(QUILLORA_TEST_DATA) + QLatin1Char('/') + relative;
}

void pinTestProcessEnvironment()
{
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C time functions reread TZ; ICU and Qt keep their own defaults, so each is
    // set separately.
    tzset();
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Europe/Berlin"));
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}
