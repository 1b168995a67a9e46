// Where the program keeps its files: its own folder where that may be written, else a folder of the user's own
// with copies of the default settings and messages; files that come with the program are found in the user's
// folder first, then beside the executable.

#include "TestSupport.h"
#include "core/Paths.h"

#include <QRegularExpression>

namespace {

TEST(ProgramFolderTest, AWritableExecutableFolderIsTheProgramFolder)
{
    ProgramDir executable, data;
    EXPECT_EQ(makeProgramFolder(executable.path(), data.path()), executable.path());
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
    setMode(home.path(), 0777); // the user below may be nobody
    const QString data = home.file("data home/share");
    EXPECT_EXIT(
        {
            beUserWhomPermissionsStop();
            const QString where = chooseProgramFolder(executable.path(), data);
            if (QFileInfo::exists(where))
                std::exit(2); // only told where, nothing is made
            const QString first = makeProgramFolder(executable.path(), data);
            QFile edited(inFolder(first, "alarm.dat"));
            const bool editedOk = edited.open(QIODevice::WriteOnly) && edited.write("\"mine\"\r\n") > 0;
            edited.close();
            const QString again = makeProgramFolder(executable.path(), data);
            std::fprintf(stderr, "folder=%s edited=%d kept=%s copied=%s sound=%d\n", qPrintable(first), editedOk,
                         ProgramDir::readFile(inFolder(again, "alarm.dat")).constData(),
                         ProgramDir::readFile(inFolder(again, "message.dat")).constData(),
                         int(QFileInfo::exists(inFolder(again, "AlarmCal.wav"))));
            std::exit(first == again && first == where ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        QStringLiteral("folder=%1/alarm edited=1 kept=\"mine\"\r\n copied=\"messages\"\r\n sound=0")
            .arg(QRegularExpression::escape(data))
            .toStdString());
    setMode(executable.path(), 0755);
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
