// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/focus_ring.h"

#include "access/keyboard_path.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QSlider>

// Keeps one ring widget for a window and moves it to whichever keyboard stop has the focus. The
// application's focus changes drive follow(), which shifts the event filters to the new target;
// those filters and a slider's value changes then call place(). The target is a guarded pointer
// that turns null when the control is deleted, so later events and paints test it first.
FocusRing::FocusRing(QWidget *window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusRing::follow(QWidget *now)
{
    // The old target is let go before the new one is judged, so a control that lost the focus no
    // longer moves the ring.
    if (m_target)
        m_target->removeEventFilter(this);
    parentWidget()->removeEventFilter(this);
    disconnect(m_knob_moves);
    m_target = nullptr;
    // Focus in another window, or on a control without a stop radius, leaves no target. mapTo() in
    // place() relies on this, as it needs the window to be an ancestor of the target.
    if (!now || now->window() != parentWidget() || !keyboard_stop_radius(now)) {
        hide();
        return;
    }
    m_target = now;
    // The control or the window moving or resizing takes the ring along.
    m_target->installEventFilter(this);
    parentWidget()->installEventFilter(this);
    // A slider's knob moving takes it along too.
    if (auto *slider = qobject_cast<QSlider *>(now))
        m_knob_moves = connect(slider, &QSlider::valueChanged, this, &FocusRing::place);
    place();
    show();
    raise();
}

void FocusRing::place()
{
    const int margin = FOCUS_RING_GAP + FOCUS_RING_WIDTH;
    setGeometry(focus_ring_outline(m_target)
                    .translated(m_target->mapTo(parentWidget(), QPoint(0, 0)))
                    .adjusted(-margin, -margin, margin, margin));
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (m_target && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                     event->type() == QEvent::LayoutRequest))
        place();
    else if (watched == m_target && event->type() == QEvent::Hide)
        hide();
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    if (!m_target)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::color(theme::FOCUS_RING), FOCUS_RING_WIDTH));
    painter.setBrush(Qt::NoBrush);
    const qreal half = FOCUS_RING_WIDTH / 2.0;
    // The pen is centred on its path. With a gap of 2 and a width of 3, the widget reaches 5
    // beyond the outline and the path runs 3.5 beyond it, so the radius grows by 3.5 too.
    const qreal radius = *keyboard_stop_radius(m_target) + FOCUS_RING_GAP + half;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
}
