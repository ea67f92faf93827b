// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The ring that marks the focused keyboard stop (access/keyboard_path.h) of a window.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

/// A ring in theme::FOCUS_RING along the outline of the keyboard stop of its window that has
/// the focus. Painted over the window, outside the outline, so the control itself, its label
/// included, is drawn exactly as without it.
class FocusRing : public QWidget {
    Q_OBJECT
  public:
    explicit FocusRing(QWidget *window);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    void follow(QWidget *now);
    void place();

    QPointer<QWidget> m_target;
    QMetaObject::Connection m_knob_moves;
};
