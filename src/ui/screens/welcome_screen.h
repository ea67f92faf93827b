// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome screen: introduction, the mastery level and the start of a session.
#pragma once

#include "screens/screen_widget.h"
#include <QPixmap>

#include <optional>

class QLabel;
class QSlider;

class WelcomeScreen : public ScreenWidget {
    Q_OBJECT
  public:
    /// The screen for a bank of `question_count` questions, its slider at `level`, with the
    /// large logo when there is one.
    WelcomeScreen(int question_count, int level, const std::optional<QPixmap> &logo,
                  QWidget *frame);

    /// Shows `level` beside the slider, as shown and as read.
    void show_level(int level);

    QSlider *slider() const { return m_slider; }
    /// The level's number beside the slider.
    QLabel *level_label() const { return m_rep_value; }

  Q_SIGNALS:
    /// The slider moved to `level`.
    void level_changed(int level);
    /// "START TRAINING" was pressed.
    void start_requested();

  private:
    void build_mastery_card(int level);

    QSlider *m_slider = nullptr;
    QLabel *m_rep_value = nullptr;
};
