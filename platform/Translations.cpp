#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
const QString kOwnFolder = QStringLiteral(":/i18n");

// The translator of app's own texts for locale, with Qt's beside it where Qt has one; false when the program has
// no translation for that language.
bool install(QCoreApplication &app, const QLocale &locale)
{
    auto *own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("alarm"), QStringLiteral("_"), kOwnFolder)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}
} // namespace

// The day and month names are set with the texts' language in every case: Qt's system locale takes its language
// from LANGUAGE but its names from LC_TIME or LANG, so with LANGUAGE=de and LANG=C.UTF-8 it says German and names
// the days in English.
QString useUserLanguage(QCoreApplication &app)
{
    const QLocale system = QLocale::system();
    for (const QString &name : system.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            break;
        if (install(app, language)) {
            QLocale::setDefault(language);
            return language.name();
        }
    }
    if (system.language() != QLocale::C)
        QLocale::setDefault(QLocale(QLocale::English, system.territory()));
    return QString();
}
