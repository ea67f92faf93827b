// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/stack_layout.h"

#include <QBoxLayout>

// Puts a widget into a stack with fixed gaps, wrapping it in a row of its own when it needs side
// margins. Gaps of neighbours add up: 8 below one and 4 above the next make 12.
void add_spaced(QBoxLayout *stack, QWidget *widget, Spacing spacing, Qt::Alignment alignment)
{
    if (spacing.above > 0)
        stack->addSpacing(spacing.above);
    if (spacing.left > 0 || spacing.right > 0) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(spacing.left, 0, spacing.right, 0);
        row->setSpacing(0);
        row->addWidget(widget, 0, alignment);
        stack->addLayout(row);
    } else {
        stack->addWidget(widget, 0, alignment);
    }
    if (spacing.below > 0)
        stack->addSpacing(spacing.below);
}

QVBoxLayout *bare_stack(QWidget *parent)
{
    auto *stack = new QVBoxLayout(parent);
    stack->setContentsMargins(0, 0, 0, 0);
    // Otherwise the style's default spacing would be added to the gaps given for each element.
    stack->setSpacing(0);
    return stack;
}
