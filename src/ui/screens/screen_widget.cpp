// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/screen_widget.h"

#include "widgets/stack_layout.h"

#include <QBoxLayout>
#include <QLayout>

// Puts the new screen into the frame's layout, which must exist before the screen is constructed.
ScreenWidget::ScreenWidget(QWidget *frame) : QWidget(frame), m_stack(bare_stack(this))
{
    frame->layout()->addWidget(this);
}
