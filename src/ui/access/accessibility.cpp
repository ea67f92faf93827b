// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A caption and its value shown as two labels would otherwise be read as two items, the caption
// out of context and the number without its meaning: the container of both stands in for them.
// Groups, spoken lines, links and dialogs likewise get the interface a screen reader reads best.
#include "access/accessibility.h"

#include "access/accessible_dialog.h"
#include "access/accessible_group.h"
#include "access/accessible_item.h"
#include "access/accessible_link.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// A property on the widget holds what it is; the widget classes stay as they are.
constexpr char KIND_PROPERTY[] = "accessibleKind";

enum class Kind { Item = 1, Group, SpokenLine, Link, Dialog };

void mark(QWidget *widget, Kind kind)
{
    widget->setProperty(KIND_PROPERTY, int(kind));
}

QAccessibleInterface *program_accessible(const QString &, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    switch (Kind(object->property(KIND_PROPERTY).toInt())) {
    case Kind::Item:
        return new AccessibleItem(widget);
    case Kind::Group:
        // A section, not a grouping (a panel on the bus): Orca 48 reads a focused panel's name
        // only when the focus comes from outside every other panel, so a screen arriving from
        // the last one's group was met with silence; a section it reads by its name, whatever
        // came before, and leaving one adds nothing.
        return new AccessibleGroup(widget);
    case Kind::SpokenLine:
        // A screen reader says a focused label's role after its name ("Wrong. label"), and the
        // next question waits behind every syllable of it. A client area (a "filler" to AT-SPI)
        // is a role whose name Orca leaves unsaid, so it reads the name alone.
        return new QAccessibleWidget(widget, QAccessible::Client);
    case Kind::Link:
        return new AccessibleLink(widget);
    case Kind::Dialog:
        return new AccessibleDialog(widget);
    }
    return nullptr;
}

// An interface made before the widget was marked, a plain label's, is dropped: the next one
// asked for comes from the factory.
void drop_interface_made_before(QWidget *widget)
{
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void install_accessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(program_accessible);
        return true;
    }();
}

QAccessible::State with_focus(QAccessible::State state, const QWidget *widget)
{
    state.focusable = true;
    state.focused = widget->hasFocus();
    return state;
}

void make_accessible_item(QWidget *item, const QString &name)
{
    // Marked before it is named: naming it may already create its interface.
    mark(item, Kind::Item);
    item->setAccessibleName(name);
}

void make_spoken_line(QWidget *line)
{
    mark(line, Kind::SpokenLine);
    // A label's first text already made its interface.
    drop_interface_made_before(line);
}

void make_accessible_group(QWidget *group, const QString &name, const QString &description)
{
    mark(group, Kind::Group);
    group->setAccessibleName(name);
    group->setAccessibleDescription(description);
}

void make_accessible_link(QWidget *link)
{
    mark(link, Kind::Link);
}

void make_accessible_dialog(QWidget *dialog)
{
    mark(dialog, Kind::Dialog);
}
