// Writing a bank back out as JSON: the compact ASCII form the build embeds, and the same
// form for the bank tool's dump.
#pragma once

#include "question.h"

#include <QByteArray>

/// The bank as one JSON array on one line: ", " and ": " separators, members in the order
/// question, answers, correct, and every non-ASCII character as a \u escape in lower-case hex.
QByteArray bank_to_compact_json(const QuestionBank &bank);
