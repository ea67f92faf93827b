// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The keeper that fits the question card's texts again whenever the card changes size.
#pragma once

#include "question.h"
#include "screens/text_fit.h"

#include <QList>
#include <QObject>
#include <QPointer>

class AnswerButton;
class QScrollArea;
class QuestionLabel;
class QWidget;

/// Fits the question card's texts to the card's size each time it changes: the question's
/// size, or its scroll area in the question's place, and each answer button's fit.
class CardFitter : public QObject {
  public:
    /// Watches `card`, which holds the question's `label` and the answer `buttons`.
    CardFitter(QWidget *card, QuestionLabel *label, QList<AnswerButton *> buttons,
               const Question &question);

    const CardFit &fit() const { return m_fit; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void apply(const CardRoom &room);
    void set_scrolls(bool scrolls, int height);

    QWidget *m_card;
    QuestionLabel *m_label;
    QList<AnswerButton *> m_buttons;
    Question m_question;
    CardFit m_fit;
    QPointer<QScrollArea> m_scroll;
};
