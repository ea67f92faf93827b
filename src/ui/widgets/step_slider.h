// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The mastery slider.
#pragma once

#include <QSlider>

/// A slider that jumps to the step under the pointer when its track is pressed, instead of
/// creeping towards it one page at a time.
class StepSlider : public QSlider {
    Q_OBJECT
  public:
    explicit StepSlider(QWidget *parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
};
