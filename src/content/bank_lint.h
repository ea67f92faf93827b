// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Authoring checks over a loaded bank: what loads fine but is most likely a slip of the
// author's (a repeated question, equal or empty answers, stray white space, line breaks and
// control characters). Other sources of findings can be merged into the same report.
#pragma once

#include "question.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

struct LintFinding {
    int line = 0;    // where the entry starts: its line in the file, or its 1-based number
    QString message; // one line, no trailing full stop
};

/// A character's code point as findings name it: "U+00E9", "U+1F600". Never fails.
QString code_point(char32_t c);

/// The authoring checks one entry at a time, in bank order, so a long bank is reported as it is
/// read: each entry is checked against those before it.
class BankLint {
  public:
    /// `place` names the entries' line numbers in a message, as for lint_bank.
    explicit BankLint(QString place = QStringLiteral("line"));

    /// Appends the findings about `question`, which starts at `line`: the question first, then
    /// answers A, B, C, then the answers together. Never fails.
    void check(const Question &question, int line, std::vector<LintFinding> &findings);

  private:
    QString m_place;
    QHash<QString, int> m_first_line_of;
};

/// The finding for a bank without questions, at line 1: it loads, but the program shows 0
/// questions and a session over it ends at once. Never fails.
LintFinding empty_bank_finding();

/// The findings for `bank`, or the empty bank's finding, whose entry i starts at `entry_lines[i]`
/// (as many as entries); `place` is the word that names those numbers in a message ("line", or
/// "entry" when they are entry numbers). In entry order, and within an entry question first, then
/// answers A, B, C, then the answers together. Never fails.
std::vector<LintFinding> lint_bank(const QuestionBank &bank, const std::vector<int> &entry_lines,
                                   const QString &place = QStringLiteral("line"));

/// Merges `more` into `findings`, which is ordered by line, keeping line order; at the same
/// line the findings already there come first, then those of `more` in their order. Never fails.
void merge_findings(std::vector<LintFinding> &findings, std::vector<LintFinding> more);

/// One report line: "FILE:LINE: warning: MESSAGE" and a line feed. Never fails.
QByteArray lint_line(const QString &file, const LintFinding &finding);

/// The report's last line: "FILE: N warnings in M questions" or "FILE: no findings in M
/// questions". Never fails.
QByteArray lint_summary(const QString &file, std::size_t finding_count, std::size_t question_count);

/// The report: one "FILE:LINE: warning: MESSAGE" line per finding, then one summary line,
/// "FILE: N warnings in M questions" or "FILE: no findings in M questions". Never fails.
QByteArray lint_report(const QString &file, const std::vector<LintFinding> &findings,
                       std::size_t question_count);
