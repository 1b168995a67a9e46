/*
 * Opens a folder path one name at a time with openat and O_PATH handles, so each step starts from
 * the folder already opened rather than from the whole path again. With Making::Missing it makes
 * each absent name with mode 0700, after checking that the folder it goes in belongs to the
 * effective user. Descriptor closes each handle once the next one replaces it. Failures come back
 * as the C library's words for errno.
 */
#include "core/Folders.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString anotherUsersFolder(int folder, const QByteArray &path)
{
    struct stat status {};
    if (::fstat(folder, &status) != 0)
        return systemReason(errno);
    if (status.st_uid == ::geteuid())
        return {};
    return QCoreApplication::translate("Folders", "the folder %1 belongs to another user")
        .arg(QFile::decodeName(path.isEmpty() ? "/" : path));
}

Descriptor openFolder(const QString &folder, Making making, QString *problem)
{
    int error = 0;
    const auto open = [&error](int at, const char *name) {
        Descriptor opened(::openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC));
        error = opened.isOpen() ? 0 : errno;
        return opened;
    };
    // An absolute path is walked from the root; any other is walked from the working folder.
    Descriptor current = open(AT_FDCWD, folder.startsWith(QLatin1Char('/')) ? "/" : ".");
    QByteArray reached;
    for (const QByteArray &name : QFile::encodeName(folder).split('/')) {
        // Once an open has failed, the rest of the names are not tried, and error keeps the
        // failure for the check after the loop.
        if (error != 0)
            break;
        if (name.isEmpty() || name == ".")
            continue;
        Descriptor next = open(current.get(), name.constData());
        if (error == ENOENT && making == Making::Missing) {
            if (*problem = anotherUsersFolder(current.get(), reached); !problem->isEmpty())
                return {};
            // EEXIST is accepted because the folder may have been made between the failed open and
            // mkdirat; it is then opened again.
            if (::mkdirat(current.get(), name.constData(), 0700) != 0 && errno != EEXIST) {
                *problem = systemReason(errno);
                return {};
            }
            next = open(current.get(), name.constData());
        }
        reached += '/' + name;
        // The swap hands the previous folder's handle to next, which closes it at the end of the
        // iteration.
        current = std::move(next);
    }
    if (error == 0)
        return current;
    // Without Making::Missing, a missing folder or a file in its place leaves problem untouched.
    if (making == Making::Missing || (error != ENOENT && error != ENOTDIR))
        *problem = systemReason(error);
    return {};
}
