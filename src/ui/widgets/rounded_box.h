// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A rounded fill with an optional border, for cards, badges, pills and rules.
#pragma once

#include <QColor>
#include <QWidget>

/// A container with a rounded fill and an optional border, painted directly: cheaper than a
/// stylesheet and exact in its radius.
class RoundedBox : public QWidget {
    Q_OBJECT
  public:
    RoundedBox(QColor fill, int radius, QColor border = {}, int border_width = 0,
               QWidget *parent = nullptr);

    QColor fill() const { return m_fill; }
    QColor border() const { return m_border; }
    int radius() const { return m_radius; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QColor m_fill;
    QColor m_border;
    int m_radius;
    int m_border_width;
};
