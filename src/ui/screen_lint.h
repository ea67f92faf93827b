// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Lint findings that only the real question screen can tell: what of an entry the screen
// cuts off, at the window's initial size and at its smallest. Needs a QApplication.
#pragma once

#include "bank_lint.h"

/// The findings for `bank`, whose entry i starts at `entry_lines[i]`, in entry order: an
/// answer whose button text is wider than the button draws it, and a question text that
/// wraps into more lines than the question card gives it. `place` is unused: every message
/// names what it is about. Never fails.
std::vector<LintFinding> lint_screen(const QuestionBank &bank, const std::vector<int> &entry_lines,
                                     const QString &place = QStringLiteral("line"));
