// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Authoring checks over a loaded bank: what loads fine but is most likely a slip of the
// author's (a repeated question, equal or empty answers, stray white space, line breaks and
// control characters). Other sources of findings can be merged into the same report.
#pragma once

#include "question.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct LintFinding {
    int line = 0;    // where the entry starts: its line in the file, or its 1-based number
    QString message; // one line, no trailing full stop
};

/// The findings for `bank`, whose entry i starts at `entry_lines[i]` (as many as entries);
/// `place` is the word that names those numbers in a message ("line", or "entry" when they
/// are entry numbers). In entry order, and within an entry question first, then answers A, B,
/// C, then the answers together. Never fails.
std::vector<LintFinding> lint_bank(const QuestionBank &bank, const std::vector<int> &entry_lines,
                                   const QString &place = QStringLiteral("line"));

/// Merges `more` into `findings`, which is ordered by line, keeping line order; at the same
/// line the findings already there come first, then those of `more` in their order. Never fails.
void merge_findings(std::vector<LintFinding> &findings, std::vector<LintFinding> more);

/// The report: one "FILE:LINE: warning: MESSAGE" line per finding, then one summary line,
/// "FILE: N warnings in M questions" or "FILE: no findings in M questions". Never fails.
QByteArray lint_report(const QString &file, const std::vector<LintFinding> &findings,
                       std::size_t question_count);
