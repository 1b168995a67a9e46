// Where the program keeps its files: its own folder where that may be written, else a folder of the user's own
// with copies of the default settings and messages; files that come with the program are found in the user's
// folder first, then beside the executable.

#include "TestSupport.h"
#include "core/Paths.h"

#include <QRegularExpression>

#include <pwd.h>

namespace {

TEST(ProgramFolderTest, AWritableExecutableFolderIsTheProgramFolder)
{
    ProgramDir executable, data;
    QString problem = "from before";
    EXPECT_EQ(makeProgramFolder(executable.path(), data.path(), &problem), executable.path());
    EXPECT_EQ(problem, QString());
    EXPECT_FALSE(QFileInfo::exists(data.file("alarm")));
}

// The system's programs under /usr are never written, even by root who may (folders that exist, so that the test
// shows the rule when it runs as root).
TEST(ProgramFolderTest, AnExecutableFolderUnderUsrIsNeverTheProgramFolder)
{
    ProgramDir data;
    for (const QString folder : {QStringLiteral("/usr"), QStringLiteral("/usr/lib")})
        EXPECT_EQ(chooseProgramFolder(folder, data.path()), data.file("alarm")) << qPrintable(folder);
}

// An install for every user: the executable's folder is the system's. Each user gets a folder of their own, made
// on first start with copies of the defaults, and kept as the user changed it on later starts.
TEST(ProgramFolderTest, AReadOnlyExecutableFolderGivesEachUserTheirOwn)
{
    ProgramDir executable, home;
    executable.write("alarm.dat", "\"defaults\"\r\n");
    executable.write("message.dat", "\"messages\"\r\n");
    executable.write("AlarmCal.wav", "a sound");
    setMode(executable.path(), 0555);
    giveToUserWhomPermissionsStop(home.path());
    const QString data = home.file("data home/share");
    EXPECT_EXIT(
        {
            beUserWhomPermissionsStop();
            const QString where = chooseProgramFolder(executable.path(), data);
            if (QFileInfo::exists(where))
                std::exit(2); // only told where, nothing is made
            QString problem;
            const QString first = makeProgramFolder(executable.path(), data, &problem);
            QFile edited(inFolder(first, "alarm.dat"));
            const bool editedOk = edited.open(QIODevice::WriteOnly) && edited.write("\"mine\"\r\n") > 0;
            edited.close();
            const QString again = makeProgramFolder(executable.path(), data, &problem);
            std::fprintf(stderr, "folder=%s problem=%s edited=%d kept=%s copied=%s sound=%d\n", qPrintable(first),
                         qPrintable(problem), editedOk, ProgramDir::readFile(inFolder(again, "alarm.dat")).constData(),
                         ProgramDir::readFile(inFolder(again, "message.dat")).constData(),
                         int(QFileInfo::exists(inFolder(again, "AlarmCal.wav"))));
            std::exit(first == again && first == where ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        QStringLiteral("folder=%1/alarm problem= edited=1 kept=\"mine\"\r\n copied=\"messages\"\r\n sound=0")
            .arg(QRegularExpression::escape(data))
            .toStdString());
    setMode(executable.path(), 0755);
}

// A folder that cannot be made is named with the reason, in a child process, as a user whom permissions stop.
struct UnmakeableFolder {
    const char *what;
    void (*make)(const ProgramDir &base); // puts something in the way of the user's folder, base's data/alarm
    const char *reason;                   // nothing: the folder belongs to another user
};

TEST(ProgramFolderTest, AFolderThatCannotBeMadeIsNamedWithTheReason)
{
    const UnmakeableFolder cases[] = {
        {"a file where the data folder should be", [](const ProgramDir &base) { base.write("data", "a file"); },
         "Not a directory"},
        {"a file named as the settings folder",
         [](const ProgramDir &base) {
             ASSERT_TRUE(QDir(base.path()).mkdir("data"));
             base.write("data/alarm", "a file");
         },
         "Not a directory"},
        {"a data folder the user may not write",
         [](const ProgramDir &base) {
             ASSERT_TRUE(QDir(base.path()).mkdir("data"));
             giveToUserWhomPermissionsStop(base.file("data"));
             setMode(base.file("data"), 0555);
         },
         "Permission denied"},
        // The program run by root with a user's HOME, or a folder left open to all: a folder of another user's
        // gets nothing made in it, though the permissions let it be.
        {"a data folder of another user's, open to all",
         [](const ProgramDir &base) {
             ASSERT_TRUE(QDir(base.path()).mkdir("data"));
             setMode(base.file("data"), 0777);
             if (::geteuid() == 0)
                 ASSERT_EQ(::chown(QFile::encodeName(base.file("data")).constData(), 1, 1), 0);
         },
         nullptr},
    };
    for (const UnmakeableFolder &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.reason && ::geteuid() != 0)
            continue; // only root can give a folder to another user
        ProgramDir executable, base;
        setMode(executable.path(), 0555);
        giveToUserWhomPermissionsStop(base.path());
        ASSERT_NO_FATAL_FAILURE(c.make(base));
        const QString folder = base.file("data/alarm");
        const QString reason = c.reason
                                   ? QString::fromLatin1(c.reason)
                                   : QStringLiteral("the folder %1 belongs to another user").arg(base.file("data"));
        const QString expected = QStringLiteral("Cannot make the settings folder %1: %2").arg(folder, reason);
        EXPECT_EXIT(
            {
                beUserWhomPermissionsStop();
                QString problem;
                const QString made = makeProgramFolder(executable.path(), base.file("data"), &problem);
                std::fprintf(stderr, "%s\n", qPrintable(problem));
                std::exit(made == folder && problem == expected ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
        setMode(executable.path(), 0755);
    }
}

// The user's folders by the XDG rules: a variable that names an absolute path, else the folder in the home; a
// home from HOME, or where that is unset or empty, from the password database. Each case runs in a child process,
// whose environment is its own.
TEST(UserFoldersTest, FollowTheXdgRules)
{
    const passwd *entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    const QString databaseHome = QFile::decodeName(entry->pw_dir);
    const char *someHome = "/home/someone";
    const QString inSomeHome = QStringLiteral("/home/someone/.local/share");
    struct Case {
        const char *what;
        const char *xdgDataHome; // null: unset
        const char *homeVariable;
        QString expected;
    };
    const Case cases[] = {
        {"an absolute path", "/data/share", someHome, "/data/share"},
        {"a relative path, ignored", "data/share", someHome, inSomeHome},
        {"empty", "", someHome, inSomeHome},
        {"unset", nullptr, someHome, inSomeHome},
        {"HOME unset", nullptr, nullptr, databaseHome + "/.local/share"},
        {"HOME empty", nullptr, "", databaseHome + "/.local/share"},
        {"HOME unset, an absolute path", "/data/share", nullptr, "/data/share"},
        {"HOME the root", nullptr, "/", "/.local/share"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                c.xdgDataHome ? ::setenv("XDG_DATA_HOME", c.xdgDataHome, 1) : ::unsetenv("XDG_DATA_HOME");
                c.homeVariable ? ::setenv("HOME", c.homeVariable, 1) : ::unsetenv("HOME");
                const QString folder = xdgUserFolder("XDG_DATA_HOME", ".local/share");
                std::fprintf(stderr, "%s\n", qPrintable(folder));
                std::exit(folder == c.expected ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

// A user whom the password database does not know, started without HOME (a service's made-up user): there is no
// home to keep the settings in, and the problem says so.
TEST(UserFoldersTest, NoHomeAtAllIsSaid)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to become a user the password database does not know";
    uid_t unknown = 60000;
    while (::getpwuid(unknown))
        ++unknown;
    ProgramDir executable;
    EXPECT_EXIT(
        {
            if (::setgroups(0, nullptr) != 0 || ::setgid(unknown) != 0 || ::setuid(unknown) != 0)
                std::exit(99);
            ::unsetenv("HOME");
            ::unsetenv("XDG_DATA_HOME");
            QString problem;
            const QString folder =
                makeProgramFolder(executable.path(), xdgUserFolder("XDG_DATA_HOME", ".local/share"), &problem);
            std::fprintf(stderr, "home=%s folder=%s problem=%s\n", qPrintable(userHome()), qPrintable(folder),
                         qPrintable(problem));
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "home= folder= problem=Cannot make the settings folder: there is no home folder to keep it in \\(HOME is not "
        "set, and the password database names none for this user\\)");
}

TEST(ProgramFolderTest, FilesThatComeWithTheProgramAreFoundInTheProgramFolderFirst)
{
    ProgramDir folder;
    const QString besideTheExecutable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString name = QFileInfo(besideTheExecutable).fileName();
    EXPECT_EQ(programFile(folder.path(), name), besideTheExecutable);
    folder.write(name, "the user's own");
    EXPECT_EQ(programFile(folder.path(), name), folder.file(name));
    EXPECT_EQ(programFile(folder.path(), "nowhere.wav"), folder.file("nowhere.wav")) << "missing: said as the own";
}

} // namespace
