// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/progress_track.h"

#include <QPainter>
#include <QPainterPath>

// Paints a pill-shaped track and, over it, a fill as wide as the fraction, which is clamped to 0
// to 1 once, on construction. At 0 the track alone is drawn.
ProgressTrack::ProgressTrack(double fraction, int height, theme::Color fill, theme::Color track,
                             QWidget *parent)
    : QWidget(parent), m_fraction(qBound(0.0, fraction, 1.0)), m_fill(fill), m_track(track)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressTrack::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF bar = QRectF(rect());
    const qreal radius = bar.height() / 2;
    QPainterPath track;
    track.addRoundedRect(bar, radius, radius);
    painter.fillPath(track, theme::color(m_track));
    if (m_fraction > 0) {
        // A short fill cannot follow the track's round end: 2% of a 200 by 10 bar is 4 wide, too
        // narrow for a radius of 5, and its corners would stick out without the clip.
        painter.setClipPath(track);
        QPainterPath filled;
        filled.addRoundedRect(QRectF(0, 0, bar.width() * m_fraction, bar.height()), radius, radius);
        painter.fillPath(filled, theme::color(m_fill));
    }
}
