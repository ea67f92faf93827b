// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A label that works as a link: the pointer, the left button, Space and Enter.
#pragma once

#include "access/activatable.h"

#include <QLabel>

/// A plain-text label that asks for a hand pointer and reports presses of the left button.
/// Screen readers see it as a link whose press action reports the same.
class LinkLabel : public QLabel, public Activatable {
    Q_OBJECT
  public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    /// What a screen reader's press action does: the same as a click.
    void activate() override;

  Q_SIGNALS:
    void activated();

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    /// Space and Enter follow the focused link, as a click does.
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
