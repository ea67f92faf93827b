// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// An answer button of the question card, drawing its answer as the fit rule (text_fit.h) says.
#pragma once

#include "screens/text_fit.h"

#include <QPushButton>
#include <QString>

/// An answer button: "   A     answer" as a push button draws it while the answer fits;
/// otherwise the letter in its place and the answer after it as its fit says, the whole answer
/// in the tooltip when shortened.
class AnswerButton : public QPushButton {
    // Its own meta-object: Qt 6.8 builds findChildren<AnswerButton *>() only for a Q_OBJECT.
    Q_OBJECT
  public:
    AnswerButton(const QString &letter, const QString &answer, QWidget *parent);

    void set_fit(const AnswerFit &fit);
    const AnswerFit &fit() const { return m_fit; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    /// Answers are chosen by their letter or number, which the window takes: every key passes
    /// on from a focused answer, there to be read; Space and Enter do not choose it.
    void keyPressEvent(QKeyEvent *event) override;
    /// A shortened answer's tooltip shows the whole answer in lines of a readable width.
    bool event(QEvent *event) override;

  private:
    /// The answer shortened, wrapped or made smaller: its letter, then its lines.
    void paint_fitted();
    /// The outline of a grey answer, where the palette in force draws one.
    void paint_edge();

    QString m_letter;
    QString m_answer;
    AnswerFit m_fit;
};
