#include "core/WaveFolders.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {
const QString kRoot = QStringLiteral("/");

bool lies(const QString &folder, const QString &root)
{
    return root == kRoot || folder == root || folder.startsWith(root + QLatin1Char('/'));
}
} // namespace

namespace WaveFolders {

QStringList drives()
{
    // Qt already leaves out the kernel's pseudo file systems (proc, sysfs, cgroup, ...). A mount of a single
    // file (a container's /etc/hosts) is no place to look for sounds.
    QStringList roots{kRoot};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            roots << volume.rootPath();
    }
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

QStringList waveFiles(const QString &folder)
{
    // Without QDir::CaseSensitive the name filter ignores letter case.
    return QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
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
        QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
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
    QString best = kRoot;
    for (const QString &root : m_drives)
        if (lies(folder, root) && root.size() > best.size())
            best = root;
    return best;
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
