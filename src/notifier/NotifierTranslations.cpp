/*
 * Installs the notifier's translations, English first and then the locale's language, each loaded
 * from the resources and owned by the application.
 */
#include "notifier/NotifierTranslations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace NotifierTranslations {

void install()
{
    // Only the language part of the locale name is used, so de_AT gives de.
    const QString lang = QLocale().name().section(QLatin1Char('_'), 0, 0);
    QStringList languages{QStringLiteral("en")};
    if (lang != QLatin1String("en"))
        languages << lang; // installed last, so it is searched first
    for (const QString& language : std::as_const(languages)) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // When a language has no file, that translator is deleted and English remains.
        if (translator->load(QStringLiteral(":/i18n/notifier_%1.qm").arg(language)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace NotifierTranslations
