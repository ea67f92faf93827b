// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_widget.h"

#include "card_geometry.h"

#include <QBoxLayout>

QVBoxLayout *bare_stack(QWidget *parent)
{
    auto *stack = new QVBoxLayout(parent);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    return stack;
}

ContentArea::ContentArea(QWidget *parent) : QWidget(parent)
{
    using namespace card_geometry;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(CONTENT_MARGIN_X, CONTENT_MARGIN_Y, CONTENT_MARGIN_X,
                              CONTENT_MARGIN_Y);
    outer->setSpacing(0);
    m_frame = new QWidget(this);
    m_frame->setObjectName(QStringLiteral("main_frame"));
    bare_stack(m_frame);
    outer->addWidget(m_frame);
}

ScreenWidget::ScreenWidget(QWidget *frame) : QWidget(frame), m_stack(bare_stack(this))
{
    frame->layout()->addWidget(this);
}
