// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Labels that show outside text as it is, in the theme's fonts, and the logo.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>

/// A label showing `text` literally (no markup), in the given font and colour.
QLabel *make_label(const QString &text, int pixel_size, bool bold, const QColor &color,
                   QWidget *parent = nullptr);

/// The academy logo drawn as `picture`, named for screen readers.
QLabel *make_logo(const QPixmap &picture, QWidget *parent);

/// Sets a label's text colour.
void set_text_color(QWidget *widget, const QColor &color);

/// `text` with every '&' doubled, so a button shows it instead of taking a shortcut.
QString literal_button_text(const QString &text);
