// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Tooltips that show a long text whole, in lines of a readable width.
#pragma once

#include <QFont>
#include <QString>

/// The widest line of a tooltip, in pixels: a long text wraps there.
inline constexpr int TOOLTIP_LINE_WIDTH = 480;

/// `text` as a tooltip shows it whole and literally: broken into lines of at most `width`
/// pixels in `font`, at word boundaries where it can be, and marked up so that no character of
/// it is taken for markup and each line stays as broken.
QString wrapped_tooltip(const QString &text, const QFont &font, int width = TOOLTIP_LINE_WIDTH);
