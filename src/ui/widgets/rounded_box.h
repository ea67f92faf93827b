// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A rounded fill with an optional border, for cards, badges, pills and rules.
#pragma once

#include "widgets/theme.h"

#include <QColor>
#include <QWidget>

#include <optional>

/// A container with a rounded fill and an optional border, painted directly: cheaper than a
/// stylesheet and exact in its radius. Its colours are palette colours, looked up as it paints.
class RoundedBox : public QWidget {
    Q_OBJECT
  public:
    RoundedBox(theme::Color fill, int radius, std::optional<theme::Color> border = {},
               int border_width = 0, QWidget *parent = nullptr);

    /// The fill, and the border (invalid where there is none), in the variant in force.
    QColor fill() const { return theme::color(m_fill); }
    QColor border() const { return m_border ? theme::color(*m_border) : QColor(); }
    int radius() const { return m_radius; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    theme::Color m_fill;
    std::optional<theme::Color> m_border;
    int m_radius;
    int m_border_width;
};
