// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// With the system's calls, not QFile, to keep the error number: QFile words the reason in the
// user's language, in the middle of an English message.
#include "platform/file_reading.h"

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
    FileContents contents;
    contents.failure = failure;
    contents.reason = system_reason(error);
    return contents;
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

    // One read fills a regular file's buffer; the spare byte lets the end show without growing.
    FileContents contents;
    QByteArray &bytes = contents.bytes;
    bytes = QByteArray(S_ISREG(info.st_mode) ? qsizetype(info.st_size) + 1 : 64 * 1024,
                       Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got =
            ::read(fd, bytes.data() + size, static_cast<std::size_t>(bytes.size() - size));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failed(FileContents::Failure::Read, errno);
        }
        if (got == 0)
            break;
        size += got;
    }
    bytes.truncate(size);
    return contents;
}
