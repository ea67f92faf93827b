// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The info popup: a fixed-size dialog over the main window with one academy fact, the website
// link and two buttons. CONTINUE and OPEN WEBSITE (after opening the website) accept it; the
// window manager's close button, its own title bar's and Escape reject it; either way it is
// hidden and reports finished(), and its owner decides when it goes. Its keys are the keyboard
// path through its buttons and Escape. On Wayland it draws its own title bar (PopupTitleBar).
#pragma once

#include <QDialog>

class PopupTitleBar;

class InfoPopup : public QDialog {
    Q_OBJECT
  public:
    /// The popup showing `message`, centred over `owner` where it stands now. Not yet shown.
    InfoPopup(QWidget *owner, const QString &message);

    /// The popup's own title bar, or null where the window manager draws one.
    PopupTitleBar *title_bar() const { return m_title_bar; }

  protected:
    /// Minimised by the window manager: comes back at once, and the main window with it.
    void changeEvent(QEvent *event) override;

  private:
    static Qt::WindowFlags window_flags();

    PopupTitleBar *m_title_bar = nullptr;
};
