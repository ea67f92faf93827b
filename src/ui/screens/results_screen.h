// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The results screen: rating, final score and the statistics of the finished session.
#pragma once

#include "screens/screen_widget.h"
#include "training_session.h"

#include <QPixmap>

#include <optional>

class ResultsScreen : public ScreenWidget {
    Q_OBJECT
  public:
    /// The screen for the finished `session` over a bank of `bank_size` questions, with the
    /// medium logo when there is one. Reads the session once, here.
    ResultsScreen(const TrainingSession &session, int bank_size, const std::optional<QPixmap> &logo,
                  QWidget *frame);

  Q_SIGNALS:
    /// "START NEW SESSION" was pressed.
    void new_session_requested();
};
