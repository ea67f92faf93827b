// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The question card's texts as the fit rule (text_fit.h) lays them out: an answer button that
// draws a smaller, wrapped or shortened answer after its letter, a question label that can
// break a word too wide for its line, and the keeper that fits the card's texts again whenever
// the card changes size.
#pragma once

#include "question.h"
#include "text_fit.h"

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>

class QScrollArea;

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

/// The question's label; it lays its text out as a word-wrapped label does, or, when told,
/// breaks a word that is wider than the line.
class QuestionLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    void set_breaks_words(bool breaks_words);
    bool breaks_words() const { return m_breaks_words; }

    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    bool m_breaks_words = false;
};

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
