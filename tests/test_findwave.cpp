// The wave file picker: its drive, folder and file lists on real folders, choosing and cancelling, and the
// Sounds menu's User Wave File command around it.
#include "core/WaveFolders.h"
#include "windows/Alarm.h"
#include "windows/FindWave.h"

#include "Fakes.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Makes the given files and folders (names ending in "/") below root.
void makeTree(const QString &root, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QString path = QDir(root).filePath(entry);
        if (entry.endsWith('/')) {
            ASSERT_TRUE(QDir().mkpath(path)) << qPrintable(path);
            continue;
        }
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    }
}

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

QListWidgetItem *itemNamed(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void clickItem(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = itemNamed(list, text);
    ASSERT_NE(item, nullptr) << qPrintable(text);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void doubleClickItem(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = itemNamed(list, text);
    ASSERT_NE(item, nullptr) << qPrintable(text);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    // A real double-click starts with a press and release, which select the item.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void chooseDrive(QComboBox *drives, const QString &drive)
{
    const int index = drives->findText(drive);
    ASSERT_GE(index, 0) << qPrintable(drive);
    drives->setCurrentIndex(index);
}

// The data folder of the source tree: as ctest passes it, or else found from this file's place in the tree.
QString dataFolder()
{
    const QString given = qEnvironmentVariable("ALARM_DATA");
    return given.isEmpty() ? QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../data") : given;
}

// Runs the action on the next modal window once that window's own event loop runs: only from there does
// closing it end its exec(). (A splash window already handles events while it is being shown.)
void whenModalOpens(std::function<void(QWidget *)> action)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action, outside = QThread::currentThread()->loopLevel()] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || QThread::currentThread()->loopLevel() <= outside)
            return;
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start(1);
}

// Each test works in its own folder tree, which is also the working folder the picker starts in.
class WaveFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.isValid());
        makeTree(tree.path(), {"sounds/bell.wav", "sounds/Alarm.WAV", "sounds/chime.Wav", "sounds/notes.txt",
                               "sounds/.hidden.wav", "sounds/folder.wav/", "sounds/Zeta/", "sounds/alpha/",
                               "sounds/.cache/", "sounds/alpha/deep.wav", "usb/stick.wav", "usb/music/"});
        start = QFileInfo(tree.filePath("sounds")).canonicalFilePath(); // as the working folder reports it
        ASSERT_TRUE(QDir::setCurrent(start));
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    const QString previousFolder = QDir::currentPath();
    QTemporaryDir tree;
    QString start;
};

} // namespace

// ---- What the lists hold -------------------------------------------------------------------------------------

TEST_F(WaveFolderTest, ListsWaveFilesInAnyLetterCaseSortedAndNothingElse)
{
    EXPECT_EQ(WaveFolders::waveFiles(start), QStringList({"Alarm.WAV", "bell.wav", "chime.Wav"}));
    EXPECT_EQ(WaveFolders::waveFiles(tree.filePath("missing")), QStringList());
}

TEST_F(WaveFolderTest, FolderListIsThePathFromTheRootThenTheSubfolders)
{
    const QList<WaveFolders::FolderEntry> entries = WaveFolders::folderList(start);
    const QStringList above = start.split('/', Qt::SkipEmptyParts);
    ASSERT_EQ(entries.size(), above.size() + 1 + 3);

    EXPECT_EQ(entries[0], (WaveFolders::FolderEntry{"/", "/", 0, true}));
    QString path;
    for (int level = 1; level <= above.size(); ++level) {
        path += '/' + above[level - 1];
        EXPECT_EQ(entries[level], (WaveFolders::FolderEntry{path, above[level - 1], level, true}));
    }
    const int below = int(above.size()) + 1;
    EXPECT_EQ(entries[below], (WaveFolders::FolderEntry{start + "/alpha", "alpha", below, false}));
    EXPECT_EQ(entries[below + 1], (WaveFolders::FolderEntry{start + "/folder.wav", "folder.wav", below, false}));
    EXPECT_EQ(entries[below + 2], (WaveFolders::FolderEntry{start + "/Zeta", "Zeta", below, false}));

    // The root's own list: "/" and the top folders one level in.
    const QList<WaveFolders::FolderEntry> root = WaveFolders::folderList("/");
    EXPECT_EQ(root[0], (WaveFolders::FolderEntry{"/", "/", 0, true}));
    ASSERT_GT(root.size(), 1);
    EXPECT_TRUE(root[1].path.startsWith('/') && root[1].path.count('/') == 1 && root[1].depth == 1);
}

TEST(WaveFoldersTest, ChosenPathJoinsFolderAndNameWithOneSlashAndKeepsTheBytes)
{
    const struct {
        QString folder, name;
        QByteArray path;
    } cases[] = {
        {"/home/ann/sounds", "ring.wav", "/home/ann/sounds/ring.wav"},
        {"/", "ring.wav", "/ring.wav"},
        {"/media/ann/my stick", "my tone \u00e9.wav", "/media/ann/my stick/my tone \xc3\xa9.wav"},
        {"/tmp", "say \"hi\".WAV", "/tmp/say \"hi\".WAV"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WaveFolders::chosenPath(c.folder, c.name), c.path) << qPrintable(c.folder);
}

TEST(WaveFoldersTest, DrivesAreMountedFoldersWithTheRootAmongThem)
{
    const QStringList drives = WaveFolders::drives();
    EXPECT_TRUE(drives.contains("/"));
    for (const QString &drive : drives)
        EXPECT_TRUE(QFileInfo(drive).isDir()) << qPrintable(drive);
}

TEST(DriveFoldersTest, DriveOfAFolderIsItsLongestMountedRoot)
{
    const DriveFolders drives({"/", "/media/usb", "/media/usb/inner"});
    const struct {
        QString folder, drive;
    } cases[] = {
        {"/", "/"},
        {"/home/ann", "/"},
        {"/media/usb", "/media/usb"},
        {"/media/usb/music", "/media/usb"},
        {"/media/usb/inner/x", "/media/usb/inner"},
        {"/media/usb2/music", "/"}, // a name that merely begins like a mount is not on it
    };
    for (const auto &c : cases)
        EXPECT_EQ(drives.driveOf(c.folder), c.drive) << qPrintable(c.folder);
}

TEST_F(WaveFolderTest, DriveShowsItsLastFolderItsRootOrNothingWhenItCannotBeRead)
{
    const QString usb = tree.filePath("usb");
    DriveFolders drives({"/", usb});
    EXPECT_EQ(drives.folderOn(usb), usb);

    drives.remember(usb + "/music");
    drives.remember(start);
    EXPECT_EQ(drives.folderOn(usb), usb + "/music");
    EXPECT_EQ(drives.folderOn("/"), start);

    ASSERT_TRUE(QDir(usb + "/music").removeRecursively());
    EXPECT_EQ(drives.folderOn(usb), usb);

    ASSERT_TRUE(QDir(usb).removeRecursively());
    EXPECT_EQ(drives.folderOn(usb), std::nullopt);
}

// ---- The picker window ---------------------------------------------------------------------------------------

namespace {
class FindWaveTest : public WaveFolderTest {
protected:
    void SetUp() override
    {
        WaveFolderTest::SetUp();
        usb = tree.filePath("usb");
        state.SoundFile = "AlarmCal.wav";
        picker = std::make_unique<FindWave>(state, nullptr, QStringList{"/", usb});
        picker->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
    }

    QStringList dirTexts() const { return texts(picker->Dir1); }

    ALARM1 state;
    QString usb;
    std::unique_ptr<FindWave> picker;
};
} // namespace

TEST_F(FindWaveTest, StartsAtTheWorkingFolderAndItsDrive)
{
    EXPECT_EQ(picker->windowTitle(), "User Defined Wave File");
    EXPECT_EQ(picker->dir1Path(), start);
    EXPECT_EQ(picker->file1Path(), start);
    EXPECT_EQ(texts(picker->File1), QStringList({"Alarm.WAV", "bell.wav", "chime.Wav"}));
    EXPECT_EQ(dirTexts().mid(dirTexts().size() - 4), QStringList({"sounds", "alpha", "folder.wav", "Zeta"}));
    EXPECT_EQ(picker->Dir1->currentItem()->text(), "sounds");
    EXPECT_EQ(picker->Drive1->currentText(), "/");
}

TEST_F(FindWaveTest, OpeningAFolderInTheFolderListMovesTheFileList)
{
    doubleClickItem(picker->Dir1, "alpha");
    EXPECT_EQ(picker->dir1Path(), start + "/alpha");
    EXPECT_EQ(picker->file1Path(), start + "/alpha");
    EXPECT_EQ(texts(picker->File1), QStringList({"deep.wav"}));
    EXPECT_EQ(dirTexts().last(), "alpha");

    // Enter opens the entry under the cursor, here the folder above, and does not reach the OK button.
    picker->Dir1->setCurrentItem(itemNamed(picker->Dir1, "sounds"));
    QTest::keyClick(picker->Dir1, Qt::Key_Return);
    EXPECT_EQ(picker->dir1Path(), start);
    EXPECT_EQ(texts(picker->File1), QStringList({"Alarm.WAV", "bell.wav", "chime.Wav"}));
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(FindWaveTest, AnotherDriveMovesOnlyTheFileListAndEachDriveKeepsItsLastFolder)
{
    const QStringList folderList = dirTexts();
    chooseDrive(picker->Drive1, usb);
    EXPECT_EQ(picker->file1Path(), usb);
    EXPECT_EQ(texts(picker->File1), QStringList({"stick.wav"}));
    EXPECT_EQ(picker->dir1Path(), start);
    EXPECT_EQ(dirTexts(), folderList);

    chooseDrive(picker->Drive1, "/");
    EXPECT_EQ(picker->file1Path(), start);

    // Opening a folder brings the file list back to it, and the drive list to its drive.
    chooseDrive(picker->Drive1, usb);
    doubleClickItem(picker->Dir1, "Zeta");
    EXPECT_EQ(picker->file1Path(), start + "/Zeta");
    EXPECT_EQ(picker->Drive1->currentText(), "/");
}

TEST_F(FindWaveTest, ADriveThatCannotBeReadIsPassedOverInSilence)
{
    doubleClickItem(picker->Dir1, "alpha");
    ASSERT_TRUE(QDir(usb).removeRecursively()); // the stick was pulled after the list was filled
    const QStringList files = texts(picker->File1), folders = dirTexts();

    chooseDrive(picker->Drive1, usb);
    EXPECT_EQ(picker->Drive1->currentText(), "/");
    EXPECT_EQ(picker->file1Path(), start + "/alpha");
    EXPECT_EQ(texts(picker->File1), files);
    EXPECT_EQ(dirTexts(), folders);
    EXPECT_TRUE(picker->isVisible());
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMessageBox *>(window) && window->isVisible());
}

TEST_F(FindWaveTest, OkWithNoFileSelectedKeepsThePickerOpen)
{
    picker->Command1->click();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(state.SoundFile, "AlarmCal.wav");
}

TEST_F(FindWaveTest, OkOrDoubleClickChoosesTheFileByItsFullPath)
{
    makeTree(start, {"my tone \u00e9.wav", "say \"hi\".wav"});
    doubleClickItem(picker->Dir1, "sounds"); // shows the folder again, with the new files
    const struct {
        QString name;
        bool doubleClick;
    } cases[] = {{"my tone \u00e9.wav", false}, {"say \"hi\".wav", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        picker->show();
        if (c.doubleClick) {
            doubleClickItem(picker->File1, c.name);
        } else {
            clickItem(picker->File1, c.name);
            picker->Command1->click();
        }
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(picker->result(), QDialog::Accepted);
        EXPECT_EQ(state.SoundFile, QFile::encodeName(start + "/" + c.name));
    }
}

TEST_F(FindWaveTest, CancelAndTheCloseBoxChangeNothing)
{
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"Cancel", [this] { picker->Command2->click(); }},
        {"close box", [this] { picker->close(); }},
    };
    for (const auto &[way, closePicker] : ways) {
        SCOPED_TRACE(way);
        picker->show();
        clickItem(picker->File1, "bell.wav");
        closePicker();
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(picker->result(), QDialog::Rejected);
        EXPECT_EQ(state.SoundFile, "AlarmCal.wav");
    }
}

// ---- The Sounds menu's User Wave File command ------------------------------------------------------------------

namespace {
class UserWaveFileTest : public WaveFolderTest {
protected:
    void SetUp() override
    {
        WaveFolderTest::SetUp();
        program.writeSettings("No", "07", "30", "None");
        whenModalOpens([](QWidget *splash) { splash->close(); });
        window = std::make_unique<Alarm>(state, fakes.services(), program.path());
        window->Form_Load();
    }

    // Opens the picker from the Sounds menu and hands it to the action, which must close it.
    void userWaveFile(std::function<void(FindWave *)> action)
    {
        callsBefore = fakes.order.calls;
        whenModalOpens([this, action](QWidget *modal) {
            callsWhileOpen = fakes.order.calls;
            auto *picker = qobject_cast<FindWave *>(modal);
            ASSERT_NE(picker, nullptr);
            action(picker);
            if (picker->isVisible()) {
                ADD_FAILURE() << "the picker is still open";
                picker->reject();
            }
        });
        window->MnuS5->trigger();
    }

    // What the next save writes as the sound: the settings are saved as the window would on closing.
    QByteArray savedSoundFile()
    {
        window->controller().SaveSettings();
        return program.fields("alarm.dat").value(5);
    }

    ProgramDir program;
    ALARM1 state;
    FakeServices fakes;
    std::unique_ptr<Alarm> window;
    QStringList callsBefore, callsWhileOpen;
};
} // namespace

TEST_F(UserWaveFileTest, AChosenFileIsMarkedPlayedAndSavedByteForByte)
{
    const QString name = "my tone \u00e9.wav";
    ASSERT_TRUE(QFile::copy(QDir(dataFolder()).filePath("OHO.wav"), QDir(start).filePath(name)));
    const QByteArray path = QFile::encodeName(start + "/" + name);

    userWaveFile([&](FindWave *picker) {
        clickItem(picker->File1, name);
        picker->Command1->click();
    });
    EXPECT_EQ(callsWhileOpen, callsBefore + QStringList{"clear"});
    EXPECT_EQ(state.SoundFile, path);
    EXPECT_FALSE(window->MnuS1->isChecked());
    EXPECT_TRUE(window->MnuS5->isChecked());
    EXPECT_TRUE(window->Mnuplaysound->isEnabled());

    window->Mnuplaysound->trigger();
    window->controller().sounds().PlayAlarmSound();
    EXPECT_EQ(fakes.sound.sources(), QList<QByteArray>({path, path}));

    EXPECT_EQ(savedSoundFile(), path);
}

TEST_F(UserWaveFileTest, CancelledWithNoSoundKeepsTheMarkButEnablesPlaySound)
{
    ASSERT_FALSE(window->Mnuplaysound->isEnabled());
    userWaveFile([](FindWave *picker) { picker->Command2->click(); });
    EXPECT_EQ(callsWhileOpen, callsBefore + QStringList{"clear"});
    EXPECT_EQ(state.SoundFile, "None");
    EXPECT_TRUE(window->MnuS1->isChecked());
    EXPECT_FALSE(window->MnuS5->isChecked());
    EXPECT_TRUE(window->Mnuplaysound->isEnabled());

    window->Mnuplaysound->trigger();
    EXPECT_TRUE(fakes.sound.played.isEmpty());
    EXPECT_EQ(savedSoundFile(), "None");
}
