// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The info popup's window: a fixed-size dialog window that reports the window manager's close
// request instead of closing by itself, and binds no keys. On Wayland it draws its own title
// bar (PopupTitleBar).
#pragma once

#include <QStringList>
#include <QWidget>

class PopupTitleBar;

/// The five academy facts shown in turn, one per popup.
extern const QStringList POPUP_MESSAGES;

class InfoPopup : public QWidget {
    Q_OBJECT
  public:
    explicit InfoPopup(QWidget *owner);

    /// The popup's own title bar, or null where the window manager draws one.
    PopupTitleBar *title_bar() const { return m_title_bar; }

  Q_SIGNALS:
    void close_requested();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    PopupTitleBar *m_title_bar = nullptr;
};
