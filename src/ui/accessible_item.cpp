// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A caption and its value shown as two labels would otherwise be read as two items, the caption
// out of context and the number without its meaning. The container of both stands in for them.
#include "accessible_item.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Marks the containers that read as one item; a property keeps the widget classes unchanged.
constexpr char ITEM_PROPERTY[] = "accessibleItem";

class AccessibleItem : public QAccessibleWidget {
  public:
    explicit AccessibleItem(QWidget *item) : QAccessibleWidget(item, QAccessible::StaticText) {}

    // The labels inside are covered by the name: none is listed on its own.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface *accessible_item(const QString &, QObject *object)
{
    if (!object->isWidgetType() || !object->property(ITEM_PROPERTY).toBool())
        return nullptr;
    return new AccessibleItem(static_cast<QWidget *>(object));
}

} // namespace

void make_accessible_item(QWidget *item, const QString &name)
{
    [[maybe_unused]] static const bool factory_installed = [] {
        QAccessible::installFactory(accessible_item);
        return true;
    }();
    // Marked before it is named: naming it may already create its interface.
    item->setProperty(ITEM_PROPERTY, true);
    item->setAccessibleName(name);
}
