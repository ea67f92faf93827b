// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The info popup's own title bar on Wayland: the title and a close button, nothing else. The
// bar Qt draws itself where the compositor draws no frames has maximise and minimise buttons on
// every window, and maximising a window of fixed size makes some compositors end the program;
// a compositor that draws frames may offer minimise, which hides the modal popup. Qt 6.4 and
// 6.8 alike, under weston 10 and 14, mutter 43 and 48, KWin 5.27 and 6.3.
#pragma once

#include <QWidget>

class PopupTitleBar : public QWidget {
    Q_OBJECT
  public:
    static constexpr int HEIGHT = 32;

    explicit PopupTitleBar(QWidget *parent);

    /// True where the popup draws this bar instead of getting one from the window system.
    static bool wanted();

  Q_SIGNALS:
    void close_clicked();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
