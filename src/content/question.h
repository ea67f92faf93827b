// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// One entry of the question bank, as loaded and never changed afterwards.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

struct Question {
    QString question;
    std::array<QString, 3> answers; // display order A, B, C; a text may be empty
    int correct = 0;                // index into answers: 0 is A, 1 is B, 2 is C
};

using QuestionBank = std::vector<Question>;

/// The letter answer `index` (0 to 2) is shown and written with: "A", "B" or "C".
inline QString answer_letter(std::size_t index)
{
    return QString(QChar(u'A' + static_cast<char16_t>(index)));
}
