// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// With the C library's calls on the wide path, in binary mode (text mode would turn CR LF into
// LF and stop at Ctrl-Z), keeping the error number; the causes named as on Linux.
#include "platform/file_reading.h"

#include "platform/read_to_end.h"
#include "platform/windows_paths.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace {

struct FileCloser {
    int fd;
    ~FileCloser() { ::_close(fd); }
};

FileContents failed(FileContents::Failure failure, int error)
{
    return failed_read(failure, error, linux_reason);
}

// The error number Linux gives for the same cause, where Windows reports another.
int linux_error(const QString &path, int error)
{
    if (error == EACCES && is_directory(path))
        return EISDIR;
    if (error == ENOENT && passes_through_file(path))
        return ENOTDIR;
    return error;
}

} // namespace

FileContents read_whole_file(const QString &path)
{
    // Not inherited by child processes.
    const int fd = ::_wopen(wide_path(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0)
        return failed(FileContents::Failure::Open, linux_error(path, errno));
    const FileCloser closer{fd};
    struct _stat64 info;
    if (::_fstat64(fd, &info) != 0)
        return failed(FileContents::Failure::Open, errno);
    if (info.st_mode & _S_IFDIR)
        return failed(FileContents::Failure::Open, EISDIR);

    const bool regular = (info.st_mode & _S_IFMT) == _S_IFREG;
    return read_to_end(
        regular ? qsizetype(info.st_size) + 1 : 64 * 1024,
        [fd](char *buffer, qsizetype room) -> qsizetype {
            // _read takes at most INT_MAX bytes at a time.
            return ::_read(fd, buffer, unsigned(std::min<qsizetype>(room, 1 << 30)));
        },
        linux_reason);
}
