// The info popup's window: a fixed-size dialog window that reports the window manager's close
// request instead of closing by itself. Its keys are the keyboard path through its buttons and
// Escape for the close request; the main window routes them.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

/// The five academy facts shown in turn, one per popup.
extern const QStringList POPUP_MESSAGES;

class InfoPopup : public QWidget {
    Q_OBJECT
  public:
    explicit InfoPopup(QWidget *owner);

    /// The popup's keyboard stops, in reading order.
    const QList<QWidget *> &focus_chain() const { return m_focus_chain; }
    void set_focus_chain(QList<QWidget *> chain) { m_focus_chain = std::move(chain); }

  Q_SIGNALS:
    void close_requested();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    QList<QWidget *> m_focus_chain;
};
