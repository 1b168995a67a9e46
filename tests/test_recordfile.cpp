// The quoted-line record file and the decoding of the texts it carries.

#include "core/RecordFile.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "TestSupport.h"

#include <sys/resource.h>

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
    testing::Values(
        ParseCase{"plain", "\"07\"\r\n\"30\"\r\n\"\"\r\n", {"07", "30", ""}},
        ParseCase{"multiLineMessage", "\"one\r\ntwo\r\n\"\r\n\"No\"\r\n", {"one\r\ntwo\r\n", "No"}},
        ParseCase{"quoteInsideText", "\"say \"hi\" now\"\r\n\"No\"\r\n", {"say \"hi\" now", "No"}},
        ParseCase{"quoteEndingALine", "\"say \"hi\"\r\nbye\"\r\n\"No\"\r\n", {"say \"hi\"\r\nbye", "No"}},
        ParseCase{"lfLineEnds", "\"a\"\n\"b\r\nc\"\n\"\"\n", {"a", "b\r\nc", ""}},
        ParseCase{"noFinalLineEnd", "\"a\"\r\n\"b\"", {"a", "b"}},
        ParseCase{"unquotedLines", "hand edited\r\n\"b\"\r\nlast", {"hand edited", "b", "last"}},
        ParseCase{"unterminatedQuote", "\"a\"\r\n\"never closed\r\nmore\r\n", {"a", "never closed\r\nmore"}},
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

// Saves 1504 bytes to the file with writes limited to 1000 bytes, as on a disk that fills part of the way
// through, and ends the process: status 1 with the error on standard error when the save failed.
[[noreturn]] void saveOnAFillingDisk(const QString &path)
{
    std::signal(SIGXFSZ, SIG_IGN); // a full disk sends no signal, it fails the write
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    QString error;
    const bool saved = RecordFile::write(path, {QByteArray(1500, 'x')}, &error);
    std::fprintf(stderr, "%s\n", qUtf8Printable(error));
    std::exit(saved ? 0 : 1);
}

TEST(RecordFile, ADiskThatFillsDuringASaveLeavesTheOldFileWhole)
{
    ProgramDir dir;
    dir.write("alarm.dat", "\"old\"\r\n");
    // In a child process, so that the limit ends with it.
    EXPECT_EXIT(saveOnAFillingDisk(dir.file("alarm.dat")), testing::ExitedWithCode(1),
                "Cannot write .*alarm.dat: only 1000 of its 1504 bytes could be written");
    EXPECT_EQ(dir.read("alarm.dat"), "\"old\"\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alarm.dat"});
}

TEST(Settings, LoadsNineFieldsAndSavesTheTrailerEmpty)
{
    ProgramDir dir;
    dir.writeFields("alarm.dat", {"\x80 head", "7", "30", "hi\r\nthere", "Yes", "/a b/\"c\".wav", "Weekly", "yes",
                                  "junk", "extra"});
    AlarmSettings s;
    QString error;
    ASSERT_TRUE(LoadSettings(dir.file("alarm.dat"), &s, &error));
    EXPECT_EQ(s.HeadField, "\x80 head");
    EXPECT_EQ(s.hour, "7");
    EXPECT_EQ(s.message, "hi\r\nthere");
    EXPECT_EQ(s.SoundFile, "/a b/\"c\".wav");
    EXPECT_EQ(s.RepeatMode, "Weekly");
    EXPECT_EQ(s.ShowInfo, "yes");
    ASSERT_TRUE(SaveSettings(dir.file("alarm.dat"), s, &error));
    EXPECT_EQ(dir.read("alarm.dat"), QByteArray("\"\x80 head\"\r\n\"7\"\r\n\"30\"\r\n\"hi\r\nthere\"\r\n\"Yes\"\r\n"
                                                 "\"/a b/\"c\".wav\"\r\n\"Weekly\"\r\n\"yes\"\r\n\"\"\r\n"));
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
