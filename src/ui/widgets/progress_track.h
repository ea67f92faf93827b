// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The learned progress bar of the question screen.
#pragma once

#include "widgets/theme.h"

#include <QWidget>

/// A horizontal bar filled to a fraction, with rounded ends on track and fill, in palette
/// colours looked up as it paints.
class ProgressTrack : public QWidget {
    Q_OBJECT
  public:
    ProgressTrack(double fraction, int height, theme::Color fill, theme::Color track,
                  QWidget *parent = nullptr);
    double fraction() const { return m_fraction; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    double m_fraction;
    theme::Color m_fill;
    theme::Color m_track;
};
