// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_path.h"

#include "theme.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

// The property that marks a keyboard stop and holds its ring's corner radius.
constexpr char RING_RADIUS[] = "focusRingRadius";
constexpr int RING_GAP = 2;   // between the control and the ring
constexpr int RING_WIDTH = 3; // the ring's stroke

bool is_activation(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
           event.key() == Qt::Key_Enter;
}

} // namespace

void make_keyboard_stop(QWidget *control, int radius)
{
    // Tab focus only: the window consumes Tab itself, so this policy just keeps clicks from
    // focusing the control and tells assistive technology that it can take the focus. A label
    // (the link) keeps its own policy: any other draws its text a pixel higher here, and its
    // accessible interface says that it takes the focus.
    if (!qobject_cast<QLabel *>(control))
        control->setFocusPolicy(Qt::TabFocus);
    control->setProperty(RING_RADIUS, radius);
}

void focus_on_arrival(QWidget *target)
{
    target->setFocusPolicy(Qt::TabFocus);
    // Queued behind the showing of the new widgets, which a layout schedules the same way: a
    // widget not yet shown would be announced as nothing.
    QMetaObject::invokeMethod(
        target, [target] { target->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

bool step_focus(const QList<QWidget *> &chain, const QKeyEvent &event)
{
    const bool back = event.key() == Qt::Key_Backtab ||
                      (event.key() == Qt::Key_Tab && (event.modifiers() & Qt::ShiftModifier));
    if (!back && event.key() != Qt::Key_Tab)
        return false;
    QList<QWidget *> stops;
    for (QWidget *control : chain) {
        if (control && control->isEnabled() && control->isVisible())
            stops.append(control);
    }
    if (stops.isEmpty())
        return true;
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    qsizetype next;
    if (at < 0)
        next = back ? stops.size() - 1 : 0;
    else
        next = (at + (back ? stops.size() - 1 : 1)) % stops.size();
    stops[next]->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

bool operate(QWidget *control, const QKeyEvent &event)
{
    if (!control || !control->isEnabled())
        return false;
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (!is_activation(event))
            return false;
        button->click();
        return true;
    }
    if (auto *link = qobject_cast<LinkLabel *>(control)) {
        if (!is_activation(event))
            return false;
        Q_EMIT link->activated();
        return true;
    }
    if (auto *slider = qobject_cast<QAbstractSlider *>(control)) {
        switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Down:
            slider->setValue(slider->value() - slider->singleStep());
            return true;
        case Qt::Key_Right:
        case Qt::Key_Up:
            slider->setValue(slider->value() + slider->singleStep());
            return true;
        case Qt::Key_Home:
            slider->setValue(slider->minimum());
            return true;
        case Qt::Key_End:
            slider->setValue(slider->maximum());
            return true;
        default:
            return false;
        }
    }
    return false;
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
