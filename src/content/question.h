// One entry of the question bank, as loaded and never changed afterwards.
#pragma once

#include <QString>

#include <array>
#include <vector>

struct Question {
    QString question;
    std::array<QString, 3> answers; // display order A, B, C; a text may be empty
    int correct = 0;                // index into answers: 0 is A, 1 is B, 2 is C
};

using QuestionBank = std::vector<Question>;
