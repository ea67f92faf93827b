// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A dialog as assistive technology sees it: taking the focus itself, it is read by its title
// and then the texts inside it; modal while it is.
#pragma once

#include <QAccessibleWidget>

class AccessibleDialog : public QAccessibleWidget {
  public:
    explicit AccessibleDialog(QWidget *dialog);

    QAccessible::State state() const override;
};
