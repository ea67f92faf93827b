// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a bank back out as JSON: the compact ASCII form the build embeds (also the bank tool's
// dump), and the one-entry-per-line form that authors edit in data/questions.json.
#pragma once

#include "question.h"

#include <QByteArray>

/// The bank as one JSON array on one line: ", " and ": " separators, members in the order
/// question, answers, correct, and every non-ASCII character as a \u escape in lower-case hex.
QByteArray bank_to_compact_json(const QuestionBank &bank);

/// The bank as authors keep it: "[" and "]" on lines of their own, each entry on one line
/// indented by two spaces, entries separated by commas, a line end after "]". Entries have the
/// compact form's separators and member order; texts are UTF-8 with only quotation marks,
/// backslashes, control characters, U+2028, U+2029, U+FEFF and unpaired surrogates escaped.
/// Reading the result gives the same bank. Never fails.
QByteArray bank_to_json_lines(const QuestionBank &bank);
