// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/keyboard_path.h"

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

std::optional<int> keyboard_stop_radius(const QWidget *widget)
{
    const QVariant radius = widget->property(RING_RADIUS);
    if (!radius.isValid())
        return std::nullopt;
    return radius.toInt();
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
