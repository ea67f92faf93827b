// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's one bank load: the embedded bank when the build has one, else questions.csv
// from the program's directory or, failing that, the working directory.
#pragma once

#include "question.h"

/// Loads the bank this program was built with. Throws BankError naming the cause and place.
QuestionBank load_questions();
