// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The info popup: a fixed-size dialog window over the main window with one academy fact, the
// website link and two buttons. Every way of leaving it (CONTINUE, OPEN WEBSITE after opening
// the website, the window manager's close button, Escape) is one close request; the owner
// decides when it goes. Its keys are the keyboard path through its buttons and Escape. On
// Wayland it draws its own title bar (PopupTitleBar).
#pragma once

#include <QStringList>
#include <QWidget>

class PopupTitleBar;

class InfoPopup : public QWidget {
    Q_OBJECT
  public:
    /// The popup showing `message`, centred over `owner` where it stands now. Not yet shown.
    InfoPopup(QWidget *owner, const QString &message);

    /// The popup's own title bar, or null where the window manager draws one.
    PopupTitleBar *title_bar() const { return m_title_bar; }

  Q_SIGNALS:
    void close_requested();

  protected:
    void closeEvent(QCloseEvent *event) override;
    /// Escape is a close request, as in a dialog.
    void keyPressEvent(QKeyEvent *event) override;

  private:
    PopupTitleBar *m_title_bar = nullptr;
};
