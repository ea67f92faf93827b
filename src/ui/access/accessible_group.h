// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A named group, a section to assistive technology, that takes the focus on arrival without
// being a stop of the Tab chain (its focus policy is NoFocus).
#pragma once

#include <QAccessibleWidget>

class AccessibleGroup : public QAccessibleWidget {
  public:
    explicit AccessibleGroup(QWidget *group);

    QAccessible::State state() const override;
};
