// The quoted-line record file and the decoding of the texts it carries.

#include "core/RecordFile.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "TestSupport.h"

#include <QDir>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

struct ParseCase {
    const char *name;
    QByteArray bytes;
    QList<QByteArray> fields;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsEveryFieldInItsPlace)
{
    EXPECT_EQ(RecordFile::parse(GetParam().bytes), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    RecordFile, ParseTest,
    testing::Values(ParseCase{"plain", "\"07\"\r\n\"30\"\r\n\"\"\r\n", {"07", "30", ""}},
                    ParseCase{"multiLineMessage", "\"one\r\ntwo\r\n\"\r\n\"No\"\r\n", {"one\r\ntwo\r\n", "No"}},
                    ParseCase{"quoteInsideText", "\"say \"hi\" now\"\r\n\"No\"\r\n", {"say \"hi\" now", "No"}},
                    ParseCase{"quoteEndingALine", "\"say \"hi\"\r\nbye\"\r\n\"No\"\r\n", {"say \"hi\"\r\nbye", "No"}},
                    ParseCase{"lfLineEnds", "\"a\"\n\"b\r\nc\"\n\"\"\n", {"a", "b\r\nc", ""}},
                    ParseCase{"noFinalLineEnd", "\"a\"\r\n\"b\"", {"a", "b"}},
                    ParseCase{"unquotedLines", "hand edited\r\n\"b\"\r\nlast", {"hand edited", "b", "last"}},
                    ParseCase{
                        "unterminatedQuote", "\"a\"\r\n\"never closed\r\nmore\r\n", {"a", "never closed\r\nmore"}},
                    ParseCase{"nulBytes", QByteArray("\"a\0b\"\r\n\"c\"\r\n", 12), {QByteArray("a\0b", 3), "c"}},
                    ParseCase{"empty", "", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordFile, WritesQuotedCrLfLinesAndReadsThemBackUnchanged)
{
    const QList<QByteArray> fields = {"Head \x01\xff", "", "line 1 \"ends\"\r\nline 2 \"too\"", "caf\xc3\xa9", ""};
    EXPECT_EQ(RecordFile::serialize({"AlarmCal.wav", ""}), QByteArray("\"AlarmCal.wav\"\r\n\"\"\r\n"));
    EXPECT_EQ(RecordFile::parse(RecordFile::serialize(fields)), fields);
}

TEST(RecordFile, ErrorsNameTheFileAndTheReason)
{
    ProgramDir dir;
    QList<QByteArray> fields;
    QString error;
    EXPECT_FALSE(RecordFile::read(dir.file("alarm.dat"), 9, &fields, &error));
    EXPECT_TRUE(error.contains(dir.file("alarm.dat"))) << error.toStdString();
    EXPECT_TRUE(error.contains("No such file")) << error.toStdString();

    dir.writeFields("alarm.dat", {"a", "b", "c"});
    EXPECT_FALSE(RecordFile::read(dir.file("alarm.dat"), 9, &fields, &error));
    EXPECT_TRUE(error.contains("3 of the 9")) << error.toStdString();

    EXPECT_FALSE(RecordFile::write(dir.file("missing/alarm.dat"), {"a"}, &error));
    EXPECT_TRUE(error.startsWith("Cannot write " + dir.file("missing/alarm.dat"))) << error.toStdString();
}

// Saves the one field to the file and ends the process: status 1 with the error on standard error when the save
// failed. Runs in a child process, after changes the test process must not keep (another user, a size limit).
[[noreturn]] void saveAndExit(const QString &path, const QByteArray &field)
{
    QString error;
    const bool saved = RecordFile::write(path, {field}, &error);
    std::fprintf(stderr, "%s\n", qUtf8Printable(error));
    std::exit(saved ? 0 : 1);
}

// Limits writes to 1000 bytes, as on a disk that fills part of the way through.
void fillDiskAfter1000Bytes()
{
    std::signal(SIGXFSZ, SIG_IGN); // a full disk sends no signal, it fails the write
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

ino_t inodeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The names in the folder, sorted, as one text that a failed check prints readably.
std::string namesIn(const QString &folder, QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System)
{
    QStringList names = QDir(folder).entryList(filters | QDir::NoDotAndDotDot);
    names.sort();
    return names.join(' ').toStdString();
}

TEST(RecordFile, ADiskThatFillsDuringASaveLeavesTheOldFileWhole)
{
    ProgramDir dir;
    dir.write("alarm.dat", "\"old\"\r\n");
    EXPECT_EXIT(
        {
            fillDiskAfter1000Bytes();
            saveAndExit(dir.file("alarm.dat"), QByteArray(1500, 'x'));
        },
        testing::ExitedWithCode(1), "Cannot write .*alarm.dat: only 1000 of its 1504 bytes could be written");
    EXPECT_EQ(dir.read("alarm.dat"), "\"old\"\r\n");
    EXPECT_EQ(namesIn(dir.path()), "alarm.dat");
}

// Who may write the folder and the file decides how a save goes: atomically through a temporary file where the
// folder takes one, in place where only the file may be written, and otherwise not at all, naming what stopped it.
struct Permissions {
    const char *name;
    mode_t folderMode;
    mode_t fileMode; // 0: there is no file yet
    enum { Atomic, InPlace, Refused } save;
    const char *report; // the pattern the error matches when refused
};

void PrintTo(const Permissions &p, std::ostream *os)
{
    *os << p.name;
}

class SavePermissionsTest : public testing::TestWithParam<Permissions> {
protected:
    void TearDown() override { setMode(dir.path(), 0700); } // lets the folder be removed

    ProgramDir dir;
};

TEST_P(SavePermissionsTest, SavesAtomicallyOrInPlaceOrNamesWhatCannotBeWritten)
{
    const Permissions &p = GetParam();
    const QString path = dir.file("alarm.dat");
    const QByteArray old = "\"old\"\r\n";
    if (p.fileMode != 0) {
        dir.write("alarm.dat", old);
        setMode(path, p.fileMode);
    }
    setMode(dir.path(), p.folderMode);
    const ino_t before = inodeOf(path);

    EXPECT_EXIT(
        {
            beUserWhomPermissionsStop();
            saveAndExit(path, "new");
        },
        testing::ExitedWithCode(p.save == Permissions::Refused ? 1 : 0), p.report);

    EXPECT_EQ(namesIn(dir.path()), p.fileMode == 0 && p.save == Permissions::Refused ? "" : "alarm.dat")
        << "no temporary file may be left behind";
    switch (p.save) {
    case Permissions::Atomic:
        EXPECT_EQ(dir.read("alarm.dat"), "\"new\"\r\n");
        EXPECT_NE(inodeOf(path), before) << "an atomic save renames a new file over the old one";
        break;
    case Permissions::InPlace:
        EXPECT_EQ(dir.read("alarm.dat"), "\"new\"\r\n");
        EXPECT_EQ(inodeOf(path), before);
        break;
    case Permissions::Refused:
        EXPECT_EQ(dir.read("alarm.dat"), p.fileMode != 0 ? old : QByteArray());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RecordFile, SavePermissionsTest,
    testing::Values(
        Permissions{"writableFolder", 0777, 0666, Permissions::Atomic, ""},
        Permissions{"readOnlyFolderWritableFile", 0555, 0666, Permissions::InPlace, ""},
        Permissions{"readOnlyFolderReadOnlyFile", 0555, 0444, Permissions::Refused,
                    "Cannot write .*/alarm.dat: the file cannot be written \\(Permission denied\\), nor can its "
                    "folder .* \\(Permission denied\\)"},
        Permissions{"writableFolderReadOnlyFile", 0777, 0444, Permissions::Refused,
                    "Cannot write .*/alarm.dat: the file cannot be written \\(Permission denied\\)"},
        Permissions{"readOnlyFolderNoFile", 0555, 0, Permissions::Refused,
                    "Cannot write .*/alarm.dat: its folder .* cannot be written \\(Permission denied\\), so the "
                    "file cannot be made there"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordFile, ADiskThatFillsDuringASaveInPlaceSaysTheFileIsCutOff)
{
    ProgramDir dir;
    dir.write("alarm.dat", "\"old\"\r\n");
    setMode(dir.file("alarm.dat"), 0666);
    setMode(dir.path(), 0555);
    EXPECT_EXIT(
        {
            beUserWhomPermissionsStop();
            fillDiskAfter1000Bytes();
            saveAndExit(dir.file("alarm.dat"), QByteArray(1500, 'x'));
        },
        testing::ExitedWithCode(1),
        "Cannot write .*alarm.dat: only 1000 of its 1504 bytes could be written \\(is the disk full\\?\\); its "
        "folder cannot be written, so it was written in place and is now cut off");
    setMode(dir.path(), 0700);
}

TEST(RecordFile, RemovesOnlyWhatAKilledSaveLeftBesideTheFile)
{
    ProgramDir dir;
    // Temporary files of a save are named after the file with six random letters of both cases.
    const QStringList stale = {"alarm.dat.aBcXyZ", "alarm.dat.QWERTy"};
    const QStringList kept = {
        "alarm.dat",
        "alarm.dat.backup", // a user's own copy: letters of one case only
        "alarm.dat.BACKUP",
        "alarm.dat.aB3xYz",   // a digit: not a name the save makes
        "alarm.dat.aBcXyZw",  // seven letters
        "message.dat.aBcXyZ", // another file's
        "xalarm.dat.aBcXyZ",
    };
    for (const QString &name : stale + kept)
        dir.write(name, "x");
    // Only regular files are removed: a link is not followed, a folder or a named pipe is not a temporary file.
    ASSERT_TRUE(QFile::link(dir.file("alarm.dat"), dir.file("alarm.dat.LinKed")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("alarm.dat.FolDer"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("alarm.dat.PiPeAb")).constData(), 0600), 0);

    RecordFile::removeStaleTemporaries(dir.file("alarm.dat"));

    QStringList expected = kept + QStringList{"alarm.dat.LinKed", "alarm.dat.FolDer", "alarm.dat.PiPeAb"};
    expected.sort();
    EXPECT_EQ(namesIn(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System), expected.join(' ').toStdString());
}

TEST(Settings, LoadsNineFieldsAndSavesTheTrailerEmpty)
{
    ProgramDir dir;
    dir.writeFields("alarm.dat",
                    {"\x80 head", "7", "30", "hi\r\nthere", "Yes", "/a b/\"c\".wav", "Weekly", "yes", "junk", "extra"});
    AlarmSettings s;
    QString error;
    ASSERT_TRUE(SettingsFile::read(dir.file("alarm.dat"), &s, &error));
    EXPECT_EQ(s.headField, "\x80 head");
    EXPECT_EQ(s.hour, "7");
    EXPECT_EQ(s.message, "hi\r\nthere");
    EXPECT_EQ(s.sound, AlarmSound::waveFile("/a b/\"c\".wav"));
    EXPECT_EQ(s.repeatMode.unknownWord(), "Weekly");
    EXPECT_EQ(s.showInformation.unknownWord(), "yes");
    ASSERT_TRUE(SettingsFile::write(dir.file("alarm.dat"), s, &error));
    EXPECT_EQ(dir.read("alarm.dat"), QByteArray("\"\x80 head\"\r\n\"7\"\r\n\"30\"\r\n\"hi\r\nthere\"\r\n\"Yes\"\r\n"
                                                "\"/a b/\"c\".wav\"\r\n\"Weekly\"\r\n\"yes\"\r\n\"\"\r\n"));
}

// The flags' words read as the program's values, and every word, known or not, written back as it was read.
TEST(Settings, ReadsEachFlagsWordsAsTheirValuesAndWritesEveryWordBackAsRead)
{
    const struct {
        QList<QByteArray> words; // fields 5 to 8: set, sound, repeat, information window
        bool armed;
        AlarmSound sound;
        std::optional<RepeatMode> repeat;
        bool showsInformation;
    } cases[] = {
        {{"Yes", "AlarmCal.wav", "No", "No"}, true, AlarmSound::alarmCall(), RepeatMode::Once, false},
        {{"No", "None", "Five", "Yes"}, false, AlarmSound::none(), RepeatMode::EveryFiveSeconds, true},
        {{"no", "Beeps.wav", "Ten", "yes"},
         false,
         AlarmSound::waveFile("Beeps.wav"),
         RepeatMode::EveryTenSeconds,
         true},
        {{"YES", "/home/me/\xe9t\xe9.wav", "Every day", ""},
         false,
         AlarmSound::waveFile("/home/me/\xe9t\xe9.wav"),
         std::nullopt,
         true},
    };
    ProgramDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        const QList<QByteArray> fields =
            QList<QByteArray>{"Head", "07", "30", "Wake up"} + c.words + QList<QByteArray>{""};
        dir.writeFields("alarm.dat", fields);
        const QByteArray asWritten = dir.read("alarm.dat");
        AlarmSettings s;
        QString error;
        ASSERT_TRUE(SettingsFile::read(dir.file("alarm.dat"), &s, &error));
        EXPECT_EQ(s.alarmSet == true, c.armed);
        EXPECT_EQ(s.sound, c.sound);
        EXPECT_EQ(s.repeatMode.value(), c.repeat);
        EXPECT_EQ(s.showInformation != false, c.showsInformation);
        ASSERT_TRUE(SettingsFile::write(dir.file("alarm.dat"), s, &error));
        EXPECT_EQ(dir.read("alarm.dat"), asWritten);
    }
}

TEST(TextCodec, DecodesUtf8OrTheOldCodePageAndStoresUtf8)
{
    EXPECT_EQ(decodeText("caf\xc3\xa9"), QString::fromUtf8("café"));
    EXPECT_EQ(decodeText("caf\xe9 \x80 \x93x\x94"), QString::fromUtf8("café € “x”"));
    EXPECT_EQ(encodeText(QString::fromUtf8("café €")), QByteArray("caf\xc3\xa9 \xe2\x82\xac"));
    EXPECT_EQ(messageFromField("a\r\nb\nc"), QString("a\nb\nc"));
    EXPECT_EQ(fieldFromMessage("a\nb"), QByteArray("a\r\nb"));
}

} // namespace
