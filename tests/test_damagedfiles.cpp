// Damaged and hostile alarm.dat and message.dat, read the way start-up and the standard messages read them:
// each loads with its fields in place or is refused with a report naming the file, never crashes or hangs, and
// loading never changes the file.

#include "Fakes.h"
#include "TestSupport.h"
#include "TrapFiles.h"
#include "core/TextCodec.h"
#include "core/StandardMessages.h"
#include "windows/Alarm.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Fields = QList<QByteArray>;

// How a file was damaged: from the fields it should hold to the bytes it holds, and how a reader answers.
struct Damage {
    const char *name;
    QByteArray (*bytes)(const Fields &fields);
    // The reason a reader gives for refusing the file, after the file's name, given how many fields it expects;
    // none where it reads every field in its place.
    QString (*refusal)(int expected) = nullptr;
};

QByteArray crLf(const Fields &fields)
{
    return RecordFile::serialize(fields);
}
QByteArray replaced(const Fields &fields, const QByteArray &before, const QByteArray &after)
{
    return RecordFile::serialize(fields).replace(before, after);
}
QString holds(int found, int expected)
{
    return QStringLiteral("it holds %1 of the %2 fields").arg(found).arg(expected);
}

const Damage kDamages[] = {
    {"empty", [](const Fields &) { return QByteArray(); }, [](int n) { return holds(0, n); }},
    {"lfLineEnds", [](const Fields &f) { return replaced(f, "\"\r\n", "\"\n"); }},
    {"noFinalLineEnd", [](const Fields &f) { return crLf(f).chopped(2); }},
    {"lastQuoteNeverClosed", [](const Fields &f) { return crLf(f).chopped(3); }},
    // The first field then runs on to the next field's closing quote, taking the second field with it.
    {"firstQuoteNeverClosed", [](const Fields &f) { return crLf(f).remove(f[0].size() + 1, 1); },
     [](int n) { return holds(n - 1, n); }},
    // Old Mac line ends: no line end at all, so everything is one field that never closes.
    {"crLineEnds", [](const Fields &f) { return replaced(f, "\"\r\n", "\"\r"); }, [](int n) { return holds(1, n); }},
    // Shown in the message box, a field of megabytes on one line kept start-up busy for minutes.
    {"hundredKilobyteField",
     [](const Fields &f) {
         Fields big = f;
         big[3] = QByteArray(100 << 10, 'x');
         return crLf(big);
     },
     [](int) { return QStringLiteral("field 4 is 102400 bytes long, more than the 65536 a field may hold"); }},
    // A quarter of a million fields that close only by the fallback rule, as many as fit in the largest file
    // read: reading once took time growing with the square of the file's size.
    {"manyUnquotedLinesAfterTheFields",
     [](const Fields &f) { return crLf(f) + QByteArray("\"a\"\r\nb\r\n").repeated(120000); }},
};

// What each file holds when whole; a NUL byte, non-ASCII bytes and quotes inside texts ride along in every case.
const Fields kSettings = {QByteArray("Head\0\xfe", 6),
                          "07",
                          "30",
                          QByteArray("Wake \"up\"\0\r\nline 2", 18),
                          "No",
                          "AlarmCal.wav",
                          "No",
                          "No",
                          "end"};
const Fields kMessages = {"Time for \"the\" meeting", QByteArray("Take\0 a break", 13), "", "Call back", "caf\xc3\xa9"};

// Reads alarm.dat the way start-up does and message.dat the way the standard messages do.
template <typename Case>
class FileReadingTest : public testing::TestWithParam<Case> {
protected:
    std::unique_ptr<Alarm> startUp() { return startAlarm(state, fakes.services(), dir.path()); }
    std::optional<QStringList> loadMessages()
    {
        return StandardMessagesFile(dir.file("message.dat"), fakes.errors).load();
    }
    // The one report made, or a note that there was none or more than one.
    QString report() const
    {
        const QStringList &reported = fakes.errors.reported;
        return reported.size() == 1 ? reported[0] : QStringLiteral("%1 reports").arg(reported.size());
    }

    ProgramDir dir;
    FakeServices fakes;
    SharedState state;
};

class DamagedFileTest : public FileReadingTest<Damage> {
protected:
    // The report that refuses the file, or nothing where the file loads.
    std::optional<QString> refusal(const char *file, int expected) const
    {
        if (!GetParam().refusal)
            return std::nullopt;
        return QStringLiteral("Cannot read %1: %2").arg(dir.file(file), GetParam().refusal(expected));
    }
};

TEST_P(DamagedFileTest, SettingsStartTheProgramOrStopItNamingTheFile)
{
    dir.installSounds();
    const QByteArray bytes = GetParam().bytes(kSettings);
    dir.write("alarm.dat", bytes);
    if (const auto refused = refusal("alarm.dat", 9)) {
        EXPECT_EQ(startUp(), nullptr);
        EXPECT_TRUE(report().startsWith(*refused)) << report().toStdString();
    } else {
        const std::unique_ptr<Alarm> window = startUp();
        EXPECT_TRUE(window->isVisible());
        const AlarmModel &alarm = window->controller().model();
        EXPECT_EQ(alarm.timeText(), "07:30");
        EXPECT_EQ(alarm.message(), messageFromField(kSettings[3]));
        EXPECT_EQ(alarm.settings().headField, kSettings[0]);
    }
    EXPECT_EQ(dir.read("alarm.dat"), bytes) << "reading must leave the file alone";
}

TEST_P(DamagedFileTest, StandardMessagesLoadOrAreRefusedNamingTheFile)
{
    const QByteArray bytes = GetParam().bytes(kMessages);
    dir.write("message.dat", bytes);
    if (const auto refused = refusal("message.dat", 5)) {
        EXPECT_EQ(loadMessages(), std::nullopt);
        EXPECT_TRUE(report().startsWith(*refused)) << report().toStdString();
    } else {
        QStringList texts;
        for (const QByteArray &field : kMessages)
            texts << decodeText(field);
        EXPECT_EQ(loadMessages(), texts);
    }
    EXPECT_EQ(dir.read("message.dat"), bytes) << "reading must leave the file alone";
}

INSTANTIATE_TEST_SUITE_P(RecordFile, DamagedFileTest, testing::ValuesIn(kDamages),
                         [](const auto &info) { return std::string(info.param.name); });

// Reading runs in a child process that SIGALRM ends where it would hang, failing the check; the child prints the
// report it got and exits with status 1 when the file was refused.
class TrapFileTest : public FileReadingTest<TrapFile> {
protected:
    template <typename Read>
    void expectRefusedAtOnce(const char *file, Read read)
    {
        GetParam().make(dir.file(file));
        EXPECT_EXIT(
            {
                ::alarm(60);
                const bool loaded = read();
                std::fprintf(stderr, "%s\n", qUtf8Printable(report()));
                std::exit(loaded ? 0 : 1);
            },
            testing::ExitedWithCode(1),
            QStringLiteral("Cannot read .*/%1: %2").arg(file, GetParam().reason).toStdString());
    }
};

TEST_P(TrapFileTest, SettingsStopStartUpAtOnceNamingTheFile)
{
    dir.installSounds();
    expectRefusedAtOnce("alarm.dat", [this] { return startUp() != nullptr; });
}

TEST_P(TrapFileTest, StandardMessagesAreRefusedAtOnceNamingTheFile)
{
    expectRefusedAtOnce("message.dat", [this] { return loadMessages().has_value(); });
}

INSTANTIATE_TEST_SUITE_P(RecordFile, TrapFileTest, testing::ValuesIn(kTrapFiles),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
