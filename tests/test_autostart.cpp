// The session's autostart entry: the program it names and how its Exec key holds that path (through a link of
// the program's own where the path would need escapes), where the entry is kept, that it is written while an alarm
// is set and removed when none is (and nothing else in the folder is touched), that an entry the user turned off,
// a named pipe, a link and another user's folder are each dealt with safely, that a failure is said once, and the
// --autostart option that the entry starts the program with.
#include "TestSupport.h"

#include "platform/Autostart.h"
#include "platform/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

struct ExecCase {
    const char *what;
    QString path;
    std::optional<QString> exec; // the Exec key's value as the file holds it; nothing: the path needs a link
};

// Whatever a launcher makes of escapes, a path with none to make runs as written.
TEST(AutostartExec, HoldsThePathQuotedWithNothingToEscapeElseNothing)
{
    const ExecCase cases[] = {
        {"a plain path", "/usr/bin/alarm", QStringLiteral(R"("/usr/bin/alarm")")},
        {"spaces", "/home/a user/my programs/alarm", QStringLiteral(R"("/home/a user/my programs/alarm")")},
        {"non-ASCII letters", QStringLiteral(u"/home/zoë/日本語/alarm"), QStringLiteral(u"\"/home/zoë/日本語/alarm\"")},
        {"the reserved characters that quotes keep as they are", "/opt/a'b;c|d&e<f>g~h*i?j#k(l)m=n[o]/alarm",
         QStringLiteral(R"("/opt/a'b;c|d&e<f>g~h*i?j#k(l)m=n[o]/alarm")")},
        {"double quotes", R"(/opt/say "hi"/alarm)", std::nullopt},
        {"backquotes", "/opt/`id`/alarm", std::nullopt},
        {"a dollar sign", "/opt/$HOME/alarm", std::nullopt},
        {"a backslash", R"(/opt/a\b/alarm)", std::nullopt},
        {"a per cent sign, which GLib's launcher halves", "/opt/100%/alarm", std::nullopt},
        {"a newline", "/opt/two\nlines/alarm", std::nullopt},
        {"a tab", "/opt/a\tb/alarm", std::nullopt},
        {"an escape character", "/opt/\x1b[31m/alarm", std::nullopt},
        {"a delete character", "/opt/\x7f/alarm", std::nullopt},
        {"bytes that are not UTF-8, as Qt decodes them", QFile::decodeName("/opt/caf\xe9/alarm"), std::nullopt},
    };
    for (const ExecCase &c : cases)
        EXPECT_EQ(execArgument(c.path), c.exec) << c.what;
}

TEST(AutostartExec, EntryStartsTheProgramQuietlyWithTheSession)
{
    const std::optional<QByteArray> entry = autostartEntry(QStringLiteral(u"/home/zoë/my alarms/alarm"));
    ASSERT_TRUE(entry);
    const QList<QByteArray> lines = entry->split('\n');
    EXPECT_EQ(lines.first(), "[Desktop Entry]");
    EXPECT_TRUE(entry->endsWith('\n'));
    EXPECT_TRUE(lines.contains("Type=Application"));
    EXPECT_TRUE(lines.contains("Name=Alarm"));
    EXPECT_TRUE(lines.contains(QStringLiteral(u"Exec=\"/home/zoë/my alarms/alarm\" --autostart").toUtf8()));
    EXPECT_TRUE(lines.contains("Icon=net.halvane.Alarm"));
    EXPECT_TRUE(lines.contains("Terminal=false"));
    EXPECT_TRUE(lines.contains("X-GNOME-Autostart-enabled=true"));
    EXPECT_FALSE(entry->contains("Hidden=")) << "a hidden entry is not started";
    EXPECT_FALSE(autostartEntry("/opt/100%/alarm")) << "a path that needs a link";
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
    // The link to a program with an odd path, in the user's state folder.
    {
        const ScopedEnvironment state("XDG_STATE_HOME", QByteArray());
        EXPECT_EQ(autostartLinkPath(), "/home/someone/.local/state/alarm-autostart/alarm");
    }
    const ScopedEnvironment state("XDG_STATE_HOME", "/srv/state");
    EXPECT_EQ(autostartLinkPath(), "/srv/state/alarm-autostart/alarm");
}

// A configuration folder of the test's own, not yet made, as a new user has none.
class AutostartFolder : public testing::Test {
protected:
    QTemporaryDir scratch;
    const QString config = scratch.path() + "/new config";
    ScopedEnvironment configVariable{"XDG_CONFIG_HOME", QFile::encodeName(config)};
    const QString folder = config + "/autostart";
    const QString entry = folder + "/net.halvane.Alarm.desktop";
    // The user's state folder, for a link to a program with an odd path.
    const QString state = scratch.path() + "/state";
    ScopedEnvironment stateVariable{"XDG_STATE_HOME", QFile::encodeName(state)};
    // A program path that needs the Exec key's quotes, and nothing escaped.
    const QString program = QStringLiteral(u"/home/zoë/my tools; & more/alarm");
    QStringList said;
    XdgAutostart autostart{program, [this](const QString &line) { said << line; }};

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static bool isLink(const QString &path)
    {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
    }
    static ino_t linkInode(const QString &path)
    {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
    }
    // Where a link leads, as its bytes; empty for no link.
    static QByteArray linkTarget(const QString &path)
    {
        QByteArray target(4096, '\0');
        const ssize_t size = ::readlink(QFile::encodeName(path).constData(), target.data(), size_t(target.size()));
        return target.left(size < 0 ? 0 : size);
    }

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
    for (const QByteArray &start : {autostartEntry(program).value() + "X-Extra=1\n", QByteArray("[Desktop Entry]")}) {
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
        {"the entry's name is a folder", [&] { QDir().mkpath(entry); }, true,
         "alarm: Cannot write " + entry + ": it is a folder, not a regular file" + willNot},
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
    // The folder is the user's own, whom its mode stops.
    if (::geteuid() == 0)
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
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

// An entry that the user turned off in the desktop's settings is the user's word: a set alarm does not write it
// back on, and no alarm set does not remove it, byte for byte. Any other entry of the name is the program's.
TEST_F(AutostartFolder, EntryTurnedOffByTheUserIsLeftAsItIs)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        bool turnedOff;
    };
    const QByteArray start = "[Desktop Entry]\nType=Application\nName=Alarm\nExec=alarm --autostart\n";
    const Case cases[] = {
        {"hidden", start + "Hidden=true\n", true},
        {"turned off by GNOME's switch", start + "X-GNOME-Autostart-enabled=false\n", true},
        {"the program's own entry, turned off", autostartEntry(program).value() + "Hidden=true\n", true},
        {"spaces around the equals sign, CR LF line ends",
         "[Desktop Entry]\r\nName=Alarm\r\nX-GNOME-Autostart-enabled = false \r\n", true},
        {"hidden written as 1", start + "Hidden=1\n", true},
        {"turned off written as 0", start + "X-GNOME-Autostart-enabled=0\n", true},
        {"turned off in a second group of the name", start + "[Other]\nA=b\n[Desktop Entry]\nHidden=true\n", true},
        {"turned off, then on again", start + "X-GNOME-Autostart-enabled=false\nX-GNOME-Autostart-enabled=true\n",
         true},
        {"not hidden", start + "Hidden=false\n", false},
        {"turned on", start + "X-GNOME-Autostart-enabled=true\n", false},
        {"a key in another case", start + "hidden=true\n", false},
        {"a value in another case", start + "Hidden=True\n", false},
        {"a translated key", start + "Hidden[de]=true\n", false},
        {"in another group", start + "[Desktop Action Quiet]\nHidden=true\n", false},
        {"before the group", "Hidden=true\n" + start, false},
        {"a comment", start + "# Hidden=true\n", false},
        {"no group at all", "Hidden=true\n", false},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(QDir().mkpath(folder));
        write(entry, c.bytes);
        said.clear();
        EXPECT_EQ(autostart.turnedOffByUser(), c.turnedOff) << c.what;
        autostart.followAlarm(true);
        if (c.turnedOff) {
            EXPECT_EQ(ProgramDir::readFile(entry), c.bytes) << c.what << ": kept over a set alarm";
            autostart.followAlarm(false);
            EXPECT_EQ(ProgramDir::readFile(entry), c.bytes) << c.what << ": kept when no alarm is set";
            EXPECT_TRUE(autostart.turnedOffByUser()) << c.what;
        } else {
            EXPECT_EQ(ProgramDir::readFile(entry), autostartEntry(program).value()) << c.what;
            EXPECT_FALSE(autostart.turnedOffByUser()) << c.what;
            autostart.followAlarm(false);
            EXPECT_FALSE(QFileInfo::exists(entry)) << c.what;
        }
        EXPECT_EQ(said, QStringList()) << c.what;
    }
    QFile::remove(entry);
    EXPECT_FALSE(autostart.turnedOffByUser()) << "no entry";
    QDir(config).removeRecursively();
    EXPECT_FALSE(autostart.turnedOffByUser()) << "no folder";
}

// A named pipe at the entry's name holds nothing up (opening it to read would wait for a writer for ever): a set
// alarm says in one line that it cannot write the entry, and the pipe is left as it is.
TEST_F(AutostartFolder, NamedPipeAtTheNameNeverHoldsTheProgram)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
    const auto returnsPromptly = [&](const std::function<void()> &look, const char *what) {
        auto done = std::async(std::launch::async, look);
        if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready)
            return;
        ADD_FAILURE() << what << " waits on the named pipe";
        ::close(::open(QFile::encodeName(entry).constData(), O_WRONLY | O_NONBLOCK)); // lets it go
    };
    returnsPromptly([&] { autostart.followAlarm(true); }, "setting");
    returnsPromptly([&] { autostart.followAlarm(false); }, "cancelling");
    bool turnedOff = true;
    returnsPromptly([&] { turnedOff = autostart.turnedOffByUser(); }, "asking whether it is turned off");
    EXPECT_FALSE(turnedOff);
    EXPECT_EQ(said, QStringList("alarm: Cannot write " + entry +
                                ": it is a named pipe, not a regular file. Alarm will not start by itself with the "
                                "session."));
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(entry).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "left as it is";
}

// A link at the entry's name (to a file of someone else's, to nothing) is replaced by the program's entry, never
// written through, and removed, not followed, when no alarm is set.
TEST_F(AutostartFolder, LinkAtTheNameIsReplacedNotFollowed)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = scratch.path() + "/precious";
    const QByteArray precious = "[Desktop Entry]\nName=Precious\nHidden=true\n";
    for (const QString &leadsTo : {target, scratch.path() + "/nothing"}) {
        write(target, precious);
        ASSERT_TRUE(QFile::link(leadsTo, entry));
        autostart.followAlarm(true);
        EXPECT_FALSE(isLink(entry)) << qPrintable(leadsTo);
        EXPECT_EQ(ProgramDir::readFile(entry), autostartEntry(program).value());
        QFile::remove(entry);

        ASSERT_TRUE(QFile::link(leadsTo, entry));
        autostart.followAlarm(false);
        EXPECT_FALSE(isLink(entry)) << qPrintable(leadsTo) << ": removed";
        EXPECT_EQ(ProgramDir::readFile(target), precious) << "the link's file is untouched";
        EXPECT_FALSE(QFileInfo::exists(scratch.path() + "/nothing")) << "nothing was made where it led";
    }
    EXPECT_EQ(said, QStringList());
}

// As root with a user's HOME, the program makes and writes nothing in the user's folders (a root-owned file or
// folder there would lock the user out of it): a folder of another user's is refused in one line.
TEST_F(AutostartFolder, FolderOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    const QString willNot = QStringLiteral(". Alarm will not start by itself with the session.");
    struct Case {
        const char *what;
        QString othersFolder; // made and given to nobody; the rest of the way is the user's
        QString odd;          // the program's path, where it needs a link; empty for the fixture's
        bool alarmSet;
        QString expected;
    };
    const Case cases[] = {
        {"the autostart folder",
         folder,
         {},
         true,
         "alarm: Cannot write " + entry + ": the folder " + folder + " belongs to another user" + willNot},
        {"the configuration folder, with no autostart folder in it",
         config,
         {},
         true,
         "alarm: Cannot write " + entry + ": the folder " + config + " belongs to another user" + willNot},
        {"the autostart folder, with the entry in it",
         folder,
         {},
         false,
         "alarm: Cannot remove " + entry + ": the folder " + folder +
             " belongs to another user. Alarm may start by itself with the session although no alarm is set."},
        {"the state folder, for the link", state, "/opt/100%/alarm", true,
         "alarm: Cannot write " + entry + ": cannot make the link " + state +
             "/alarm-autostart/alarm to the program, whose path holds a character that not every launcher takes "
             "as written: the folder " +
             state + " belongs to another user" + willNot},
    };
    for (const Case &c : cases) {
        QDir(config).removeRecursively();
        QDir(state).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(c.othersFolder));
        if (!c.alarmSet)
            write(entry, autostartEntry(program).value());
        ASSERT_EQ(::chown(QFile::encodeName(c.othersFolder).constData(), kNobody, kNobody), 0);
        said.clear();
        XdgAutostart refused(c.odd.isEmpty() ? program : c.odd, [&](const QString &line) { said << line; });
        refused.followAlarm(c.alarmSet);
        EXPECT_EQ(said, QStringList(c.expected)) << c.what;
        EXPECT_EQ(QFileInfo::exists(entry), !c.alarmSet) << c.what << ": the entry is as it was";
        EXPECT_EQ(QDir(c.othersFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  c.alarmSet || c.othersFolder != folder ? QStringList() : QStringList(kAutostartFileName))
            << c.what << ": nothing made in it";
    }
}

// A program whose path would need an escape in the Exec key is started through a link of the program's own with
// a plain path, which leads to it; where there can be none, that is said in one line naming the path.
TEST_F(AutostartFolder, OddProgramPathIsStartedThroughALinkWithAPlainPath)
{
    const QString link = state + "/alarm-autostart/alarm";
    const QByteArray entryThroughLink = autostartEntry(link).value();
    for (const QString &odd : {QStringLiteral("/opt/100%/a\\b/alarm"), QStringLiteral(u"/opt/say \"hi\" $x `y`/zoë")}) {
        XdgAutostart oddOne(odd, [&](const QString &line) { said << line; });
        oddOne.followAlarm(true);
        EXPECT_EQ(ProgramDir::readFile(entry), entryThroughLink) << qPrintable(odd);
        EXPECT_EQ(linkTarget(link), QFile::encodeName(odd)) << "the link leads to the program";
        const ino_t made = linkInode(link);
        oddOne.followAlarm(true);
        EXPECT_EQ(linkInode(link), made) << "a link made before is kept";
    }
    EXPECT_EQ(mode(state + "/alarm-autostart"), 0700u) << "the link's folder is the user's alone";
    EXPECT_EQ(said, QStringList());

    autostart.followAlarm(true);
    EXPECT_EQ(ProgramDir::readFile(entry), autostartEntry(program).value()) << "a plain path needs no link";

    struct Refused {
        const char *what;
        QString program;
        QByteArray stateHome;
        QString expected;
    };
    const QString willNot = QStringLiteral(". Alarm will not start by itself with the session.");
    const QString notUtf8 = QFile::decodeName("/opt/caf\xe9/alarm");
    const Refused refusals[] = {
        {"a path that is not UTF-8", notUtf8, QFile::encodeName(state),
         "alarm: Cannot write " + entry + ": the program's path " + notUtf8 +
             " is not UTF-8, which a desktop entry cannot hold" + willNot},
        {"a state folder whose path would need an escape too", "/opt/100%/alarm", "/srv/$state",
         "alarm: Cannot write " + entry +
             ": the program's path /opt/100%/alarm holds a character that not every launcher takes as written (%, "
             "\\, \", `, $ or a control character), and so does the path of a link to it, "
             "/srv/$state/alarm-autostart/alarm" +
             willNot},
    };
    for (const Refused &c : refusals) {
        const ScopedEnvironment stateHome("XDG_STATE_HOME", c.stateHome);
        said.clear();
        XdgAutostart refused(c.program, [&](const QString &line) { said << line; });
        refused.followAlarm(true);
        EXPECT_EQ(said, QStringList(c.expected)) << c.what;
        EXPECT_EQ(ProgramDir::readFile(entry), autostartEntry(program).value()) << c.what << ": left as it was";
    }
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
