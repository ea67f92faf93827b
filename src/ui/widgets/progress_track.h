// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The learned progress bar of the question screen.
#pragma once

#include <QColor>
#include <QWidget>

/// A horizontal bar filled to a fraction, with rounded ends on track and fill.
class ProgressTrack : public QWidget {
    Q_OBJECT
  public:
    ProgressTrack(double fraction, int height, QColor fill, QColor track,
                  QWidget *parent = nullptr);
    double fraction() const { return m_fraction; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    double m_fraction;
    QColor m_fill;
    QColor m_track;
};
