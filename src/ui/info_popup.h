// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The info popup's window: a fixed-size dialog window that reports the window manager's close
// request instead of closing by itself. Its keys are the keyboard path through its buttons and
// Escape for the close request; the main window routes them. On Wayland it draws its own title
// bar (PopupTitleBar).
#pragma once

#include <QList>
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

    /// The popup's keyboard stops, in reading order.
    const QList<QWidget *> &focus_chain() const { return m_focus_chain; }
    void set_focus_chain(QList<QWidget *> chain) { m_focus_chain = std::move(chain); }

  Q_SIGNALS:
    void close_requested();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    PopupTitleBar *m_title_bar = nullptr;
    QList<QWidget *> m_focus_chain;
};
