// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bank_lint.h"

#include "white_space.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

// Looks for likely authoring slips in a bank and words them as report lines. BankLint::check looks
// at one entry at a time and appends its findings; it remembers the line of each question text it
// has met, so one object has to see the entries in bank order to find repeats. lint_bank runs it
// over a whole bank, merge_findings mixes in findings from elsewhere by line, and lint_report
// turns the list into text with a closing count. Characters that cannot be shown are named by
// their code point, padded to at least four digits, so 0x1B becomes "U+001B".
QString code_point(char32_t c)
{
    return QStringLiteral("U+%1").arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
}

namespace {

// Line breaks as Unicode defines mandatory ones: LF, VT, FF, CR, NEL, LS and PS.
bool is_line_break(char16_t c)
{
    return (c >= 0x0a && c <= 0x0d) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool is_control(char16_t c)
{
    // Covers the C0 range, DEL and the C1 range, so a tab counts as a control character too.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// "the control character U+0001", or "the control characters U+0001, U+001B" for several.
QString characters(QLatin1StringView kind, const QStringList &code_points)
{
    return QStringLiteral("the %1%2 %3")
        .arg(kind, code_points.size() == 1 ? QString() : QStringLiteral("s"),
             code_points.join(QStringLiteral(", ")));
}

// The findings about one text, each message starting with `field`.
void check_text(const QString &text, const QString &field, int line,
                std::vector<LintFinding> &findings)
{
    // front() and back() need a character to look at; the caller reports empty texts itself.
    if (text.isEmpty())
        return;
    // A text of one single space sets both flags and is reported as "at both ends".
    const bool at_start = is_white_space(text.front());
    const bool at_end = is_white_space(text.back());
    if (at_start || at_end) {
        const char *where = at_start && at_end ? "at both ends"
                            : at_start         ? "at its start"
                                               : "at its end";
        findings.push_back(
            {line, QStringLiteral("%1 has white space %2").arg(field, QLatin1StringView(where))});
    }

    bool line_break = false;
    QStringList controls;
    QStringList surrogates;
    // Keeps each code point once, in order of first appearance, so a text with fifty tabs still
    // names U+0009 one time.
    const auto add_once = [](QStringList &list, char16_t c) {
        if (!list.contains(code_point(c)))
            list << code_point(c);
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        // Has to come before the control test: LF, CR and NEL, for example, are controls as well
        // and would otherwise be listed there.
        if (is_line_break(c))
            line_break = true;
        else if (is_control(c))
            add_once(controls, c);
        else if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate())
            ++i;
        else if (QChar::isSurrogate(c))
            add_once(surrogates, c);
    }
    // The loop only collects, so a text gets at most one finding of each kind, however many
    // characters are concerned.
    if (line_break)
        findings.push_back({line, QStringLiteral("%1 holds a line break").arg(field)});
    if (!controls.isEmpty()) {
        findings.push_back(
            {line, QStringLiteral("%1 holds %2")
                       .arg(field, characters(QLatin1StringView("control character"), controls))});
    }
    if (!surrogates.isEmpty()) {
        findings.push_back(
            {line,
             QStringLiteral("%1 holds %2, which no UTF-8 file can hold")
                 .arg(field, characters(QLatin1StringView("unpaired surrogate"), surrogates))});
    }
}

// "answers A and C are the same" when not all three differ, or an empty text.
QString equal_answers(const std::array<QString, 3> &answers)
{
    // Tested first, because the pair loop stops at its first match and would name only A and B.
    if (answers[0] == answers[1] && answers[1] == answers[2])
        return QStringLiteral("answers A, B and C are the same");
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = i + 1; j < 3; ++j) {
            // If not all three are equal, at most one pair can be, so returning at once loses
            // nothing. Two empty answers count as the same too.
            if (answers[i] == answers[j])
                return QStringLiteral("answers %1 and %2 are the same")
                    .arg(answer_letter(i), answer_letter(j));
        }
    }
    return {};
}

} // namespace

BankLint::BankLint(QString place) : m_place(std::move(place)) {}

void BankLint::check(const Question &q, int line, std::vector<LintFinding> &findings)
{
    // Empty questions stay out of the hash, so a second one is reported as empty and not as a
    // repeat.
    if (q.question.isEmpty()) {
        findings.push_back({line, QStringLiteral("the question is empty")});
    } else {
        const auto earlier = m_first_line_of.constFind(q.question);
        if (earlier == m_first_line_of.cend()) {
            m_first_line_of.insert(q.question, line);
        } else {
            findings.push_back(
                {line, QStringLiteral("question text repeats %1 %2").arg(m_place).arg(*earlier)});
        }
    }
    check_text(q.question, QStringLiteral("the question"), line, findings);

    for (std::size_t a = 0; a < q.answers.size(); ++a) {
        const QString field = QStringLiteral("answer ") + answer_letter(a);
        if (q.answers[a].isEmpty()) {
            findings.push_back(
                {line, static_cast<int>(a) == q.correct
                           ? field + QStringLiteral(" is empty, and it is the correct answer")
                           : field + QStringLiteral(" is empty")});
        }
        check_text(q.answers[a], field, line, findings);
    }

    if (const QString equal = equal_answers(q.answers); !equal.isEmpty())
        findings.push_back({line, equal});
}

LintFinding empty_bank_finding()
{
    return {1, QStringLiteral("the bank holds no questions: the program starts with 0 questions "
                              "and a session ends at once")};
}

std::vector<LintFinding> lint_bank(const QuestionBank &bank, const std::vector<int> &entry_lines,
                                   const QString &place)
{
    // Returns before entry_lines is read; otherwise that list needs a number for each entry, as
    // the loop indexes it without a check.
    if (bank.empty())
        return {empty_bank_finding()};
    std::vector<LintFinding> findings;
    BankLint lint(place);
    for (std::size_t i = 0; i < bank.size(); ++i)
        lint.check(bank[i], entry_lines[i], findings);
    return findings;
}

void merge_findings(std::vector<LintFinding> &findings, std::vector<LintFinding> more)
{
    const auto by_line = [](const LintFinding &a, const LintFinding &b) { return a.line < b.line; };
    // inplace_merge needs both halves in order, and only `findings` comes sorted. The stable sort
    // keeps findings on the same line in the order they were given.
    std::stable_sort(more.begin(), more.end(), by_line);
    // Kept as a count, because the insert may move the vector's storage and leave an earlier
    // iterator invalid.
    const auto middle = static_cast<std::ptrdiff_t>(findings.size());
    findings.insert(findings.end(), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
    std::inplace_merge(findings.begin(), findings.begin() + middle, findings.end(), by_line);
}

QByteArray lint_line(const QString &file, const LintFinding &finding)
{
    // One arg() call with all three texts fills the places in a single pass, so a "%2" inside a
    // file name or message stays as it is.
    return QStringLiteral("%1:%2: warning: %3\n")
        .arg(file, QString::number(finding.line), finding.message)
        .toUtf8();
}

QByteArray lint_summary(const QString &file, std::size_t finding_count, std::size_t question_count)
{
    const QString questions = question_count == 1
                                  ? QStringLiteral("1 question")
                                  : QStringLiteral("%1 questions").arg(question_count);
    if (finding_count == 0)
        return QStringLiteral("%1: no findings in %2\n").arg(file, questions).toUtf8();
    if (finding_count == 1)
        return QStringLiteral("%1: 1 warning in %2\n").arg(file, questions).toUtf8();
    return QStringLiteral("%1: %2 warnings in %3\n")
        .arg(file, QString::number(finding_count), questions)
        .toUtf8();
}

QByteArray lint_report(const QString &file, const std::vector<LintFinding> &findings,
                       std::size_t question_count)
{
    QByteArray report;
    for (const LintFinding &finding : findings)
        report += lint_line(file, finding);
    // The count comes from the list itself, so the summary agrees with the lines above it.
    return report + lint_summary(file, findings.size(), question_count);
}
