// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/content_area.h"

#include "screens/card_geometry.h"
#include "widgets/stack_layout.h"

#include <QBoxLayout>

// Builds one frame inside a layout whose margins alone set its room, so a screen placed in frame()
// need not add the window's margins itself.
ContentArea::ContentArea(QWidget *parent) : QWidget(parent)
{
    using namespace card_geometry;
    auto *outer = new QVBoxLayout(this);
    // An area 900 wide leaves the frame 900 - 2 * 30 = 840.
    outer->setContentsMargins(CONTENT_MARGIN_X, CONTENT_MARGIN_Y, CONTENT_MARGIN_X,
                              CONTENT_MARGIN_Y);
    outer->setSpacing(0);
    m_frame = new QWidget(this);
    m_frame->setObjectName(QStringLiteral("main_frame"));
    bare_stack(m_frame);
    outer->addWidget(m_frame);
}
