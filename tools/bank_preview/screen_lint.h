// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Lint findings that only the question screen's fit rule and the installed fonts can tell: how
// each entry is shown at the window's initial size and at its smallest, and characters that no
// installed font can draw. Needs a QGuiApplication (the fonts), no window.
#pragma once

#include "bank_lint.h"
#include "screens/text_fit.h"

#include <QHash>
#include <QSize>

#include <array>
#include <functional>

/// The sizes lint reports each entry at: the window's initial size and its smallest.
extern const std::array<QSize, 2> LINT_WINDOW_SIZES;

class ScreenLint {
  public:
    ScreenLint();

    /// Appends the findings about `question`, which starts at `line`: the question, then
    /// answers A, B and C, each as the card shows it where that is not as designed, then the
    /// texts' characters that no installed font can draw. Never fails.
    void check(const Question &question, int line, std::vector<LintFinding> &findings);

  private:
    bool drawable(char32_t c);

    std::array<CardRoom, 2> m_rooms; // at LINT_WINDOW_SIZES
    QHash<char32_t, bool> m_drawable;
};

/// Lints `bank`, whose entry i starts at `entry_lines[i]` (`place` names those numbers), entry
/// by entry: the bank's own checks, then the screen's; an empty bank has the one finding
/// empty_bank_finding. Each finding goes to `report` as soon as
/// its entry is checked, and the number of entries done to `progress` after each entry. Returns
/// the number of findings. Never fails.
std::size_t lint_entries(const QuestionBank &bank, const std::vector<int> &entry_lines,
                         const QString &place,
                         const std::function<void(const LintFinding &)> &report,
                         const std::function<void(std::size_t)> &progress = {});
