// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/spoken_text.h"

#include "question.h"
#include "training_session.h"

#include <QRegularExpression>

namespace {

// Ends a sentence unless its own punctuation already does; a screen reader pauses there. A
// colon, semicolon or comma at the end gives way to the full stop: said, it would be a word.
QString sentence(const QString &text)
{
    static const QRegularExpression closed(QStringLiteral("[.!?\u2026]$"));
    static const QRegularExpression open_end(QStringLiteral("[:;,]+$"));
    if (text.isEmpty() || closed.match(text).hasMatch())
        return text;
    QString ended = text;
    // Takes the whole run of such marks, so "Choose one:," becomes "Choose one."
    ended.remove(open_end);
    return ended + QLatin1Char('.');
}

QString caption(Statistic statistic)
{
    switch (statistic) {
    case Statistic::Score:
        return QStringLiteral("Score");
    case Statistic::Streak:
        return QStringLiteral("Streak");
    case Statistic::Correct:
        return QStringLiteral("Correct");
    case Statistic::Wrong:
        return QStringLiteral("Wrong");
    case Statistic::Quote:
        return QStringLiteral("Quote");
    case Statistic::FinalScore:
        return QStringLiteral("Final score");
    case Statistic::TotalQuestions:
        return QStringLiteral("Total questions");
    case Statistic::TotalAnswered:
        return QStringLiteral("Total answered");
    case Statistic::RoundsPlayed:
        return QStringLiteral("Rounds played");
    case Statistic::CorrectAnswers:
        return QStringLiteral("Correct answers");
    case Statistic::WrongAnswers:
        return QStringLiteral("Wrong answers");
    case Statistic::SuccessRate:
        return QStringLiteral("Success rate");
    // Leaves the switch for the return below it, which gives the function a result on every path.
    case Statistic::BestStreak:
        break;
    }
    return QStringLiteral("Best streak");
}

} // namespace

QString spoken_outcome(const AnswerOutcome &outcome, bool show_correct)
{
    // Measured with the real voice (175 words a minute): "Correct, 25 points." plays 2.4 s,
    // longer than the pause; these play 0.9 s, 0.8 s and 1.5 s. The points stay on screen.
    if (outcome.is_correct)
        return QStringLiteral("Correct.");
    if (show_correct)
        return QStringLiteral("Wrong, it's %1.").arg(answer_letter(outcome.correct));
    return QStringLiteral("Wrong.");
}

// Turns a text of several lines into one: blank lines go, the others are trimmed, and each but the
// last is closed as a sentence. "Look here:", an empty line and "two cats" become "Look here. two
// cats".
QString spoken_lines(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\n\r\u2028\u2029]"));
    QStringList lines;
    for (const QString &line : text.split(breaks, Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    // A single line comes back without an added full stop, so that spoken_answer() can set it into
    // its own phrase; a text of blank lines only gives a null string.
    if (lines.size() < 2)
        return lines.isEmpty() ? QString() : lines.first();
    // The last line stays as it is; spoken_sentences() closes it where a full stop is wanted.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        lines[i] = sentence(lines[i]);
    return lines.join(QLatin1Char(' '));
}

QString spoken_answer(int index, const QString &answer)
{
    const QString words = spoken_lines(answer);
    // The index counts from zero and must not be negative: the cast would turn -1 into a huge
    // number.
    const QString letter = answer_letter(std::size_t(index));
    // Without words the letter stands alone, with no comma left hanging after it.
    if (words.isEmpty())
        return QStringLiteral("Answer %1").arg(letter);
    return QStringLiteral("Answer %1, %2").arg(letter, words);
}

QString spoken_sentences(const QStringList &parts)
{
    QStringList sentences;
    for (const QString &part : parts) {
        // An empty part would still get a separator from the join and leave a stray space.
        if (!part.isEmpty())
            sentences.append(sentence(part));
    }
    return sentences.join(QLatin1Char(' '));
}

QString spoken_question_with_answers(const QString &question, const QStringList &answers)
{
    // An empty question is dropped later by spoken_sentences(), so the text then starts with the
    // first answer. Each answer becomes a sentence of its own, which puts a pause between them.
    QStringList parts{spoken_lines(question)};
    for (qsizetype i = 0; i < answers.size(); ++i)
        parts.append(spoken_answer(int(i), answers[i]));
    return spoken_sentences(parts);
}

QString spoken_answer_hint()
{
    return QStringLiteral("Click an answer or press A, B or C.");
}

QString spoken_welcome_hint()
{
    return QStringLiteral("Answer with a mouse click or press A, B or C.");
}

QString spoken_statistic(Statistic statistic, const QString &shown_value)
{
    QString value = shown_value;
    // Only a sign at the very end is replaced: "75%" is said as "75 percent", while a plain "35"
    // passes unchanged.
    if (value.endsWith(QLatin1Char('%'))) {
        value.chop(1);
        value += QStringLiteral(" percent");
    }
    return caption(statistic) + QStringLiteral(", ") + value;
}

QString spoken_learned(int learned, int total)
{
    return QStringLiteral("Learned, %1 of %2 questions").arg(learned).arg(total);
}

QString spoken_slots(int correct_count, int required)
{
    // Capped at the required number: 4 correct answers where 3 are required are said as "3 of 3",
    // not "4 of 3".
    return QStringLiteral("This question, %1 of %2 correct answers")
        .arg(qMin(correct_count, required))
        .arg(required);
}

QString spoken_round(int round, int position, qsizetype count)
{
    return QStringLiteral("Round %1, question %2 of %3").arg(round).arg(position).arg(count);
}

QString spoken_level(int level)
{
    return QStringLiteral("Mastery level, %1").arg(level);
}

QString spoken_fact(const QString &fact)
{
    // The word boundaries keep the match to the whole word: "PCs." is replaced, but the same
    // letters inside "UPCs" are not.
    static const QRegularExpression computers(QStringLiteral("\\bPCs\\b"));
    // The replacement works in place, so it needs a copy of the constant argument.
    QString words = fact;
    return words.replace(computers, QStringLiteral("computers"));
}
