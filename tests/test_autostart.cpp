// The session's autostart entry: the program it names and how its Exec key quotes that path, where the entry is
// kept, that it is written while an alarm is set and removed when none is (and nothing else in the folder is
// touched), that a failure is said once, and the --autostart option that the entry starts the program with.
#include "TestSupport.h"

#include "platform/Autostart.h"
#include "platform/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <sys/stat.h>

namespace {

struct ExecCase {
    const char *what;
    QString path;
    std::optional<QString> exec; // the Exec key's value as the file holds it
};

TEST(AutostartExec, QuotesAnyPathSoThatTheSessionRunsExactlyIt)
{
    const ExecCase cases[] = {
        {"a plain path", "/usr/bin/alarm", QStringLiteral(R"("/usr/bin/alarm")")},
        {"spaces", "/home/a user/my programs/alarm", QStringLiteral(R"("/home/a user/my programs/alarm")")},
        {"double quotes", R"(/opt/say "hi"/alarm)", QStringLiteral(R"("/opt/say \\"hi\\"/alarm")")},
        {"backquotes", "/opt/`id`/alarm", QStringLiteral(R"("/opt/\\`id\\`/alarm")")},
        {"a dollar sign", "/opt/$HOME/${x}/alarm", QStringLiteral(R"("/opt/\\$HOME/\\${x}/alarm")")},
        {"a backslash", R"(/opt/a\b\\c/alarm)", QStringLiteral(R"("/opt/a\\\\b\\\\\\\\c/alarm")")},
        {"percent signs, one like a field code", "/opt/100%/%f %U/alarm",
         QStringLiteral(R"("/opt/100%%/%%f %%U/alarm")")},
        {"the other reserved characters, safe in quotes", "/opt/a'b;c|d&e<f>g~h*i?j#k(l)m\tn/alarm",
         QStringLiteral(R"("/opt/a'b;c|d&e<f>g~h*i?j#k(l)m\tn/alarm")")},
        {"non-ASCII letters", QStringLiteral(u"/home/zoë/日本語/alarm"), QStringLiteral(u"\"/home/zoë/日本語/alarm\"")},
        {"a newline and a carriage return", "/opt/two\nlines\r/alarm", QStringLiteral(R"("/opt/two\nlines\r/alarm")")},
        {"an escape character, which no entry can hold", "/opt/\x1b[31m/alarm", std::nullopt},
        {"a delete character", "/opt/\x7f/alarm", std::nullopt},
    };
    for (const ExecCase &c : cases)
        EXPECT_EQ(execArgument(c.path), c.exec) << c.what;
}

TEST(AutostartExec, EntryStartsTheProgramQuietlyWithTheSession)
{
    const std::optional<QByteArray> entry = autostartEntry(QStringLiteral(u"/home/zoë/a $b %1/alarm"));
    ASSERT_TRUE(entry);
    const QList<QByteArray> lines = entry->split('\n');
    EXPECT_EQ(lines.first(), "[Desktop Entry]");
    EXPECT_TRUE(entry->endsWith('\n'));
    EXPECT_TRUE(lines.contains("Type=Application"));
    EXPECT_TRUE(lines.contains("Name=Alarm"));
    EXPECT_TRUE(lines.contains(QStringLiteral(u"Exec=\"/home/zoë/a \\\\$b %%1/alarm\" --autostart").toUtf8()));
    EXPECT_TRUE(lines.contains("Icon=net.halvane.Alarm"));
    EXPECT_TRUE(lines.contains("Terminal=false"));
    EXPECT_TRUE(lines.contains("X-GNOME-Autostart-enabled=true"));
    EXPECT_FALSE(entry->contains("Hidden=")) << "a hidden entry is not started";
    EXPECT_FALSE(autostartEntry("/opt/\x01/alarm")) << "a path no entry can hold";
}

struct ProgramCase {
    const char *what;
    QString executable;     // the running executable, links resolved
    QString launcherTarget; // where PREFIX/bin/alarm beside it leads; empty: there is none
    QString expected;
};

TEST(AutostartProgram, IsTheLauncherOfAnInstallElseTheExecutableItself)
{
    const ProgramCase cases[] = {
        {"the Debian package", "/usr/lib/alarm/alarm", "/usr/lib/alarm/alarm", "/usr/bin/alarm"},
        {"an install into ~/.local", "/home/u/.local/lib/alarm/alarm", "/home/u/.local/lib/alarm/alarm",
         "/home/u/.local/bin/alarm"},
        {"an install into a prefix with a space", "/opt/my apps/lib/alarm/alarm", "/opt/my apps/lib/alarm/alarm",
         "/opt/my apps/bin/alarm"},
        {"an install whose launcher is gone", "/usr/lib/alarm/alarm", "", "/usr/lib/alarm/alarm"},
        {"a launcher that leads to another program", "/usr/local/lib/alarm/alarm", "/usr/lib/alarm/alarm",
         "/usr/local/lib/alarm/alarm"},
        {"a build folder", "/work/alarm/build/bin/alarm", "", "/work/alarm/build/bin/alarm"},
        {"a copy in a folder of its own", "/home/u/Alarm/alarm", "", "/home/u/Alarm/alarm"},
        {"a program folder with another name", "/usr/lib/alarm2/alarm", "/usr/lib/alarm2/alarm",
         "/usr/lib/alarm2/alarm"},
        {"an executable with another name", "/usr/lib/alarm/alarm.real", "/usr/lib/alarm/alarm.real",
         "/usr/lib/alarm/alarm.real"},
    };
    for (const ProgramCase &c : cases)
        EXPECT_EQ(chooseAutostartProgram(c.executable, c.launcherTarget), c.expected) << c.what;
}

// The folders in which the entry is kept follow the XDG rules.
TEST(AutostartEntryPath, FollowsTheXdgRules)
{
    struct Case {
        const char *what;
        QByteArray configHome; // null: unset
        QString expected;
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME unset", QByteArray(), "/home/someone/.config/autostart/net.halvane.Alarm.desktop"},
        {"XDG_CONFIG_HOME empty", "", "/home/someone/.config/autostart/net.halvane.Alarm.desktop"},
        {"XDG_CONFIG_HOME absolute", "/srv/conf", "/srv/conf/autostart/net.halvane.Alarm.desktop"},
        {"XDG_CONFIG_HOME relative, ignored", "conf", "/home/someone/.config/autostart/net.halvane.Alarm.desktop"},
    };
    const ScopedEnvironment home("HOME", "/home/someone");
    for (const Case &c : cases) {
        const ScopedEnvironment config("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(autostartEntryPath(), c.expected) << c.what;
    }
}

// A configuration folder of the test's own, not yet made, as a new user has none.
class AutostartFolder : public testing::Test {
protected:
    QTemporaryDir scratch;
    const QString config = scratch.path() + "/new config";
    ScopedEnvironment configVariable{"XDG_CONFIG_HOME", QFile::encodeName(config)};
    const QString folder = config + "/autostart";
    const QString entry = folder + "/net.halvane.Alarm.desktop";
    // A program path that needs the Exec key's quoting.
    const QString program = QStringLiteral(u"/home/zoë/my \"tools\"/$5 & 100%/alarm");
    QStringList said;
    XdgAutostart autostart{program, [this](const QString &line) { said << line; }};

    static ino_t inode(const QString &path)
    {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
    }
    static mode_t mode(const QString &path)
    {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
    }
};

TEST_F(AutostartFolder, EntryIsWrittenWhileAnAlarmIsSetAndRemovedWhenNoneIs)
{
    autostart.followAlarm(true);
    EXPECT_EQ(ProgramDir::readFile(entry), autostartEntry(program).value());
    EXPECT_EQ(mode(config), 0700u) << "a folder made for the entry is the user's alone";
    EXPECT_EQ(mode(folder), 0700u);

    autostart.followAlarm(false);
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "the folder is the session's and stays";
    autostart.followAlarm(false);
    EXPECT_EQ(said, QStringList()) << "an entry that is not there is no failure";
}

TEST_F(AutostartFolder, UnchangedEntryIsNotWrittenAgainAndAnOtherOneIsReplaced)
{
    autostart.followAlarm(true);
    const ino_t written = inode(entry);
    ASSERT_NE(written, 0u);
    autostart.followAlarm(true);
    EXPECT_EQ(inode(entry), written) << "the same entry was written again";

    // An entry of an earlier run of the program from elsewhere.
    const QByteArray other = autostartEntry(QStringLiteral("/opt/old/alarm")).value();
    {
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(other);
    }
    autostart.followAlarm(true);
    EXPECT_EQ(ProgramDir::readFile(entry), autostartEntry(program).value());
    // Longer and shorter than the entry, beginning as it does.
    for (const QByteArray &start : {autostartEntry(program).value() + "Hidden=true\n", QByteArray("[Desktop Entry]")}) {
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(start);
        file.close();
        autostart.followAlarm(true);
        EXPECT_EQ(ProgramDir::readFile(entry), autostartEntry(program).value());
    }
    EXPECT_EQ(said, QStringList());
}

TEST_F(AutostartFolder, OtherEntriesAreLeftAlone)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList others = {"net.halvane.Alarm.desktop~", "net.halvane.Alarm.desktop.orig", "Alarm.desktop",
                                "net.halvane.AlarmClock.desktop", "org.example.Mail.desktop"};
    for (const QString &name : others) {
        QFile file(folder + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nName=" + name.toUtf8() + "\n");
    }
    autostart.followAlarm(true);
    autostart.followAlarm(false);
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    QStringList expected = others;
    expected.sort();
    EXPECT_EQ(left, expected) << "only the program's own entry comes and goes, and no temporary file stays";
    for (const QString &name : others)
        EXPECT_EQ(ProgramDir::readFile(folder + '/' + name), "[Desktop Entry]\nName=" + name.toUtf8() + "\n");
}

// Places where the entry cannot be written or removed, whoever the user is: each failure is said once in a run,
// in one line that names the file and the reason, and the next changes of the alarm say nothing more.
TEST_F(AutostartFolder, FailureIsSaidOnceWithTheFileAndTheReason)
{
    struct Case {
        const char *what;
        std::function<void()> make;
        bool alarmSet;
        QString expected;
    };
    const QString willNot = QStringLiteral(". Alarm will not start by itself with the session.");
    const Case cases[] = {
        {"the autostart folder is a file",
         [&] {
             QDir().mkpath(config);
             QFile(folder).open(QIODevice::WriteOnly);
         },
         true, "alarm: Cannot write " + entry + ": Not a directory" + willNot},
        {"the configuration folder is a file", [&] { QFile(config).open(QIODevice::WriteOnly); }, true,
         "alarm: Cannot write " + entry + ": Not a directory" + willNot},
        {"the entry's name is a folder", [&] { QDir().mkpath(entry); }, false,
         "alarm: Cannot remove " + entry +
             ": Is a directory. Alarm may start by itself with the session although no alarm is set."},
    };
    for (const Case &c : cases) {
        QDir(config).removeRecursively();
        QFile::remove(config);
        c.make();
        XdgAutostart failing(program, [&](const QString &line) { said << line; });
        said.clear();
        failing.followAlarm(c.alarmSet);
        failing.followAlarm(c.alarmSet);
        failing.followAlarm(!c.alarmSet);
        failing.followAlarm(c.alarmSet);
        ASSERT_EQ(said.size(), 1) << c.what << ": " << qPrintable(said.join('\n'));
        EXPECT_EQ(said.first(), c.expected) << c.what;
    }
}

// A folder the user may not write, in a child process as a user whom permissions stop: the real line on
// standard error, once.
TEST_F(AutostartFolder, UnwritableFolderIsSaidOnceOnStandardError)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    setMode(scratch.path(), 0755);
    setMode(config, 0755);
    setMode(folder, 0555);
    EXPECT_EXIT(
        {
            beUserWhomPermissionsStop();
            XdgAutostart unwritable(program);
            unwritable.followAlarm(true);
            unwritable.followAlarm(true);
            std::fputs("end\n", stderr);
            std::exit(QFileInfo::exists(entry) ? 1 : 0);
        },
        testing::ExitedWithCode(0),
        ("^alarm: Cannot write " + QRegularExpression::escape(entry) +
         ": Permission denied\\. Alarm will not start by itself with the session\\.\nend\n$")
            .toStdString());
    setMode(folder, 0755);
}

// --autostart starts the program, quietly; it takes no value and no argument.
TEST(CommandLineAutostart, StartsTheProgramQuietly)
{
    struct Case {
        QStringList arguments;
        bool startAlarm;
        bool quietStart;
        int status;
    };
    const Case cases[] = {
        {{"alarm"}, true, false, 0},
        {{"alarm", "--autostart"}, true, true, 0},
        {{"alarm", "-autostart"}, true, true, 0},
        {{"alarm", "--autostart", "--autostart"}, true, true, 0},
        {{"alarm", "--autostart=yes"}, false, false, 2},
        {{"alarm", "--autostart", "tomorrow"}, false, false, 2},
        {{"alarm", "--autostart", "--version"}, false, false, 0},
    };
    for (const Case &c : cases) {
        const CommandLineAnswer answer = readCommandLine(c.arguments, "1.0", "/home/u/.local/share/alarm");
        const QString what = c.arguments.join(' ');
        EXPECT_EQ(answer.startAlarm, c.startAlarm) << qPrintable(what);
        EXPECT_EQ(answer.quietStart, c.quietStart) << qPrintable(what);
        EXPECT_EQ(answer.status, c.status) << qPrintable(what);
    }
    const QStringList usage = readCommandLine({"alarm", "--help"}, "1.0", "/f").output.split('\n');
    EXPECT_TRUE(std::any_of(usage.begin(), usage.end(), [](const QString &line) {
        return line.trimmed().startsWith("--autostart ");
    })) << "the usage lists it";
}

} // namespace
