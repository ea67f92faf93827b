// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Groups of labels that a screen reader reads as one thing: a statistic's caption and value
// ("SCORE" over "35") make one item named "Score, 35". And named groups: the container that a
// screen reader announces when it takes the focus.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

/// `state` marked focusable, and focused while `widget` has the focus. Qt says both only of a
/// widget with a focus policy; a widget that takes the focus on arrival, outside the Tab chain,
/// or a link that keeps its label's policy, reports them through this.
QAccessible::State with_focus(QAccessible::State state, const QWidget *widget);

/// Makes `item`, a container of labels, one static text for assistive technology, named `name`
/// and without children: its labels are not read again on their own. Painting is not affected.
void make_accessible_item(QWidget *item, const QString &name);

/// Makes `line`, a label whose name the screen sets to what it announces, one that a screen reader
/// says by its name alone when it takes the focus, with no role word after it.
void make_spoken_line(QWidget *line);

/// Makes `group` a named group (a section) for assistive technology; its children stay in the
/// tree. Focused, it is read by its name, and by its description where it has one.
void make_accessible_group(QWidget *group, const QString &name, const QString &description = {});
