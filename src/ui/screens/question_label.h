// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The question card's question, laid out as the fit rule (text_fit.h) says.
#pragma once

#include <QLabel>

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
