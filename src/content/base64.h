// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Lenient base64 decoding of the embedded bank text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/// Decodes standard base64 leniently: bytes outside the alphabet (line breaks, spaces) are
/// skipped, an "=" before the second data character of a quad is skipped, and the fill that
/// completes a quad ends the data. Throws BankError, prefixed with `origin`, when the data
/// characters and the fill do not fit together.
QByteArray decode_base64(QByteArrayView text, const QString &origin);
