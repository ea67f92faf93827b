// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Stacking a screen's elements with the spacings the design gives round each.
#pragma once

#include <Qt>

class QBoxLayout;
class QVBoxLayout;
class QWidget;

/// A spacing around one element of a stack, outside the element.
struct Spacing {
    int above = 0;
    int below = 0;
    int left = 0;
    int right = 0;
};

/// Adds `widget` to a vertical `stack` with `spacing` around it: stretched across the stack's
/// width less the side spacing, or placed as `alignment` says (Qt::AlignHCenter to centre it).
void add_spaced(QBoxLayout *stack, QWidget *widget, Spacing spacing, Qt::Alignment alignment = {});

/// A vertical stack in `parent` without margins or spacing.
QVBoxLayout *bare_stack(QWidget *parent);
