// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/step_slider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

// Moves the knob to a pressed spot on the track before the base class handles the press. Presses
// on the knob itself, or with another button, go straight to the base class.
StepSlider::StepSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

void StepSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        if (!handle.contains(event->position().toPoint())) {
            const QRect groove =
                style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
            // The knob's left edge travels the groove less the knob's width. With a groove of 200
            // and a knob of 24, a press at 100 gives x = 88 of 176, which is step 2 in a range of
            // 0 to 4.
            const int span = groove.width() - handle.width();
            const int x = event->position().toPoint().x() - groove.x() - handle.width() / 2;
            setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), x, qMax(1, span)));
        }
    }
    // The base class then starts a drag when the knob is under the pointer.
    QSlider::mousePressEvent(event);
}
