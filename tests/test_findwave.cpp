// The wave file picker: its drive, folder and file lists on real folders, choosing and cancelling, and the
// Sounds menu's User Wave File command around it.
#include "core/WaveFolders.h"
#include "windows/Alarm.h"
#include "windows/FindWave.h"
#include "windows/Twips.h"

#include "Fakes.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Makes the given files and folders (names ending in "/") below root.
void makeTree(const QString &root, const QStringList &entries)
{
    // Each entry is relative to root, and a trailing slash marks a folder to create rather than a
    // file; an ASSERT failure here returns only from this helper, not from the calling test.
    for (const QString &entry : entries) {
        const QString path = QDir(root).filePath(entry);
        if (entry.endsWith('/')) {
            ASSERT_TRUE(QDir().mkpath(path)) << qPrintable(path);
            continue;
        }
        // The parent folders are made first, so a nested file such as "sounds/alpha/deep.wav" can
        // be listed before or after its folder; mkpath also succeeds when the folder already
        // exists.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        // Opening write-only creates an empty file, which QFile closes when it goes out of scope;
        // the picker's lists still show these empty files, so they must go by name and kind rather
        // than content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    }
}

// Keeps the row order, so comparisons check the order the picker sorted the items into, not just
// which items are there.
QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

QListWidgetItem *itemNamed(QListWidget *list, const QString &text)
{
    // Exact, case-sensitive match; the first match is used if names repeat, and null is returned
    // when none matches.
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void clickItem(QListWidget *list, const QString &text)
{
    // A missing item fails the test with its name, and the click is skipped because the ASSERT
    // returns from here.
    QListWidgetItem *item = itemNamed(list, text);
    ASSERT_NE(item, nullptr) << qPrintable(text);
    // Scrolls first because visualItemRect gives viewport coordinates, and an item outside the
    // viewport would be clicked off screen.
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

// The drive list holds each drive's root path as its item data.
void chooseDrive(QComboBox *drives, const QString &root)
{
    // findData matches the root stored as item data, not the shown label, so a drive labelled
    // "STICK (…)" is found by its path; -1 means no such drive.
    const int index = drives->findData(root);
    ASSERT_GE(index, 0) << qPrintable(root);
    // Changing the index is what the picker reacts to, as the drive tests show by its file list
    // moving.
    drives->setCurrentIndex(index);
}

QString currentDrive(const QComboBox *drives)
{
    // Returns the selected drive's root rather than its label, so it can be compared with a path.
    return drives->currentData().toString();
}

// The program sorts names in the user's locale, which it takes from the system; a test sets it for its own span.
class UsersLocale {
public:
    // m_previous is initialised before this body runs, so it holds the default locale from before
    // the change.
    explicit UsersLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    // Restores that locale when the object leaves scope, even when an EXPECT inside the scope has
    // failed.
    ~UsersLocale() { QLocale::setDefault(m_previous); }

private:
    // A default-constructed QLocale is a copy of the default locale at the time of construction.
    const QLocale m_previous;
};

// The data folder of the source tree: as ctest passes it, or else found from this file's place in the tree.
QString dataFolder()
{
    // An empty or unset ALARM_DATA falls back to "../data" beside the folder of this source file,
    // as __FILE__ names it.
    const QString given = qEnvironmentVariable("ALARM_DATA");
    return given.isEmpty() ? QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../data") : given;
}

} // namespace

namespace WaveFolders {
// Placed in the namespace of Drive so that gtest finds it by argument-dependent lookup and prints
// a failed Drive comparison as label and root, instead of raw bytes.
void PrintTo(const Drive &drive, std::ostream *out)
{
    *out << '"' << qPrintable(drive.label) << "\" at " << qPrintable(drive.root);
}
} // namespace WaveFolders

namespace {

// Each test works in its own folder tree, which is also the working folder the picker starts in.
class WaveFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // QTemporaryDir can fail to create its folder; the tests below would then work on a path
        // that does not exist.
        ASSERT_TRUE(tree.isValid());
        // The tree mixes in what the lists must leave out or handle: wave files in three letter
        // cases, a text file, a hidden wave file, a folder whose name ends in ".wav", hidden and
        // mixed-case folders, and a second tree "usb" that the picker tests use as a drive.
        makeTree(tree.path(), {"sounds/bell.wav", "sounds/Alarm.WAV", "sounds/chime.Wav", "sounds/notes.txt",
                               "sounds/.hidden.wav", "sounds/folder.wav/", "sounds/Zeta/", "sounds/alpha/",
                               "sounds/.cache/", "sounds/alpha/deep.wav", "usb/stick.wav", "usb/music/"});
        // The picker compares paths with the working folder, so start must be spelled as
        // QDir::currentPath reports it, with links resolved; a raw temporary path could differ
        // from it.
        start = QFileInfo(tree.filePath("sounds")).canonicalFilePath(); // as the working folder reports it
        ASSERT_TRUE(QDir::setCurrent(start));
    }
    // TearDown runs before the members are destroyed, so the working folder has already moved away
    // when QTemporaryDir deletes the tree.
    void TearDown() override { QDir::setCurrent(previousFolder); }

    // Declared before tree and initialised at construction, before SetUp changes the working
    // folder.
    const QString previousFolder = QDir::currentPath();
    QTemporaryDir tree;
    QString start;
};

} // namespace

// ---- What the lists hold -------------------------------------------------------------------------------------

TEST_F(WaveFolderTest, ListsWaveFilesInAnyLetterCaseSortedAndNothingElse)
{
    // Sorting ignores case, so "Alarm.WAV" comes before "bell.wav"; the text file, the hidden wave
    // file and the ".wav" folder are absent, and a folder that does not exist gives an empty list
    // rather than an error.
    EXPECT_EQ(WaveFolders::waveFiles(start), QStringList({"Alarm.WAV", "bell.wav", "chime.Wav"}));
    EXPECT_EQ(WaveFolders::waveFiles(tree.filePath("missing")), QStringList());
}

TEST_F(WaveFolderTest, FolderListIsThePathFromTheRootThenTheSubfolders)
{
    const QList<WaveFolders::FolderEntry> entries = WaveFolders::folderList(start);
    // For a start of "/tmp/x/sounds", above is ["tmp", "x", "sounds"], and the expected count is 3
    // + 1 + 3 = 7: the root, three steps of the path including start itself, then alpha,
    // folder.wav and Zeta.
    const QStringList above = start.split('/', Qt::SkipEmptyParts);
    ASSERT_EQ(entries.size(), above.size() + 1 + 3);

    EXPECT_EQ(entries[0], (WaveFolders::FolderEntry{"/", "/", 0, true}));
    QString path;
    for (int level = 1; level <= above.size(); ++level) {
        // Rebuilds each ancestor's path step by step; every step on the path is marked as on the
        // path, with depth equal to its level.
        path += '/' + above[level - 1];
        EXPECT_EQ(entries[level], (WaveFolders::FolderEntry{path, above[level - 1], level, true}));
    }
    // The subfolders sit one level below start, whose depth is above.size().
    const int below = int(above.size()) + 1;
    EXPECT_EQ(entries[below], (WaveFolders::FolderEntry{start + "/alpha", "alpha", below, false}));
    // A folder named like a wave file is still listed as a folder, while the hidden ".cache" is
    // left out.
    EXPECT_EQ(entries[below + 1], (WaveFolders::FolderEntry{start + "/folder.wav", "folder.wav", below, false}));
    EXPECT_EQ(entries[below + 2], (WaveFolders::FolderEntry{start + "/Zeta", "Zeta", below, false}));

    // The root's own list: "/" and the top folders one level in.
    const QList<WaveFolders::FolderEntry> root = WaveFolders::folderList("/");
    EXPECT_EQ(root[0], (WaveFolders::FolderEntry{"/", "/", 0, true}));
    // The real root's contents differ from machine to machine, so only the first folder below it
    // is checked: one slash and depth 1.
    ASSERT_GT(root.size(), 1);
    EXPECT_TRUE(root[1].path.startsWith('/') && root[1].path.count('/') == 1 && root[1].depth == 1);
}

TEST_F(WaveFolderTest, FoldersAndFilesSortAsTheUsersLocaleDoesWithoutRegardToCase)
{
    // The names pair accented and plain letters in both cases, so that a byte-order or
    // case-sensitive sort would give a different order from either locale below.
    makeTree(start,
             {"sorted/zeta/", "sorted/\u00e4ngste/", "sorted/Beta/", "sorted/alpha/", "sorted/\u00c9clair/",
              "sorted/zoo.wav", "sorted/\u00d6l.wav", "sorted/apfel.WAV", "sorted/Ofen.wav", "sorted/\u00c4pfel.wav"});
    const QString sorted = start + "/sorted";
    const struct {
        QLocale locale;
        QStringList folders, files;
    } cases[] = {
        // Accented letters sort with their base letters.
        {QLocale(QLocale::German, QLocale::Germany),
         {"alpha", "\u00e4ngste", "Beta", "\u00c9clair", "zeta"},
         {"apfel.WAV", "\u00c4pfel.wav", "Ofen.wav", "\u00d6l.wav", "zoo.wav"}},
        // Ä and Ö are letters of their own after Z, but É is an E.
        {QLocale(QLocale::Swedish, QLocale::Sweden),
         {"alpha", "Beta", "\u00c9clair", "zeta", "\u00e4ngste"},
         {"apfel.WAV", "Ofen.wav", "zoo.wav", "\u00c4pfel.wav", "\u00d6l.wav"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.locale.name()));
        // The locale is set for each case and restored at the end of the iteration, so the German
        // case cannot leak into the Swedish one.
        const UsersLocale locale(c.locale);
        QStringList folders;
        // Entries on the path are skipped, which leaves only the subfolders of "sorted".
        for (const WaveFolders::FolderEntry &entry : WaveFolders::folderList(sorted))
            if (!entry.onPath)
                folders << entry.name;
        EXPECT_EQ(folders, c.folders);
        EXPECT_EQ(WaveFolders::waveFiles(sorted), c.files);
    }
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
    // The expected values are QByteArray, so the comparison is of exact bytes; the "/" case shows
    // no doubled slash, and the third case spells its accented letter as escaped bytes.
    for (const auto &c : cases)
        EXPECT_EQ(WaveFolders::chosenPath(c.folder, c.name), c.path) << qPrintable(c.folder);
}

TEST(WaveFoldersTest, ThisMachinesDrivesAreFoldersWithTheRootFirst)
{
    // This runs on the machine's real mounts, so it checks only what holds anywhere: at least one
    // drive, "/" first, and every root an existing folder.
    const QList<WaveFolders::Drive> drives = WaveFolders::drives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), (WaveFolders::Drive{"/", "/"}));
    for (const WaveFolders::Drive &drive : drives)
        EXPECT_TRUE(QFileInfo(drive.root).isDir()) << qPrintable(drive.root);
}

TEST(WaveFoldersTest, DrivesAreTheMountsAUserCallsDrivesEachWithALabel)
{
    using Drives = QList<WaveFolders::Drive>;
    // Each line of a mount table: root, device, file system type, volume name, and whether it can be read.
    const struct {
        const char *machine;
        QString home;
        QList<WaveFolders::MountEntry> mounts;
        Drives drives;
    } machines[] = {
        {"a container",
         "/root",
         {{"/", "overlay", "overlay"},
          {"/proc", "proc", "proc"},
          {"/proc/acpi", "tmpfs", "tmpfs"},
          {"/dev", "tmpfs", "tmpfs"},
          {"/dev/shm", "shm", "tmpfs"},
          {"/sys/fs/cgroup", "cgroup", "cgroup2"},
          {"/etc/hosts", "/dev/vda1", "ext4"},
          {"/etc/resolv.conf", "/dev/vda1", "ext4"},
          {"/run/secrets", "tmpfs", "tmpfs"},
          {"/mnt/tools", "tools", "tmpfs"}}, // memory in a media folder is no medium
         {{"/", "/"}}},
        {"a desktop with a USB stick and an NFS share",
         "/home/ann",
         {{"/", "/dev/nvme0n1p2", "ext4"},
          {"/boot/efi", "/dev/nvme0n1p1", "vfat", "ESP"},
          {"/run/user/1000", "tmpfs", "tmpfs"},
          {"/run/user/1000/gvfs", "gvfsd-fuse", "fuse.gvfsd-fuse"},
          {"/tmp", "tmpfs", "tmpfs"},
          {"/media/ann/USB STICK", "/dev/sdb1", "vfat", "USB STICK"},
          {"/mnt/music", "nas:/export/music", "nfs4"}},
         {{"/", "/"},
          {"/media/ann/USB STICK", "USB STICK (/media/ann/USB STICK)"},
          {"/mnt/music", "music (/mnt/music)"}}},
        {"snaps beside a disc image mounted through a loop device too",
         "/home/ann",
         {{"/", "/dev/sda2", "btrfs"},
          {"/snap/core22/864", "/dev/loop3", "squashfs"},
          {"/var/lib/snapd/snap/vlc/3777", "/dev/loop7", "squashfs"},
          {"/media/ann/Ubuntu 24.04", "/dev/loop9", "iso9660", "Ubuntu 24.04"}},
         {{"/", "/"}, {"/media/ann/Ubuntu 24.04", "Ubuntu 24.04 (/media/ann/Ubuntu 24.04)"}}},
        {"/home on its own partition, and data disks with and without a volume name",
         "/home/ann",
         {{"/", "/dev/sda1", "ext4"},
          {"/home", "/dev/sda3", "ext4", "HOMES"},
          {"/var", "/dev/sda4", "ext4"},
          {"/srv/archive", "/dev/sdc1", "ext4", "Archive"},
          {"/data", "/dev/sdb1", "xfs"}},
         {{"/", "/"},
          {"/data", "data (/data)"},
          {"/home", "Home (/home)"}, // by its place, not its volume name
          {"/srv/archive", "Archive (/srv/archive)"}}},
        {"a home folder on a network share",
         "/home/ann/",
         {{"/", "/dev/vda1", "ext4"}, {"/home/ann", "files:/homes/ann", "nfs4"}},
         {{"/", "/"}, {"/home/ann", "Home (/home/ann)"}}},
        {"other media folders: a CD under /run/media, a virtual machine's share, a phone, sshfs",
         "/home/bob",
         {{"/", "/dev/vda3", "xfs"},
          {"/run/media/bob/CDROM", "/dev/sr0", "iso9660", "CDROM"},
          {"/run/media/bob/scratch", "tmpfs", "tmpfs"},
          {"/media/sf_music", "music", "vboxsf"},
          {"/media/bob/phone", "jmtpfs", "fuse.jmtpfs"},
          {"/mnt/server", "bob@server:/srv", "fuse.sshfs"}},
         {{"/", "/"},
          {"/media/bob/phone", "phone (/media/bob/phone)"},
          {"/media/sf_music", "sf_music (/media/sf_music)"},
          {"/mnt/server", "server (/mnt/server)"},
          {"/run/media/bob/CDROM", "CDROM (/run/media/bob/CDROM)"}}},
        {"mounts that cannot be read, mounts on one folder, roots written oddly or not as paths",
         "/home/ann",
         {{"/", "/dev/sda1", "ext4", "", false}, // "/" is there even so
          {"", "/dev/sdd1", "ext4"},
          {"data", "/dev/sde1", "ext4"},
          {"/media/ann/DVD", "/dev/sr0", "udf", "DVD", false},
          {"/mnt/usb", "/dev/sdb1", "vfat", "OLD"},
          {"/mnt/usb/", "/dev/sdc1", "exfat", "NEW"}, // the later mount hides the earlier
          {"/mnt/share", "nas:/music", "nfs"},
          {"/mnt/share", "nas:/gone", "nfs", "", false}},
         {{"/", "/"}, {"/mnt/usb", "NEW (/mnt/usb)"}}},
        {"no mount table at all", "/home/ann", {}, {{"/", "/"}}},
    };
    // Each machine is a table of expected results. Only "/" survives in the container. Other
    // drives follow "/" in root order and are labelled "name (root)", with the volume name, else
    // the root's last folder, else "Home" for the home folder's mount even when a volume name
    // exists. A trailing slash on home or on a root still matches. An unreadable mount drops its
    // root, as with "/mnt/share", whose later unreadable mount hides the readable one, but never
    // "/". Empty and relative roots are dropped. On failure, PrintTo shows the drives.
    for (const auto &m : machines)
        EXPECT_EQ(WaveFolders::drives(m.mounts, m.home), m.drives) << m.machine;
}

TEST(DriveFoldersTest, DriveOfAFolderIsItsLongestMountedRoot)
{
    // The roots nest, so the longest matching root must win: "/media/usb/inner/x" lies on all
    // three.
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
    // The "/media/usb2" case shows that matching is by whole folder names, not by string prefix.
    for (const auto &c : cases)
        EXPECT_EQ(drives.driveOf(c.folder), c.drive) << qPrintable(c.folder);
}

TEST_F(WaveFolderTest, DriveShowsItsLastFolderItsRootOrNothingWhenItCannotBeRead)
{
    const QString usb = tree.filePath("usb");
    // Before anything is remembered, a drive's folder is its root.
    DriveFolders drives({"/", usb});
    EXPECT_EQ(drives.folderOn(usb), usb);

    // remember files each folder under the drive that driveOf gives it: music goes to usb, and
    // start, which lies outside usb, to "/".
    drives.remember(usb + "/music");
    drives.remember(start);
    EXPECT_EQ(drives.folderOn(usb), usb + "/music");
    EXPECT_EQ(drives.folderOn("/"), start);

    // With its remembered folder gone, a drive falls back to its root.
    ASSERT_TRUE(QDir(usb + "/music").removeRecursively());
    EXPECT_EQ(drives.folderOn(usb), usb);

    // With the root itself gone, there is no folder at all, which callers must handle as
    // std::nullopt.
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
        // Two drives: "/" and the tree's usb folder, labelled like a real stick so that the tests
        // can tell label from root.
        openPicker({{"/", "/"}, {usb, "STICK (" + usb + ")"}});
    }

    // Opens a new picker, in the working folder, on these drives.
    void openPicker(const QList<WaveFolders::Drive> &drives)
    {
        // Passing the model lets the tests read the chosen sound from alarm; with no parent, the
        // picker is its own top-level window.
        picker = std::make_unique<FindWave>(alarm, nullptr, drives);
        picker->show();
        // Mouse and key events sent before the window is exposed could miss it, so later clicks
        // wait for this.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
    }

    // The picker's controls, by their design names.
    QListWidget *fileList() const { return child<QListWidget>(picker.get(), "File1"); }
    // Dir1 shows the folder path and subfolders; the tests read its "path" property for the folder
    // it is at.
    QListWidget *folderList() const { return child<QListWidget>(picker.get(), "Dir1"); }
    QComboBox *driveList() const { return child<QComboBox>(picker.get(), "Drive1"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(picker.get(), name); }
    // The folder each list is at: the one chosen in the folder list, the one whose files the file list shows.
    QString folderListPath() const { return folderList()->property("path").toString(); }
    // The file list's folder can differ from the folder list's after a drive change, hence the
    // separate property.
    QString fileListPath() const { return fileList()->property("path").toString(); }
    QStringList dirTexts() const { return texts(folderList()); }

    // A freshly made model has the alarm call as its sound, so an unchanged sound is checked
    // against AlarmSound::alarmCall().
    AlarmModel alarm; // its sound is the alarm call
    QString usb;
    std::unique_ptr<FindWave> picker;
};
} // namespace

TEST_F(FindWaveTest, StartsAtTheWorkingFolderAndItsDrive)
{
    EXPECT_EQ(picker->windowTitle(), "User Defined Wave File");
    // Both lists open on the working folder set in SetUp.
    EXPECT_EQ(folderListPath(), start);
    EXPECT_EQ(fileListPath(), start);
    EXPECT_EQ(texts(fileList()), QStringList({"Alarm.WAV", "bell.wav", "chime.Wav"}));
    // Only the last four rows are checked, since the rows above them depend on where the temporary
    // tree lives.
    EXPECT_EQ(dirTexts().mid(dirTexts().size() - 4), QStringList({"sounds", "alpha", "folder.wav", "Zeta"}));
    EXPECT_EQ(folderList()->currentItem()->text(), "sounds");
    // "/" is selected because start lies outside the usb root.
    EXPECT_EQ(currentDrive(driveList()), "/");
    EXPECT_EQ(driveList()->currentText(), "/");
}

TEST_F(FindWaveTest, OpeningAFolderInTheFolderListMovesTheFileList)
{
    // Opening alpha moves both lists, and alpha, having no subfolders, becomes the last row.
    doubleClickItem(folderList(), "alpha");
    EXPECT_EQ(folderListPath(), start + "/alpha");
    EXPECT_EQ(fileListPath(), start + "/alpha");
    EXPECT_EQ(texts(fileList()), QStringList({"deep.wav"}));
    EXPECT_EQ(dirTexts().last(), "alpha");

    // Enter opens the entry under the cursor, here the folder above, and does not reach the OK button.
    folderList()->setCurrentItem(itemNamed(folderList(), "sounds"));
    // Return opens the current entry, "sounds", taking both lists back to start, and the dialog
    // stays visible, so the key did not act as OK.
    QTest::keyClick(folderList(), Qt::Key_Return);
    EXPECT_EQ(folderListPath(), start);
    EXPECT_EQ(texts(fileList()), QStringList({"Alarm.WAV", "bell.wav", "chime.Wav"}));
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(FindWaveTest, AnotherDriveMovesOnlyTheFileListAndEachDriveKeepsItsLastFolder)
{
    // Kept for comparison: a drive change must leave the folder list untouched.
    const QStringList foldersBefore = dirTexts();
    chooseDrive(driveList(), usb);
    EXPECT_EQ(fileListPath(), usb);
    EXPECT_EQ(texts(fileList()), QStringList({"stick.wav"}));
    EXPECT_EQ(folderListPath(), start);
    EXPECT_EQ(dirTexts(), foldersBefore);

    // Returning to "/" goes to its remembered folder, start, not to the root.
    chooseDrive(driveList(), "/");
    EXPECT_EQ(fileListPath(), start);

    // Opening a folder brings the file list back to it, and the drive list to its drive.
    chooseDrive(driveList(), usb);
    EXPECT_EQ(driveList()->currentText(), "STICK (" + usb + ")");
    // Opening a folder on "/" while the usb drive is selected brings the file list and the drive
    // list back into line with the folder list.
    doubleClickItem(folderList(), "Zeta");
    EXPECT_EQ(fileListPath(), start + "/Zeta");
    EXPECT_EQ(currentDrive(driveList()), "/");
}

TEST_F(FindWaveTest, ADriveThatCannotBeReadIsPassedOverInSilence)
{
    // Moving to alpha first shows that the lists stay where they were, not at start.
    doubleClickItem(folderList(), "alpha");
    // The drive is still in the drive list, because that list was filled when the picker opened.
    ASSERT_TRUE(QDir(usb).removeRecursively()); // the stick was pulled after the list was filled
    const QStringList filesBefore = texts(fileList()), foldersBefore = dirTexts();

    chooseDrive(driveList(), usb);
    // The drive list goes back to the drive the file list is on.
    EXPECT_EQ(currentDrive(driveList()), "/");
    EXPECT_EQ(fileListPath(), start + "/alpha");
    EXPECT_EQ(texts(fileList()), filesBefore);
    EXPECT_EQ(dirTexts(), foldersBefore);
    EXPECT_TRUE(picker->isVisible());
    // Checks every top-level widget, since a message box would be its own window rather than a
    // child of the picker.
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMessageBox *>(window) && window->isVisible());
}

TEST_F(FindWaveTest, DeepFolderNamesAreShownWholeWithTheirPathsAsTooltips)
{
    // Deep nesting with long names makes the indented rows much wider than the list.
    const QString deep = start + "/A rather long folder name/and a longer one below that/the alarm sounds of the "
                                 "early morning";
    const QString longest = "the longest folder name of them all, deeper still";
    makeTree(deep, {longest + "/"});
    ASSERT_TRUE(QDir::setCurrent(deep));
    // The picker opens on the working folder, so it must be reopened after the change to deep.
    openPicker({{"/", "/"}});
    QListWidget *folders = folderList();

    // The rows match the folder-list entries one to one, which lets each tooltip be compared with
    // its entry's path.
    const QList<WaveFolders::FolderEntry> entries = WaveFolders::folderList(deep);
    ASSERT_EQ(folders->count(), entries.size());
    for (int row = 0; row < folders->count(); ++row)
        EXPECT_EQ(folders->item(row)->toolTip(), entries[row].path) << row;

    // Hovering over the current folder shows its whole path.
    QListWidgetItem *current = folders->currentItem();
    ASSERT_NE(current, nullptr);
    const QPoint at = folders->visualItemRect(current).center();
    // Sends the same help event the viewport gets when the mouse rests there, with local and
    // global positions for the current item's centre.
    QHelpEvent hover(QEvent::ToolTip, at, folders->viewport()->mapToGlobal(at));
    QApplication::sendEvent(folders->viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), deep);
    // Hides the tooltip so it cannot carry over into later tests.
    QToolTip::hideText();

    // The list scrolls sideways as far as the deepest name reaches, past its place on the staircase.
    const QScrollBar *sideways = folders->horizontalScrollBar();
    EXPECT_TRUE(sideways->isVisible());
    // The last entry is the only subfolder of deep, so it has the greatest depth and the longest
    // name.
    const int depth = entries.last().depth, indent = depth * Twips::px(120); // 120 twips a level
    // The scroll range plus the visible width is the width the list can show; it must reach the
    // row's indent plus the width of its name.
    EXPECT_GE(sideways->maximum() + folders->viewport()->width(),
              indent + folders->fontMetrics().horizontalAdvance(longest));
}

TEST_F(FindWaveTest, DriveDropDownOpensUnderTheListAndStaysOnTheScreen)
{
    // The label is far wider than any screen, so the drop-down cannot show it whole.
    const QString longLabel =
        "A very long volume name for a stick with many sounds on it (/media/ann/" + QString(60, 'x') + ")";
    openPicker({{"/", "/"}, {usb, longLabel}});
    QComboBox *drives = driveList();
    const QRect screen = drives->screen()->availableGeometry();
    // The picker at the screen's right edge: the drop-down has little room on the right.
    picker->move(screen.right() + 1 - picker->frameGeometry().width(), screen.top());
    const int left = drives->mapToGlobal(QPoint(0, 0)).x();
    // The test means something only if the label cannot fit between the list's left edge and the
    // screen edge.
    ASSERT_GT(drives->fontMetrics().horizontalAdvance(longLabel), screen.right() + 1 - left);
    // The full label remains readable as the item's tooltip when the drop-down cannot show it
    // whole.
    EXPECT_EQ(drives->itemData(1, Qt::ToolTipRole).toString(), longLabel);

    // Opening the popup directly avoids clicking the arrow, whose place depends on the style.
    drives->showPopup();
    const QWidget *popup = drives->view()->window();
    ASSERT_TRUE(popup->isVisible());
    const QRect area = popup->geometry();
    EXPECT_EQ(area.left(), left); // under the drive list, not pushed to its left
    EXPECT_LE(area.right(), screen.right());
    EXPECT_GE(area.width(), drives->width());
    // Together with the previous checks: the popup keeps the list's left edge and stays on screen
    // without scrolling sideways.
    EXPECT_FALSE(drives->view()->horizontalScrollBar()->isVisible());
    drives->hidePopup();
}

TEST_F(FindWaveTest, OkWithNoFileSelectedKeepsThePickerOpen)
{
    // Command1 is OK; with no file selected, there is nothing to choose, so the picker stays open
    // and the sound is unchanged.
    button("Command1")->click();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(alarm.sound(), AlarmSound::alarmCall());
}

TEST_F(FindWaveTest, OkOrDoubleClickChoosesTheFileByItsFullPath)
{
    makeTree(start, {"my tone \u00e9.wav", "say \"hi\".wav"});
    // The files were made after the picker filled its list, and opening the current folder again
    // rereads it.
    doubleClickItem(folderList(), "sounds"); // shows the folder again, with the new files
    const struct {
        QString name;
        bool doubleClick;
    } cases[] = {{"my tone \u00e9.wav", false}, {"say \"hi\".wav", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        // The previous case closed the picker, and the lists must be visible for clicks to reach
        // them.
        picker->show();
        if (c.doubleClick) {
            doubleClickItem(fileList(), c.name);
        } else {
            clickItem(fileList(), c.name);
            button("Command1")->click();
        }
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(picker->result(), QDialog::Accepted);
        // The sound holds the full path as file-name bytes from QFile::encodeName, so the accent
        // and the quotes survive unchanged.
        EXPECT_EQ(alarm.sound(), AlarmSound::waveFile(QFile::encodeName(start + "/" + c.name)));
    }
}

TEST_F(FindWaveTest, CancelAndTheCloseBoxChangeNothing)
{
    // Command2 is Cancel; close() takes the same path as the close box.
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"Cancel", [this] { button("Command2")->click(); }},
        {"close box", [this] { picker->close(); }},
    };
    for (const auto &[way, closePicker] : ways) {
        SCOPED_TRACE(way);
        picker->show();
        // Selecting a file first shows that selection alone does not change the sound.
        clickItem(fileList(), "bell.wav");
        closePicker();
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(picker->result(), QDialog::Rejected);
        // Rejecting keeps the sound even though a file was selected.
        EXPECT_EQ(alarm.sound(), AlarmSound::alarmCall());
    }
}

// ---- The Sounds menu's User Wave File command ------------------------------------------------------------------

namespace {
class UserWaveFileTest : public WaveFolderTest {
protected:
    void SetUp() override
    {
        WaveFolderTest::SetUp();
        // Writes known settings into the program folder before the window starts and reads them.
        program.writeSettings("No", "07", "30", "None");
        window = startAlarm(state, fakes.services(), program.path());
    }

    // Opens the picker from the Sounds menu and hands it to the action, which must close it.
    void userWaveFile(std::function<void(FindWave *)> action)
    {
        // Snapshots the fakes' call log, so the difference with the snapshot taken while the
        // picker is open shows what the menu command did before showing it.
        callsBefore = fakes.order.calls;
        // The picker is modal, so it is handled in the callback while it is open; opened is false
        // if no FindWave appeared.
        const bool opened = withModal<FindWave>([this] { menuItem("MnuS5")->trigger(); },
                                                [&](FindWave *picker) {
                                                    callsWhileOpen = fakes.order.calls;
                                                    action(picker);
                                                    // Rejecting a picker left open closes the modal
                                                    // picker, so the test can go on and report the
                                                    // failure instead of stopping there.
                                                    if (picker->isVisible()) {
                                                        ADD_FAILURE() << "the picker is still open";
                                                        picker->reject();
                                                    }
                                                });
        EXPECT_TRUE(opened) << "User Wave File opened no picker";
    }

    QAction *menuItem(const char *name) const { return child<QAction>(window.get(), name); }

    // What the next save writes as the sound: the settings are saved as the window would on closing.
    QByteArray savedSoundFile()
    {
        // Saves as the window does on closing, then reads back the sixth field of alarm.dat;
        // QList::value gives an empty array if there are fewer fields.
        window->controller().saveSettings();
        return program.fields("alarm.dat").value(5);
    }

    ProgramDir program;
    SharedState state;
    FakeServices fakes;
    std::unique_ptr<Alarm> window;
    QStringList callsBefore, callsWhileOpen;
};
} // namespace

TEST_F(UserWaveFileTest, AChosenFileIsMarkedPlayedAndSavedByteForByte)
{
    const QString name = "my tone \u00e9.wav";
    // A real wave file under a name with a space and an accent; the copy fails if the target
    // already exists.
    ASSERT_TRUE(QFile::copy(QDir(dataFolder()).filePath("OHO.wav"), QDir(start).filePath(name)));
    const QByteArray path = QFile::encodeName(start + "/" + name);

    userWaveFile([&](FindWave *picker) {
        clickItem(child<QListWidget>(picker, "File1"), name);
        child<QPushButton>(picker, "Command1")->click();
    });
    // Only "off top" happens between the command and the picker showing.
    EXPECT_EQ(callsWhileOpen, callsBefore + QStringList{"off top"});
    EXPECT_EQ(window->controller().model().sound(), AlarmSound::waveFile(path));
    // The user wave file mark replaces the earlier sound's mark.
    EXPECT_FALSE(menuItem("MnuS1")->isChecked());
    EXPECT_TRUE(menuItem("MnuS5")->isChecked());
    EXPECT_TRUE(menuItem("Mnuplaysound")->isEnabled());

    menuItem("Mnuplaysound")->trigger();
    // The fake sound must finish before the second play, which would otherwise run while the first
    // is still going.
    fakes.sound.finish();
    window->controller().sounds().playAlarmSound();
    // Play Sound and the alarm both play the same bytes.
    EXPECT_EQ(fakes.sound.played, QList<QByteArray>({path, path}));

    EXPECT_EQ(savedSoundFile(), path);
}

TEST_F(UserWaveFileTest, CancelledWithNoSoundKeepsTheMarkButEnablesPlaySound)
{
    // At start, with no sound, Play Sound is disabled.
    ASSERT_FALSE(menuItem("Mnuplaysound")->isEnabled());
    userWaveFile([](FindWave *picker) { child<QPushButton>(picker, "Command2")->click(); });
    EXPECT_EQ(callsWhileOpen, callsBefore + QStringList{"off top"});
    EXPECT_EQ(window->controller().model().sound(), AlarmSound::none());
    // Cancelling leaves the earlier sound's mark in place, yet Play Sound is now enabled.
    EXPECT_TRUE(menuItem("MnuS1")->isChecked());
    EXPECT_FALSE(menuItem("MnuS5")->isChecked());
    EXPECT_TRUE(menuItem("Mnuplaysound")->isEnabled());

    menuItem("Mnuplaysound")->trigger();
    // With no sound, Play Sound plays nothing.
    EXPECT_TRUE(fakes.sound.played.isEmpty());
    // The saved sound stays "None", as in the settings the window started from.
    EXPECT_EQ(savedSoundFile(), "None");
}
