// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/pictures.h"

#include "platform/memory_pages.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cstddef>

namespace {

// PNG, the only format the program passes, recognised from its signature.
bool is_png(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n"));
}

// An image of `size` and `format` to decode into, or a null image, and the reader allocates as
// usual. A new page of memory costs a page fault at its first touch, which on a virtual machine
// can cost 10 us or more: the logo's 1.7 MB of pixels were 410 of them, more than its decoding
// took. Pixels of 1 to 2 MiB are therefore placed in a region of one aligned 2 MiB page that the
// kernel is asked to back with a single transparent huge page: one fault. Where the kernel
// declines, the region is backed by small pages like any other memory; where the system has
// no such pages, the reader allocates as usual.
QImage room_for_pixels(QSize size, QImage::Format format)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const qsizetype bytes_per_line =
        ((qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) >> 5) << 2;
    const qsizetype bytes = bytes_per_line * size.height();
    if (bytes < qsizetype(HUGE_PAGE_SIZE / 2) || bytes > qsizetype(HUGE_PAGE_SIZE))
        return {};
    void *page = allocate_huge_page();
    if (!page)
        return {};
    return QImage(
        static_cast<uchar *>(page), size.width(), size.height(), bytes_per_line, format,
        [](void *pixels) { release_huge_page(pixels); }, page);
}

} // namespace

std::optional<QImage> decode_picture(QByteArrayView b64_data)
{
    auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromRawData(b64_data.data(), b64_data.size()),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    QBuffer buffer(&decoded.decoded);
    QImageReader reader(&buffer);
    if (is_png(decoded.decoded)) {
        // Left to recognise the format itself, the reader loads every image-format plugin
        // (and the libraries behind them) to ask each whether it reads the data, before it
        // tries its own PNG decoder: that is most of the cost of the first picture.
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
    QImage image = room_for_pixels(reader.size(), reader.imageFormat());
    if (!reader.read(&image) || image.isNull()) // decodes into `image` when it has the room
        return std::nullopt;
    return image;
}

QImage scale_picture(const QImage &picture, QSize pixel_size)
{
    if (pixel_size.isEmpty())
        return {};
    return picture.scaled(pixel_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
