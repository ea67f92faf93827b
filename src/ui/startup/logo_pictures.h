// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The logo at the three sizes the screens show it, and any built-in picture drawn at a size.
#pragma once

#include <QByteArrayView>
#include <QPixmap>
#include <QSize>

#include <optional>

/// The academy logo at the sizes the screens show it; each empty when the picture fails.
struct LogoPictures {
    std::optional<QPixmap> large;  // the welcome screen's
    std::optional<QPixmap> medium; // the results screen's
    std::optional<QPixmap> small;  // the question screen's header's
};

/// The logo from base64 `b64_data` at its three sizes, from the pixels the build prepared
/// where they fit the screen's density.
LogoPictures draw_logos(QByteArrayView b64_data);

/// Decodes base64 `b64_data` holding an image file into a picture drawn at exactly `size`
/// (both sides forced). Returns nothing when any step fails; reports nothing.
std::optional<QPixmap> decode_image(QByteArrayView b64_data, QSize size);
