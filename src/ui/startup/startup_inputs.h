// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window's start-up takes from outside: the bank loader, the two pictures, the round
// order and the show-correct flag. A program passes the built-in ones with its own bank loader;
// tests replace any of them.
#pragma once

#include "question.h"
#include "round_order.h"

#include <QByteArrayView>

#include <functional>

struct StartupInputs {
    std::function<QuestionBank()> load_bank;
    QByteArrayView logo_b64;
    QByteArrayView icon_b64;
    RoundShuffle shuffle;
    bool show_correct; // whether a wrong answer reveals the correct one

    /// The built-in pictures and show-correct setting, rounds shuffled from the system's
    /// entropy, and `load_bank`: the program's bank library's load_questions, or a test's.
    static StartupInputs built_in(std::function<QuestionBank()> load_bank);
};
