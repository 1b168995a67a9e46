// Damaged and hostile alarm.dat and message.dat, read the way start-up and the standard messages read them:
// each loads with its fields in place or ends the program with a message naming the file, never crashes or
// hangs, and loading never changes the file.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/TextCodec.h"
#include "messages/StandardMessages.h"
#include "windows/Alarm.h"

#include <QComboBox>

namespace {

using Fields = QList<QByteArray>;

// How a file was damaged: from the fields it should hold to the bytes it holds.
struct Damage {
    const char *name;
    QByteArray (*bytes)(const Fields &fields);
    // How many of the fields a reader finds in the bytes, as a function of how many were written; for the
    // damages a reader survives with every field in its place, that is all of them.
    int (*found)(int written);
    // The fields the file then holds, where the damage is an odd content rather than odd bytes.
    Fields (*content)(Fields fields) = [](Fields fields) { return fields; };
};

int all(int written) { return written; }
// The fourth field (the message in alarm.dat) made 20 MB long.
Fields withTwentyMegabytes(Fields fields)
{
    fields[3] = QByteArray(20 << 20, 'x');
    return fields;
}
QByteArray crLf(const Fields &fields) { return RecordFile::serialize(fields); }
QByteArray replaced(const Fields &fields, const QByteArray &before, const QByteArray &after)
{
    return RecordFile::serialize(fields).replace(before, after);
}

const Damage kDamages[] = {
    {"empty", [](const Fields &) { return QByteArray(); }, [](int) { return 0; }},
    {"lfLineEnds", [](const Fields &f) { return replaced(f, "\"\r\n", "\"\n"); }, all},
    {"noFinalLineEnd", [](const Fields &f) { return crLf(f).chopped(2); }, all},
    {"lastQuoteNeverClosed", [](const Fields &f) { return crLf(f).chopped(3); }, all},
    // The first field then runs on to the next field's closing quote, taking the second field with it.
    {"firstQuoteNeverClosed", [](const Fields &f) { return crLf(f).remove(f[0].size() + 1, 1); },
     [](int written) { return written - 1; }},
    // Old Mac line ends: no line end at all, so everything is one field that never closes.
    {"crLineEnds", [](const Fields &f) { return replaced(f, "\"\r\n", "\"\r"); }, [](int) { return 1; }},
    {"twentyMegabyteField", [](const Fields &f) { return crLf(withTwentyMegabytes(f)); }, all, withTwentyMegabytes},
    // Hundreds of thousands of fields that close only by the fallback rule: reading once took time growing with
    // the square of the file's size.
    {"manyUnquotedLinesAfterTheFields",
     [](const Fields &f) { return crLf(f) + QByteArray("\"a\"\r\nb\r\n").repeated(300000); }, all},
};

// What each file holds when whole; a NUL byte, non-ASCII bytes and quotes inside texts ride along in every case.
const Fields kSettings = {QByteArray("Head\0\xfe", 6), "07", "30",
                                     QByteArray("Wake \"up\"\0\r\nline 2", 19), "No", "AlarmCal.wav", "No", "No",
                                     "end"};
const Fields kMessages = {"Time for \"the\" meeting", QByteArray("Take\0 a break", 13), "", "Call back",
                                     "caf\xc3\xa9"};

class DamagedFileTest : public testing::TestWithParam<Damage> {
protected:
    // The fields the damage leaves readable, or none when the file holds too few.
    std::optional<Fields> expected(const Fields &fields) const
    {
        if (GetParam().found(int(fields.size())) < fields.size())
            return std::nullopt;
        return GetParam().content(fields);
    }
    QString shortFileError(const char *file, int count) const
    {
        return QStringLiteral("%1: it holds %2 of the %3 fields").arg(file).arg(GetParam().found(count)).arg(count);
    }

    ProgramDir dir;
    FakeServices fakes;
    ALARM1 state;
};

TEST_P(DamagedFileTest, SettingsStartTheProgramOrEndItNamingTheFile)
{
    dir.installSounds();
    const QByteArray bytes = GetParam().bytes(kSettings);
    dir.write("alarm.dat", bytes);
    const auto startUp = [&] {
        ModalCloser closer;
        auto window = std::make_unique<Alarm>(state, fakes.services(), dir.path());
        window->Form_Load();
        return window;
    };
    const std::optional<Fields> fields = expected(kSettings);
    if (!fields) {
        EXPECT_EXIT(startUp(), testing::ExitedWithCode(1), shortFileError("alarm.dat", 9).toStdString());
    } else {
        const std::unique_ptr<Alarm> window = startUp();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->hourText(), "07");
        EXPECT_EQ(window->minuteText(), "30");
        EXPECT_EQ(window->messageText(), messageFromField(fields->at(3)));
        EXPECT_EQ(state.HeadField, fields->at(0));
    }
    EXPECT_EQ(dir.read("alarm.dat"), bytes) << "reading must leave the file alone";
}

TEST_P(DamagedFileTest, StandardMessagesLoadOrEndTheProgramNamingTheFile)
{
    const QByteArray bytes = GetParam().bytes(kMessages);
    dir.write("message.dat", bytes);
    const QString path = dir.file("message.dat");
    const std::optional<Fields> fields = expected(kMessages);
    if (!fields) {
        EXPECT_EXIT(
            {
                ModalCloser closer;
                loadStandardMessages(path);
            },
            testing::ExitedWithCode(1), shortFileError("message.dat", 5).toStdString());
    } else {
        QStringList texts;
        for (const QByteArray &field : *fields)
            texts << decodeText(field);
        EXPECT_EQ(loadStandardMessages(path), texts);
    }
    EXPECT_EQ(dir.read("message.dat"), bytes) << "reading must leave the file alone";
}

INSTANTIATE_TEST_SUITE_P(RecordFile, DamagedFileTest, testing::ValuesIn(kDamages),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
