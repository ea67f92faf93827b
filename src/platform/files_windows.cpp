// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files.h"

#include "read_to_end.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace {

struct FileCloser {
    int fd;
    ~FileCloser() { ::_close(fd); }
};

std::wstring wide_path(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

bool is_directory(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Whether a folder of `path` is a file: Windows calls that path missing (ENOENT), Linux a path
// through a file (ENOTDIR).
bool passes_through_file(const QString &path)
{
    QString folder = QDir::cleanPath(QDir::fromNativeSeparators(path));
    for (qsizetype slash = folder.lastIndexOf(u'/'); slash > 0; slash = folder.lastIndexOf(u'/')) {
        folder.truncate(slash);
        const DWORD attributes = GetFileAttributesW(wide_path(folder).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES)
            return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    return false;
}

// The error number Linux gives for the same cause, where Windows reports another.
int linux_error(const QString &path, int error)
{
    if (error == EACCES && is_directory(wide_path(path)))
        return EISDIR;
    if (error == ENOENT && passes_through_file(path))
        return ENOTDIR;
    return error;
}

} // namespace

std::variant<QByteArray, FileReadFailure> read_whole_file(const QString &path)
{
    using Step = FileReadFailure::Step;
    const std::wstring native_path = wide_path(path);
    // Binary mode, or the C library turns CR LF into LF; not inherited by child processes.
    const int fd = ::_wopen(native_path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0)
        return FileReadFailure{Step::Open, linux_error(path, errno)};
    const FileCloser closer{fd};
    struct _stat64 info;
    if (::_fstat64(fd, &info) != 0)
        return FileReadFailure{Step::Open, errno};
    if (info.st_mode & _S_IFDIR)
        return FileReadFailure{Step::Open, EISDIR};

    const bool regular = (info.st_mode & _S_IFMT) == _S_IFREG;
    return read_to_end(
        regular ? qsizetype(info.st_size) + 1 : 64 * 1024,
        [fd](char *buffer, qsizetype room) -> qsizetype {
            // _read takes at most INT_MAX bytes at a time.
            return ::_read(fd, buffer, static_cast<unsigned>(std::min<qsizetype>(room, 1 << 30)));
        });
}

QString system_reason(int error)
{
    // The words a Linux C library uses for the causes a bank file meets, so that a message reads
    // the same on both platforms; Windows' C library words some of them otherwise.
    switch (error) {
    case ENOENT:
        return QStringLiteral("No such file or directory");
    case ENOTDIR:
        return QStringLiteral("Not a directory");
    case EISDIR:
        return QStringLiteral("Is a directory");
    case EACCES:
        return QStringLiteral("Permission denied");
    case ENAMETOOLONG:
        return QStringLiteral("File name too long");
    case EINVAL:
        return QStringLiteral("Invalid argument");
    case EIO:
        return QStringLiteral("Input/output error");
    case EMFILE:
        return QStringLiteral("Too many open files");
    case ENOMEM:
        return QStringLiteral("Cannot allocate memory");
    default:
        break;
    }
    const char *text = std::strerror(error);
    return text ? QString::fromLatin1(text) : QStringLiteral("error %1").arg(error);
}

QString write_failure_reason(const QString &path, const QString &toolkit_reason)
{
    if (passes_through_file(path))
        return system_reason(ENOTDIR);
    if (is_directory(wide_path(path)))
        return system_reason(EISDIR);
    const QString folder = QFileInfo(QDir::fromNativeSeparators(path)).absolutePath();
    if (!is_directory(wide_path(folder)))
        return system_reason(ENOENT);
    return toolkit_reason;
}
