// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program's widgets are to assistive technology beyond what Qt says of their classes.
// A widget is marked with what it is (an item of labels read as one, a named group, a spoken
// line, a link, a dialog); one factory, installed by install_accessibility(), gives each marked
// widget its interface. It knows no widget class of the program: the marks say it all.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

/// Installs the factory of the marked widgets' interfaces, once however often it is called.
/// Call it before the first marked widget is made.
void install_accessibility();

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

/// Makes `link`, a label that is also an Activatable, a focusable link whose press action
/// activates it. Mark it before its text is set.
void make_accessible_link(QWidget *link);

/// Makes `dialog` a dialog that is read by its title as it takes the focus, modal while it is.
void make_accessible_dialog(QWidget *dialog);
