// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard path through a screen or the popup: Tab and Shift+Tab move the focus along the
// controls in reading order, Space and Enter press the focused button or link, and the arrow
// keys, Home and End move the focused slider. Screens put the focus on a widget a screen reader
// reads on arrival (a heading group, the question's group, the popup), never on a control, so a
// hasty key presses nothing. A ring shows the focused control; only keys ever focus a control,
// so a mouse user never sees it.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

/// Makes `control` a stop of the keyboard path: it takes the focus from the path (never from a
/// click), and wears the focus ring with corners of `radius` while it has it.
void make_keyboard_stop(QWidget *control, int radius);

/// Gives `target` the focus once the screen or window built around it is on show: where a
/// screen reader starts reading. The target takes no focus from a click.
void focus_on_arrival(QWidget *target);

/// Tab or Shift+Tab: moves the focus to the next or previous control of `chain` after the
/// focused one, wrapping round; from outside the chain to its first or last control.
/// Returns false, doing nothing, for any other key.
bool step_focus(const QList<QWidget *> &chain, const QKeyEvent &event);

/// Space or Enter presses `control` when it is a button or a link; Left/Down and Right/Up move
/// a slider one step, Home and End to its ends. Returns false, doing nothing, otherwise.
bool operate(QWidget *control, const QKeyEvent &event);

/// A ring in the palette's dark teal around the keyboard stop of its window that has the focus.
/// Painted over the window, so the control itself is drawn exactly as without it.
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
};
