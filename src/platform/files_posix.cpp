// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files.h"

#include "read_to_end.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

} // namespace

std::variant<QByteArray, FileReadFailure> read_whole_file(const QString &path)
{
    using Step = FileReadFailure::Step;
    const QByteArray native_path = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native_path.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return FileReadFailure{Step::Open, errno};
    // Built only after the open succeeded, so close never gets a negative descriptor. Returns that
    // carry errno copy it before the destructor runs close, which could overwrite it.
    const FileCloser closer{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return FileReadFailure{Step::Open, errno};
    // A read-only open of a directory succeeds, so it is caught before the first read and reported
    // as a failed open.
    if (S_ISDIR(info.st_mode))
        return FileReadFailure{Step::Open, EISDIR};

    // The extra byte keeps the buffer from starting empty when the size is 0, since doubling zero
    // gives no room.
    return read_to_end(S_ISREG(info.st_mode) ? qsizetype(info.st_size) + 1 : 64 * 1024,
                       [fd](char *buffer, qsizetype room) -> qsizetype {
                           ssize_t got;
                           // Retried here, so an interrupted read never reaches the loop as a
                           // failure.
                           do {
                               got = ::read(fd, buffer, static_cast<std::size_t>(room));
                           } while (got < 0 && errno == EINTR);
                           return got;
                       });
}

QString system_reason(int error)
{
    // The C locale's words, not strerror's in the user's language.
    const char *text = strerrordesc_np(error);
    // A number without a description keeps its digits: 9999 gives "error 9999".
    return text ? QString::fromLatin1(text) : QStringLiteral("error %1").arg(error);
}

QString write_failure_reason(const QString &, const QString &toolkit_reason)
{
    return toolkit_reason;
}
