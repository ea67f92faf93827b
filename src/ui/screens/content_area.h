// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's content area: its margins round the frame that holds the screen on show.
#pragma once

#include <QWidget>

/// The content area: the window's margins round a frame ("main_frame") that holds the screen
/// on show. The window's central widget, or a window of its own where a screen is drawn alone.
class ContentArea : public QWidget {
    Q_OBJECT
  public:
    explicit ContentArea(QWidget *parent = nullptr);

    /// Where the screens go: a screen built with it as its parent takes its place there.
    QWidget *frame() const { return m_frame; }

  private:
    QWidget *m_frame;
};
