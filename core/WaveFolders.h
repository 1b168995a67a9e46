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

// The mounted file systems by root path, sorted; "/" is always among them.
QStringList drives();

// The wave files of a folder (*.wav in any letter case, hidden files left out), sorted without regard to case.
QStringList waveFiles(const QString &folder);

// One line of the folder list.
struct FolderEntry {
    QString path;
    QString name;
    int depth = 0;      // levels of indentation
    bool onPath = false; // "/" or a folder above the current one, or the current one itself
    bool operator==(const FolderEntry &) const = default;
};

// The folder list of a folder: the path from "/" down to the folder, each level one deeper, then the folder's
// subfolders (hidden ones left out) one level below it, sorted without regard to case.
QList<FolderEntry> folderList(const QString &folder);

// Whether the folder exists and its entries can be listed.
bool canList(const QString &folder);

// The chosen file's full path as SoundFile holds it: the file name's bytes as the file system has them.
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
