// The program's translations: every text of the sources is in each language's file, translated whole (its
// placeholders and its access key kept), and the program speaks the language its environment asks for.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

const QString kSourceDir = QStringLiteral(ALARM_SOURCE_DIR);
const QString kTranslationsDir = kSourceDir + QStringLiteral("/data/translations");

QStringList translationFiles()
{
    return QDir(kTranslationsDir).entryList({QStringLiteral("alarm_*.ts")}, QDir::Files, QDir::Name);
}

struct Message {
    QString context;
    QString source;
    QString translation;
    QStringList forms; // a text counted with %n: its plural forms, in place of the translation
    QString type;      // "unfinished", "vanished" or "obsolete" for a translation not to be shipped
};

QList<Message> readMessages(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages.append({context, {}, {}, {}});
        else if (xml.name() == u"source" && !messages.isEmpty())
            messages.last().source = xml.readElementText();
        else if (xml.name() == u"translation" && !messages.isEmpty()) {
            Message &message = messages.last();
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation")) {
                if (xml.isCharacters())
                    message.translation += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    message.forms << xml.readElementText();
            }
            if (!message.forms.isEmpty())
                message.translation.clear(); // the space between the forms
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(path) << ": " << qPrintable(xml.errorString());
    return messages;
}

// The placeholders of a text, sorted: %1 to %99, %L1 and %n.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// Whether the text marks an access key: an "&" that is not "&&".
bool hasAccessKey(QString text)
{
    static const QRegularExpression key(QStringLiteral("(^|[^&])&[^&\\s]"));
    return text.remove(QStringLiteral("&&")).contains(key);
}

} // namespace

TEST(Translations, ThereIsAFileForEachLanguage)
{
    EXPECT_EQ(translationFiles(),
              QStringList({"alarm_de.ts", "alarm_es.ts", "alarm_fr.ts", "alarm_it.ts", "alarm_ja.ts", "alarm_pl.ts",
                           "alarm_pt_BR.ts", "alarm_ru.ts", "alarm_zh_CN.ts"}));
}

// lupdate, run on a copy of the files, changes nothing: no text of the sources is missing from them, and none
// that the sources dropped is left in them.
TEST(Translations, FilesHoldEveryTextOfTheSources)
{
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                          QStringLiteral("-silent")};
    for (const QString folder : {"core", "platform", "windows"})
        for (const QString &name : QDir(kSourceDir + u'/' + folder).entryList({"*.cpp", "*.h"}, QDir::Files))
            arguments << kSourceDir + u'/' + folder + u'/' + name;
    arguments << kSourceDir + QStringLiteral("/main.cpp") << QStringLiteral("-ts");
    for (const QString &name : translationFiles()) {
        ASSERT_TRUE(QFile::copy(kTranslationsDir + u'/' + name, copies.filePath(name)));
        arguments << copies.filePath(name);
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(ALARM_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << qPrintable(lupdate.errorString());
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().constData();

    for (const QString &name : translationFiles()) {
        SCOPED_TRACE(qPrintable(name));
        QStringList ours, current;
        for (const Message &message : readMessages(kTranslationsDir + u'/' + name))
            ours << message.context + QStringLiteral(": ") + message.source;
        for (const Message &message : readMessages(copies.filePath(name)))
            current << message.context + QStringLiteral(": ") + message.source;
        for (const QString &text : current)
            EXPECT_TRUE(ours.contains(text)) << "not in the file: " << qPrintable(text);
        for (const QString &text : ours)
            EXPECT_TRUE(current.contains(text)) << "no longer in the sources: " << qPrintable(text);
        QFile original(kTranslationsDir + u'/' + name), updated(copies.filePath(name));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
        EXPECT_TRUE(original.readAll() == updated.readAll())
            << "lupdate rewrites the file: run cmake --build BUILD --target alarm_lupdate";
    }
}

TEST(Translations, EveryTextIsTranslatedWithItsPlaceholdersAndAccessKey)
{
    for (const QString &name : translationFiles()) {
        const QList<Message> messages = readMessages(kTranslationsDir + u'/' + name);
        EXPECT_FALSE(messages.isEmpty()) << qPrintable(name);
        for (const Message &message : messages) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1, %2: \"%3\"").arg(name, message.context, message.source)));
            EXPECT_TRUE(message.type.isEmpty()) << "marked " << qPrintable(message.type);
            // A text counted with %n: each of its plural forms is a translation of its own.
            for (const QString &translation :
                 message.forms.isEmpty() ? QStringList{message.translation} : message.forms) {
                EXPECT_FALSE(translation.trimmed().isEmpty());
                EXPECT_EQ(placeholders(translation), placeholders(message.source)) << qPrintable(translation);
                if (!message.source.contains(u'<')) // markup holds entities such as &amp;, not access keys
                    EXPECT_EQ(hasAccessKey(translation), hasAccessKey(message.source)) << qPrintable(translation);
            }
        }
    }
}

// Texts that stand side by side in the main window start with words of their own in every language, so that they
// are told apart at a glance: the "Hour" label and the clock below it ("Time 07:29"), which one word ("Heure")
// once served both in French; the Snooze button and the File menu's Repeat items ("Répéter").
TEST(Translations, TextsSideBySideStartWithWordsOfTheirOwn)
{
    struct Text {
        const char *context;
        const char *source;
    };
    const struct {
        Text one, other;
    } pairs[] = {
        {{"Alarm", "Hour"}, {"AlarmController", "Time %1"}},
        {{"Alarm", "S&nooze"}, {"Alarm", "Repeat Message Every &Five Seconds"}},
        {{"Alarm", "S&nooze"}, {"Alarm", "Repeat Message Every &Ten Seconds"}},
    };
    // The first word, without its access key: "Schl&ummern" and "スヌーズ(&N)" are read as "schlummern" and "スヌーズ".
    auto firstWord = [](QString text) {
        static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)|&(?=[^&])"));
        return text.remove(accessKey).section(u' ', 0, 0, QString::SectionSkipEmpty).toLower();
    };
    for (const QString &name : translationFiles()) {
        const QList<Message> messages = readMessages(kTranslationsDir + u'/' + name);
        auto translation = [&messages](const Text &text) {
            for (const Message &message : messages)
                if (message.context == QLatin1String(text.context) && message.source == QLatin1String(text.source))
                    return message.translation;
            return QString();
        };
        for (const auto &pair : pairs) {
            const QString one = translation(pair.one), other = translation(pair.other);
            SCOPED_TRACE(qPrintable(QStringLiteral("%1: \"%2\" beside \"%3\"").arg(name, one, other)));
            ASSERT_FALSE(one.isEmpty() || other.isEmpty());
            EXPECT_NE(firstWord(one), firstWord(other));
        }
    }
}

// The program's own answer to --help, in the language the environment asks for: the first of the user's languages
// that it has, else English.
TEST(Translations, TheProgramSpeaksTheLanguageTheEnvironmentAsksFor)
{
    // The source text of --help, as the translations hold it.
    QByteArray usage;
    for (const Message &message : readMessages(kTranslationsDir + QStringLiteral("/alarm_de.ts")))
        if (message.source.startsWith(QStringLiteral("Usage: alarm")))
            usage = message.source.toUtf8();
    ASSERT_FALSE(usage.isEmpty());
    const auto firstLineOfHelp = [&usage](const QString &languageFile) {
        QTranslator translator;
        if (!languageFile.isEmpty())
            EXPECT_TRUE(translator.load(QStringLiteral(":/i18n/%1.qm").arg(languageFile))) << qPrintable(languageFile);
        const QString translated = translator.translate("CommandLine", usage.constData());
        const QString text = translated.isEmpty() ? QString::fromUtf8(usage) : translated;
        return text.section(u'\n', 0, 0);
    };
    const struct {
        const char *language; // LANGUAGE
        const char *lang;     // LANG
        QString file;         // whose text is expected; none for English
    } cases[] = {
        {"de", "", "alarm_de"},
        {"", "fr_FR.UTF-8", "alarm_fr"},
        {"pt_BR:pt", "", "alarm_pt_BR"},
        {"ja_JP", "C.UTF-8", "alarm_ja"},
        {"nl:ru", "", "alarm_ru"}, // no Dutch: the next language the user reads
        {"en_GB:de", "", ""},      // English first, though German is there
        {"", "C", ""},
        {"xx", "", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(QStringLiteral("LANGUAGE=%1 LANG=%2").arg(row.language, row.lang).toStdString());
        QProcess alarm;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        if (*row.language)
            environment.insert(QStringLiteral("LANGUAGE"), row.language);
        if (*row.lang)
            environment.insert(QStringLiteral("LANG"), row.lang);
        alarm.setProcessEnvironment(environment);
        alarm.start(qEnvironmentVariable("ALARM_PROGRAM"), {QStringLiteral("--help")});
        ASSERT_TRUE(alarm.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(alarm.readAllStandardOutput()).section(u'\n', 0, 0), firstLineOfHelp(row.file));
    }
}
