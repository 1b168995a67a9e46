#pragma once
// What the wave file picker lists: the drives (mounted file systems), the folder list of a folder, and the
// wave files in a folder; and the full path of the file chosen.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace WaveFolders {

// One line of the machine's mount table.
struct MountEntry {
    QString root;          // the folder it is mounted on
    QByteArray device;     // "/dev/sdb1", "server:/export", "tmpfs", ...
    QByteArray fileSystem; // "ext4", "nfs4", "squashfs", ...
    QString volumeName;    // the volume's own name, or empty
    bool ready = true;     // whether it can be read as a folder
};

// One entry of the drive list: the root path the picker works with, and the label the user reads.
struct Drive {
    QString root;
    QString label;
    bool operator==(const Drive &) const = default;
};

// What a user thinks of as drives among the mounts: "/" (always, labelled "/"), the file system that holds the
// home folder ("Home (/home)"), media and shares mounted under /media, /run/media or /mnt, and the other disk
// file systems outside the system's own folders; each other one is labelled by its volume name, or else by its
// folder's name, with its root path: "USB STICK (/media/ann/USB STICK)". Sorted by root path. Left out are the
// kernel's and the container's own mounts, memory file systems, a snap's package images and mounts that cannot
// be read.
QList<Drive> drives(const QList<MountEntry> &mounts, const QString &home);

// The drives of this machine.
QList<Drive> drives();

// The wave files of a folder (*.wav in any letter case, hidden files left out), in the user's locale's order
// without regard to case.
QStringList waveFiles(const QString &folder);

// One line of the folder list.
struct FolderEntry {
    QString path;
    QString name;
    int depth = 0;       // levels of indentation
    bool onPath = false; // "/" or a folder above the current one, or the current one itself
    bool operator==(const FolderEntry &) const = default;
};

// The folder list of a folder: the path from "/" down to the folder, each level one deeper, then the folder's
// subfolders (hidden ones left out) one level below it, in the user's locale's order without regard to case.
QList<FolderEntry> folderList(const QString &folder);

// Whether the folder exists and its entries can be listed.
bool canList(const QString &folder);

// The chosen file's full path as the alarm sound holds it: the file name's bytes as the file system has them.
QByteArray chosenPath(const QString &folder, const QString &fileName);

} // namespace WaveFolders

// Which folder the file list shows on each drive: the last one it showed there, or else the drive's root.
class DriveFolders {
public:
    explicit DriveFolders(QStringList drives);

    const QStringList &drives() const { return m_drives; }

    // The drive that holds the folder: the one whose root path is the folder's longest leading part.
    QString driveOf(const QString &folder) const;

    // The file list now shows this folder.
    void remember(const QString &folder);

    // The folder to show when the drive is chosen, or nothing when the drive cannot be read (a mount that has
    // gone, a folder that cannot be listed).
    std::optional<QString> folderOn(const QString &drive) const;

private:
    QStringList m_drives;
    QHash<QString, QString> m_lastFolder; // drive -> folder
};
