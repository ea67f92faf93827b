// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The info popup's window: a fixed-size dialog window that reports the window manager's close
// request instead of closing by itself, and binds no keys.
#pragma once

#include <QStringList>
#include <QWidget>

/// The five academy facts shown in turn, one per popup.
extern const QStringList POPUP_MESSAGES;

class InfoPopup : public QWidget {
    Q_OBJECT
  public:
    explicit InfoPopup(QWidget *owner);

  Q_SIGNALS:
    void close_requested();

  protected:
    void closeEvent(QCloseEvent *event) override;
};
