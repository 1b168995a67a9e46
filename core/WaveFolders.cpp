#include "core/WaveFolders.h"

#include "core/Paths.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStorageInfo>

#include <algorithm>

namespace {
const QString kRoot = QStringLiteral("/");

// Where removable media and shares are mounted, by the system or by hand.
const QStringList kMediaFolders = {QStringLiteral("/media"), QStringLiteral("/run/media"), QStringLiteral("/mnt")};

// Where the system keeps mounts of its own: a disk mounted there (the boot partition, a container's /etc/hosts,
// a snap's package) is not one the user chose.
const QStringList kSystemFolders = {QStringLiteral("/boot"), QStringLiteral("/dev"), QStringLiteral("/etc"),
                                    QStringLiteral("/proc"), QStringLiteral("/run"), QStringLiteral("/snap"),
                                    QStringLiteral("/sys"),  QStringLiteral("/usr"), QStringLiteral("/var")};

// Network shares and a virtual machine's shared folders of its host, which have no device under /dev.
const QByteArrayList kSharedFileSystems = {"nfs",  "nfs4",      "cifs", "smb3",     "smbfs",  "afs",
                                           "ceph", "glusterfs", "9p",   "virtiofs", "vboxsf", "drvfs"};

bool lies(const QString &folder, const QString &root)
{
    return root == kRoot || folder == root || folder.startsWith(root + QLatin1Char('/'));
}

bool liesInAny(const QString &folder, const QStringList &roots)
{
    return std::any_of(roots.begin(), roots.end(), [&](const QString &root) { return lies(folder, root); });
}

// The root that holds the folder: the longest one that is a leading part of it, or else "/".
QString holderOf(const QString &folder, const QStringList &roots)
{
    QString best = kRoot;
    for (const QString &root : roots)
        if (lies(folder, root) && root.size() > best.size())
            best = root;
    return best;
}

bool onDisk(const WaveFolders::MountEntry &mount)
{
    // A snap's packages are squashfs images mounted through loop devices.
    const bool packageImage = mount.device.startsWith("/dev/loop") && mount.fileSystem == "squashfs";
    return mount.device.startsWith("/dev/") && !packageImage;
}

bool isDrive(const WaveFolders::MountEntry &mount, const QString &root)
{
    // In the media folders, file systems in user space (sshfs, a phone over MTP, ...) are the user's own
    // mounts too; memory file systems there are not media.
    if (liesInAny(root, kMediaFolders))
        return onDisk(mount) || kSharedFileSystems.contains(mount.fileSystem) || mount.fileSystem.startsWith("fuse.");
    return onDisk(mount) && !liesInAny(root, kSystemFolders);
}

QString driveLabel(const WaveFolders::MountEntry &mount, const QString &root, const QString &homeRoot)
{
    if (root == kRoot)
        return kRoot;
    const QString name = root == homeRoot              ? QCoreApplication::translate("WaveFolders", "Home")
                         : !mount.volumeName.isEmpty() ? mount.volumeName
                                                       : root.section(QLatin1Char('/'), -1);
    return QStringLiteral("%1 (%2)").arg(name, root);
}

// Names in the user's locale's order without regard to case; names that differ only in case keep a fixed order.
QStringList inLocaleOrder(QStringList names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}
} // namespace

namespace WaveFolders {

QList<Drive> drives(const QList<MountEntry> &mounts, const QString &home)
{
    // A later mount on the same folder hides the one before it. A root that is no absolute path names no folder.
    QMap<QString, MountEntry> byRoot;
    for (const MountEntry &mount : mounts)
        if (mount.root.startsWith(QLatin1Char('/')))
            byRoot.insert(QDir::cleanPath(mount.root), mount);
    for (auto it = byRoot.begin(); it != byRoot.end();)
        it = it->ready ? std::next(it) : byRoot.erase(it);
    const QString homeRoot = holderOf(QDir::cleanPath(home), byRoot.keys());

    QList<Drive> result{{kRoot, kRoot}};
    for (auto it = byRoot.cbegin(); it != byRoot.cend(); ++it)
        if (it.key() != kRoot && (it.key() == homeRoot || isDrive(it.value(), it.key())))
            result.append({it.key(), driveLabel(it.value(), it.key(), homeRoot)});
    return result;
}

QList<Drive> drives()
{
    QList<MountEntry> mounts;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // A mount of a single file (a container's /etc/hosts) is no folder to look in; a volume that does not
        // answer is not asked more.
        const bool ready = volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir();
        mounts.append({volume.rootPath(), volume.device(), volume.fileSystemType(), volume.name(), ready});
    }
    return drives(mounts, QDir::homePath());
}

QStringList waveFiles(const QString &folder)
{
    // Without QDir::CaseSensitive the name filter ignores letter case.
    return inLocaleOrder(QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Unsorted));
}

QList<FolderEntry> folderList(const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    QList<FolderEntry> entries{{kRoot, kRoot, 0, true}};
    QString above;
    for (const QString &name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        above += QLatin1Char('/') + name;
        entries.append({above, name, int(entries.size()), true});
    }
    const int below = int(entries.size());
    const QStringList subfolders =
        inLocaleOrder(QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted));
    for (const QString &name : subfolders)
        entries.append({inFolder(path, name), name, below, false});
    return entries;
}

bool canList(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QByteArray chosenPath(const QString &folder, const QString &fileName)
{
    return QFile::encodeName(inFolder(folder, fileName));
}

} // namespace WaveFolders

DriveFolders::DriveFolders(QStringList drives) : m_drives(std::move(drives))
{
}

QString DriveFolders::driveOf(const QString &folder) const
{
    return holderOf(folder, m_drives);
}

void DriveFolders::remember(const QString &folder)
{
    m_lastFolder.insert(driveOf(folder), folder);
}

std::optional<QString> DriveFolders::folderOn(const QString &drive) const
{
    // A last folder that has since been removed leaves the drive's root.
    for (const QString &folder : {m_lastFolder.value(drive, drive), drive})
        if (WaveFolders::canList(folder))
            return folder;
    return std::nullopt;
}
