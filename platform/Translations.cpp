#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
const QString kOwnFolder = QStringLiteral(":/i18n");

// English, the language of the sources, has no translation file; its plural forms are in the sources, written as
// Qt's tools expect ("%n hour(s)"): without the "(s)" for one, with an "s" for any other number.
class EnglishPlurals : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int n) const override
    {
        const QLatin1String plural("(s)");
        QString text = QString::fromUtf8(sourceText);
        if (n < 0 || !text.contains(plural))
            return {}; // not a plural: the source as it is
        return text.replace(plural, n == 1 ? QString() : QStringLiteral("s"));
    }
};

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
    QCoreApplication::installTranslator(new EnglishPlurals(&app));
    return QString();
}
