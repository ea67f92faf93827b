// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The close button of the popup's own title bar.
#pragma once

#include <QAbstractButton>

/// A square button with a white cross, darker under the pointer; no keyboard stop (Escape
/// closes the popup).
class CloseButton : public QAbstractButton {
  public:
    CloseButton(int side, QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *event) override;
};
