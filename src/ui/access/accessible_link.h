// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A link as assistive technology sees it: focusable, named by its label's text unless named
// otherwise, with a press action that activates it (Activatable), so a screen reader can follow
// it by the keyboard path or by its own action.
#pragma once

#include <QAccessibleWidget>

class AccessibleLink : public QAccessibleWidget {
  public:
    explicit AccessibleLink(QWidget *link);

    /// Focusable whatever its focus policy: the popup's link is no stop of the Tab chain, yet a
    /// screen reader may move to it and follow it by its press action.
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
};
