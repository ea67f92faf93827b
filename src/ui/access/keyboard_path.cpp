// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_path.h"

#include "theme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

// The property that marks a keyboard stop and holds its ring's corner radius.
constexpr char RING_RADIUS[] = "focusRingRadius";
constexpr int RING_GAP = 2;   // between the control and the ring
constexpr int RING_WIDTH = 3; // the ring's stroke

} // namespace

void make_keyboard_stop(QWidget *control, int radius)
{
    // Tab focus only, so a click never focuses the control and shows no ring.
    control->setFocusPolicy(Qt::TabFocus);
    control->setProperty(RING_RADIUS, radius);
}

void set_reading_order(const QList<QWidget *> &stops)
{
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void focus_on_arrival(QWidget *target)
{
    // Its focus policy stays NoFocus: Tab passes it by, wrapping from the last control to the
    // first. Its accessible interface still reports it focusable.
    //
    // Queued behind the showing of the new widgets, which a layout schedules the same way: a
    // widget not yet shown would be announced as nothing.
    QMetaObject::invokeMethod(
        target, [target] { target->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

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
    if (m_target)
        m_target->removeEventFilter(this);
    parentWidget()->removeEventFilter(this);
    m_target = nullptr;
    if (!now || now->window() != parentWidget() || !now->property(RING_RADIUS).isValid()) {
        hide();
        return;
    }
    m_target = now;
    // The control or the window moving or resizing takes the ring along.
    m_target->installEventFilter(this);
    parentWidget()->installEventFilter(this);
    place();
    show();
    raise();
}

void FocusRing::place()
{
    const int margin = RING_GAP + RING_WIDTH;
    setGeometry(QRect(m_target->mapTo(parentWidget(), QPoint(0, 0)), m_target->size())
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
    painter.setPen(QPen(theme::TEAL_DARK, RING_WIDTH));
    painter.setBrush(Qt::NoBrush);
    const qreal half = RING_WIDTH / 2.0;
    const qreal radius = m_target->property(RING_RADIUS).toInt() + RING_GAP + half;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
}
