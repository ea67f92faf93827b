// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a bank as a CSV question file that the CSV loader reads back to the same bank.
#pragma once

#include "question.h"

#include <QByteArray>
#include <QString>

/// What in `q` a CSV question file cannot keep, as "answer B holds a carriage return, ..."
/// naming the field and the reason, or an empty text when every text can be written. Only a
/// carriage return (read back as a line feed), a NUL character (refused by both loaders) and an
/// unpaired surrogate (not UTF-8) stand in the way. Never fails.
QString csv_obstacle(const Question &q);

/// The bank as CSV: the header "question,answer_a,answer_b,answer_c,correct", then one record
/// per entry with its letter A, B or C; a field that holds a comma, quotation mark or line
/// feed is quoted, its quotation marks doubled. Every line ends with LF, a line break inside a
/// text too. Throws BankError, prefixed with `origin` and naming the entry by its 1-based
/// number, when an entry has a csv_obstacle.
QByteArray bank_to_csv(const QuestionBank &bank, const QString &origin);
