// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The filled push buttons: START TRAINING, START NEW SESSION and the popup's two.
#pragma once

#include "widgets/theme.h"

#include <QPushButton>

/// A push button that Space and Enter press when it has the focus, as a dialog's buttons. The
/// arrow keys it leaves alone: they do not move the focus on from it.
class ActionButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};

/// A filled push button drawn as `look`, showing `text`, named for screen readers by its text.
/// It takes no keyboard focus until its screen makes it a stop of the keyboard path.
ActionButton *make_button(const theme::ButtonLook &look, const QString &text, QWidget *parent);
