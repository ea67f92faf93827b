// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A caption and its value shown as two labels would otherwise be read as two items, the caption
// out of context and the number without its meaning. The container of both stands in for them.
#include "accessible_item.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Mark the containers that read as one item, and those that read as a named group; a property
// keeps the widget classes unchanged.
constexpr char ITEM_PROPERTY[] = "accessibleItem";
constexpr char GROUP_PROPERTY[] = "accessibleGroup";
constexpr char SPOKEN_LINE_PROPERTY[] = "accessibleSpokenLine";

class AccessibleItem : public QAccessibleWidget {
  public:
    explicit AccessibleItem(QWidget *item) : QAccessibleWidget(item, QAccessible::StaticText) {}

    // The labels inside are covered by the name: none is listed on its own.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

// A group takes the focus on arrival without being a stop of the Tab chain (its focus policy
// is NoFocus).
class AccessibleGroup : public QAccessibleWidget {
  public:
    explicit AccessibleGroup(QWidget *group) : QAccessibleWidget(group, QAccessible::Section) {}

    QAccessible::State state() const override
    {
        return with_focus(QAccessibleWidget::state(), widget());
    }
};

QAccessibleInterface *accessible_item(const QString &, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    if (object->property(ITEM_PROPERTY).toBool())
        return new AccessibleItem(static_cast<QWidget *>(object));
    // A section, not a grouping (a panel on the bus): Orca 48 reads a focused panel's name only
    // when the focus comes from outside every other panel, so a screen arriving from the last
    // one's group was met with silence; a section it reads by its name, whatever came before,
    // and leaving one adds nothing.
    if (object->property(GROUP_PROPERTY).toBool())
        return new AccessibleGroup(static_cast<QWidget *>(object));
    // A screen reader says a focused label's role after its name ("Wrong. label"), and the
    // next question waits behind every syllable of it. A client area (a "filler" to AT-SPI) is
    // a role whose name Orca leaves unsaid, so it reads the name alone.
    if (object->property(SPOKEN_LINE_PROPERTY).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Client);
    return nullptr;
}

void install_factory()
{
    [[maybe_unused]] static const bool factory_installed = [] {
        QAccessible::installFactory(accessible_item);
        return true;
    }();
}

} // namespace

QAccessible::State with_focus(QAccessible::State state, const QWidget *widget)
{
    state.focusable = true;
    state.focused = widget->hasFocus();
    return state;
}

void make_accessible_item(QWidget *item, const QString &name)
{
    install_factory();
    // Marked before it is named: naming it may already create its interface.
    item->setProperty(ITEM_PROPERTY, true);
    item->setAccessibleName(name);
}

void make_spoken_line(QWidget *line)
{
    install_factory();
    line->setProperty(SPOKEN_LINE_PROPERTY, true);
    // A label's first text already made its interface, a plain label's; dropped, the next one
    // asked for comes from the factory.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(line))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void make_accessible_group(QWidget *group, const QString &name, const QString &description)
{
    install_factory();
    group->setProperty(GROUP_PROPERTY, true);
    group->setAccessibleName(name);
    group->setAccessibleDescription(description);
}
