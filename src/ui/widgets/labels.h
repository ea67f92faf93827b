// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Labels that show outside text as it is, in the theme's fonts, and the logo.
#pragma once

#include "widgets/theme.h"

#include <QLabel>
#include <QPixmap>
#include <QString>

/// A label showing `text` literally (no markup), in the given font and palette colour.
QLabel *make_label(const QString &text, int pixel_size, bool bold, theme::Color color,
                   QWidget *parent = nullptr);

/// The academy logo drawn as `picture`, named for screen readers.
QLabel *make_logo(const QPixmap &picture, QWidget *parent);

/// `text` with every '&' doubled, so a button shows it instead of taking a shortcut.
QString literal_button_text(const QString &text);
