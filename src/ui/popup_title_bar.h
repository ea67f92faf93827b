// The info popup's own title bar, drawn where the toolkit would otherwise draw one itself (on
// Wayland, unless the compositor draws frames). The toolkit's bar there offers maximise and
// minimise buttons on every window; maximising a window of fixed size makes some compositors
// end the program. This bar has the title and a close button only.
#pragma once

#include <QWidget>

class PopupTitleBar : public QWidget {
    Q_OBJECT
  public:
    static constexpr int HEIGHT = 32;

    explicit PopupTitleBar(QWidget *parent);

    /// True where a popup draws this bar instead of getting the toolkit's.
    static bool wanted();

  Q_SIGNALS:
    void close_clicked();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
