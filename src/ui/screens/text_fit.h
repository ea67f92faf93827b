// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// How the question card fits a question and its three answers into the room it has, so that no
// text loses a word: one rule for the question screen, which lays the card out by it, and for
// the bank tool's lint, which predicts from it what a student sees at any window size. It
// needs the program's fonts (a QGuiApplication), nothing of the window.
#pragma once

#include "question.h"
#include "screens/card_geometry.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

class QTextLayout;

// The card's texts as designed (card_geometry.h), and how far the rule may go before it does
// something else.
using card_geometry::ANSWER_BUTTON_HEIGHT;
using card_geometry::ANSWER_PIXEL_SIZE;
using card_geometry::QUESTION_PIXEL_SIZE;
using card_geometry::QUESTION_WRAP_WIDTH;
constexpr int ANSWER_SMALLEST_ONE_LINE = 12; // shrinking on one line stops here
constexpr int ANSWER_LARGEST_TWO_LINES = 14; // wrapping onto two lines starts here
constexpr int ANSWER_SMALLEST = 11;          // and stops here; then the text is shortened
constexpr int QUESTION_SMALLEST = 14;        // below this the question scrolls instead

/// The room the question card gives its texts at one size of the card.
struct CardRoom {
    int button_width = 0;    // an answer button, whose text starts at its left edge
    int question_width = 0;  // the question's wrap width
    int question_height = 0; // the most the question may take with every other row whole
    int scroll_width = 0;    // the question's wrap width beside its scroll bar
};

/// The question card's size in a window of `window`: the content area's margins, the header
/// and progress cards and their spacing taken off.
QSize question_card_size(QSize window);

/// The room in a question card of `card`, from the card's layout and its fonts.
CardRoom card_room(QSize card);

enum class AnswerShown { AsDesigned, Smaller, Wrapped, Shortened };

/// How one answer is shown on its button. Other than as designed, the letter keeps its place
/// and size and the answer is drawn after it in `lines`, at `pixel_size`.
struct AnswerFit {
    AnswerShown shown = AnswerShown::AsDesigned;
    int pixel_size = ANSWER_PIXEL_SIZE;
    QStringList lines; // empty as designed; the second ends in "…" when shortened

    bool operator==(const AnswerFit &) const = default;
};

enum class QuestionShown { AsDesigned, Smaller, Scrolls };

/// How the question is shown: its size, whether a word too wide for a line is broken where it
/// must (only then), and its height at its wrap width.
struct QuestionFit {
    QuestionShown shown = QuestionShown::AsDesigned;
    int pixel_size = QUESTION_PIXEL_SIZE;
    bool breaks_words = false;
    int width = 0;
    int height = 0;

    bool operator==(const QuestionFit &) const = default;
};

struct CardFit {
    QuestionFit question;
    std::array<AnswerFit, 3> answers;

    bool operator==(const CardFit &) const = default;
};

/// An answer button's text before the answer: three spaces, the letter, five spaces.
QString answer_prefix(const QString &letter);

/// The fit of an answer on a button `button_width` wide. Never fails.
AnswerFit fit_answer(const QString &letter, const QString &answer, int button_width);

/// The fit of a question text in `room`. Never fails.
QuestionFit fit_question(const QString &question, const CardRoom &room);

/// The fit of a whole entry in `room`. Never fails.
CardFit fit_card(const Question &question, const CardRoom &room);

/// The text flags the question's label lays its text out with.
int question_text_flags();

/// Lays `layout` out in lines of `width`, breaking inside a word only where the word alone is
/// wider than a line, each line placed as `alignment` says; returns the text's height.
int lay_out_breaking_words(QTextLayout &layout, int width, Qt::Alignment alignment);

/// The height of one line of answer text at `pixel_size`, as the fit spaces wrapped lines.
int answer_line_height(int pixel_size);
