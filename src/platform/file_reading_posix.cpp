// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// With the system's calls, not QFile, to keep the error number: QFile words the reason in the
// user's language, in the middle of an English message.
#include "platform/file_reading.h"

#include "platform/read_to_end.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's description of an error number in English, as the C locale words it, whatever
// the user's language: every other word of a bank message is English, and the bank tool's
// output must read the same everywhere.
QString system_reason(int error)
{
    const char *text = strerrordesc_np(error);
    return text ? QString::fromLatin1(text) : QStringLiteral("error %1").arg(error);
}

struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

FileContents failed(FileContents::Failure failure, int error)
{
    return failed_read(failure, error, system_reason);
}

} // namespace

FileContents read_whole_file(const QString &path)
{
    const QByteArray native_path = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native_path.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return failed(FileContents::Failure::Open, errno);
    const FileCloser closer{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return failed(FileContents::Failure::Open, errno);
    if (S_ISDIR(info.st_mode))
        return failed(FileContents::Failure::Open, EISDIR);

    return read_to_end(
        S_ISREG(info.st_mode) ? qsizetype(info.st_size) + 1 : 64 * 1024,
        [fd](char *buffer, qsizetype room) -> qsizetype {
            ssize_t got;
            do {
                got = ::read(fd, buffer, static_cast<std::size_t>(room));
            } while (got < 0 && errno == EINTR);
            return got;
        },
        system_reason);
}
