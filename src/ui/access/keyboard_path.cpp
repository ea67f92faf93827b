// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_path.h"

#include "theme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// The property that marks a keyboard stop and holds its ring's corner radius.
constexpr char RING_RADIUS[] = "focusRingRadius";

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

QRect focus_ring_outline(const QWidget *control)
{
    const auto *slider = qobject_cast<const QSlider *>(control);
    if (!slider)
        return control->rect();
    // The option QSlider paints its knob from (its own initStyleOption is protected).
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = slider->orientation();
    option.maximum = slider->maximum();
    option.minimum = slider->minimum();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->orientation() == Qt::Horizontal
                            ? slider->invertedAppearance() != (option.direction == Qt::RightToLeft)
                            : !slider->invertedAppearance();
    option.direction = Qt::LeftToRight; // upsideDown holds it
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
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
    disconnect(m_knob_moves);
    m_target = nullptr;
    if (!now || now->window() != parentWidget() || !now->property(RING_RADIUS).isValid()) {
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
    const qreal radius = m_target->property(RING_RADIUS).toInt() + FOCUS_RING_GAP + half;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
}
