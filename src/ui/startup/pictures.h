// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding and scaling the program's pictures: one code for the window at run time and for the
// build step that prepares their pixels in advance, so both give the same pixels.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <optional>

/// The sizes the screens show the logo at.
constexpr QSize LOGO_LARGE_SIZE{340, 105};
constexpr QSize LOGO_MEDIUM_SIZE{240, 74};
constexpr QSize LOGO_SMALL_SIZE{180, 56};

/// The picture that standard base64 `b64_data` encodes, as the image reader decodes it, or
/// nothing when the text or the picture cannot be decoded.
std::optional<QImage> decode_picture(QByteArrayView b64_data);

/// `picture` scaled smoothly to exactly `pixel_size`, both sides forced; a null image when
/// that fails.
QImage scale_picture(const QImage &picture, QSize pixel_size);
