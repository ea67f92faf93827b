// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/prepared_pictures.h"

#include <QtGlobal>

namespace {

// Gives out a pixmap over pixels prepared in advance, provided the record belongs to the base64
// text asked for and its layout adds up; otherwise the caller gets nothing. The text is matched by
// address and length, so an equal text stored elsewhere does not match. Both checks run before an
// image is laid over the raw memory.
bool made_from(const PreparedPicture &picture, QByteArrayView b64_data)
{
    return picture.source && picture.source->size() == std::size_t(picture.source_size) &&
           b64_data.data() == picture.source->data() && b64_data.size() == picture.source_size;
}

bool whole(const PreparedPicture &picture)
{
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 ||
        quintptr(picture.pixels) % 16 != 0)
        return false;
    const int depth = QImage::toPixelFormat(picture.format).bitsPerPixel();
    // Rows may be padded, but to a multiple of 4 bytes: 3 pixels of 24 bits need (72 + 7) / 8 = 9
    // bytes, so 12 passes while 9 and 10 do not.
    return depth > 0 && picture.bytes_per_line >= (qsizetype(picture.width) * depth + 7) / 8 &&
           picture.bytes_per_line % 4 == 0 &&
           picture.byte_count == picture.bytes_per_line * picture.height;
}

} // namespace

std::optional<QPixmap> prepared_pixmap(const PreparedPicture &picture, QByteArrayView b64_data)
{
    if (!made_from(picture, b64_data) || !whole(picture))
        return std::nullopt;
    // A read-only image: the pixmap shares the rows where they lie, nothing is copied.
    QImage image(reinterpret_cast<const uchar *>(picture.pixels), picture.width, picture.height,
                 picture.bytes_per_line, picture.format);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    if (pixmap.isNull())
        return std::nullopt;
    return pixmap;
}
