// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the bank's JSON document straight into Questions, in one pass over the bytes.
#pragma once

#include "question.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

/// Parses `json`, which must already be well-formed UTF-8, as one JSON document (RFC 8259,
/// white space around it allowed) holding the bank: an array of objects with "question" (a
/// string), "answers" (an array of three strings) and "correct" (the integer 0, 1 or 2);
/// other members are ignored and, as usual in JSON, the last of duplicate members counts.
/// Throws BankError prefixed with `origin`: a syntax error names its byte offset, line and
/// column and wins over a structure error, which names the entry by its 1-based number.
/// When `entry_lines` is given it receives, for each entry of the bank, the line (1-based,
/// lines end at LF) where the entry starts.
QuestionBank read_json_bank(QByteArrayView json, const QString &origin,
                            std::vector<int> *entry_lines = nullptr);
