// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says for the texts the program composes: written for the ear, not
// copied from the painted text. A screen reader speaks symbols by name ("+" plus, ":" colon,
// "/" slash, "(" left paren) and spells what it cannot pronounce ("pts" P-T-S), and every
// syllable of an answer's outcome delays the next question, which queues behind it. So these
// are words and numbers only, a comma where the screen shows a colon, a full stop where it
// breaks a line. Pure functions of values; the screens set them as accessible names.
#pragma once

#include <QString>
#include <QStringList>

struct AnswerOutcome;

/// The statistics the screens show as a caption over or beside a value.
enum class Statistic {
    // the question screen's header badges
    Score,
    Streak,
    Correct,
    Wrong,
    Quote,
    // the results screen
    FinalScore,
    TotalQuestions,
    TotalAnswered,
    RoundsPlayed,
    CorrectAnswers,
    WrongAnswers,
    SuccessRate,
    BestStreak,
};

/// An answer's outcome, short enough to end before the next question appears: "Correct.",
/// "Wrong." or, when the build reveals it, "Wrong, it's C.".
QString spoken_outcome(const AnswerOutcome &outcome, bool show_correct);

/// A text of the bank with its line breaks read as pauses: each line a sentence.
QString spoken_lines(const QString &text);

/// One answer button: "Answer B, Dog"; "Answer B" when the answer is empty.
QString spoken_answer(int index, const QString &answer);

/// Parts read one after the other, each a sentence: "Final score, 45. Total questions, 2."
/// Empty parts are left out.
QString spoken_sentences(const QStringList &parts);

/// The group of answers, read as a question arrives: the question, then each answer as a
/// sentence.
QString spoken_question_with_answers(const QString &question, const QStringList &answers);

/// The feedback line before an answer.
QString spoken_answer_hint();

/// The welcome screen's line on how to answer.
QString spoken_welcome_hint();

/// A statistic with its value as painted ("50%", "80.0%", "35"): "Quote, 50 percent".
QString spoken_statistic(Statistic statistic, const QString &shown_value);

/// The progress line: "Learned, 4 of 26 questions".
QString spoken_learned(int learned, int total);

/// The current question's mastery: "This question, 1 of 3 correct answers".
QString spoken_slots(int correct_count, int required);

/// The round banner: "Round 2, question 5 of 12".
QString spoken_round(int round, int position, qsizetype count);

/// The mastery level beside the slider: "Mastery level, 3".
QString spoken_level(int level);

/// A fact of the info popup with its abbreviations written out ("PCs" as "computers").
QString spoken_fact(const QString &fact);
