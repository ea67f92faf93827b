// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/logo_pictures.h"

#include "startup/pictures.h"
#include "startup/prepared_pictures.h"

#include <QGuiApplication>
#include <QImage>

namespace {

qreal screen_ratio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// `picture` drawn at exactly `size`, both sides forced; nothing when that fails.
std::optional<QPixmap> draw_at(const QImage &picture, QSize size)
{
    if (size.isEmpty())
        return std::nullopt;
    // Drawn from the full picture at the screen's density, so it stays crisp when scaled up.
    const qreal ratio = screen_ratio();
    QPixmap pixmap = QPixmap::fromImage(scale_picture(picture, size * ratio));
    if (pixmap.isNull())
        return std::nullopt;
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

LogoPictures draw_logos(QByteArrayView b64_data)
{
    // The pixels the build prepared from this very picture where they fit the screen's density,
    // else the picture decoded once and drawn at each size (decoding it once gives the same
    // pictures as three calls of decode_image).
    bool decoded = false;
    std::optional<QImage> picture;
    const auto at = [&](const PreparedPicture &prepared, QSize size) -> std::optional<QPixmap> {
        const qreal ratio = screen_ratio();
        if (QSize(prepared.width, prepared.height) == size * ratio) {
            if (std::optional<QPixmap> pixmap = prepared_pixmap(prepared, b64_data)) {
                pixmap->setDevicePixelRatio(ratio);
                return pixmap;
            }
        }
        if (!decoded) {
            decoded = true;
            picture = decode_picture(b64_data);
        }
        return picture ? draw_at(*picture, size) : std::nullopt;
    };
    LogoPictures logos;
    logos.large = at(PREPARED_LOGO_LARGE, LOGO_LARGE_SIZE);
    logos.medium = at(PREPARED_LOGO_MEDIUM, LOGO_MEDIUM_SIZE);
    logos.small = at(PREPARED_LOGO_SMALL, LOGO_SMALL_SIZE);
    return logos;
}

std::optional<QPixmap> decode_image(QByteArrayView b64_data, QSize size)
{
    const std::optional<QImage> picture = decode_picture(b64_data);
    if (!picture)
        return std::nullopt;
    return draw_at(*picture, size);
}
