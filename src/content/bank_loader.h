// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a question bank from its two input forms: the embedded text (base64 of a UTF-8
// JSON array) and the CSV question file. Every function throws BankError on failure, with a
// message that starts with `origin` (a file name or "embedded bank") and names the place.
#pragma once

#include "question.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

/// Decodes embedded bank text: base64 (bytes outside the alphabet skipped), strict UTF-8, one
/// JSON array of question objects. Throws BankError on any failure, an empty text included.
QuestionBank load_embedded_bank(QByteArrayView base64_text, const QString &origin);

/// Parses a UTF-8 JSON document holding the bank array. Throws BankError on invalid UTF-8,
/// invalid JSON (a leading byte-order mark included) or an entry of the wrong shape. When
/// `entry_lines` is given it receives the line (1-based, lines end at LF) where each entry starts.
QuestionBank load_json_bank(QByteArrayView utf8_json, const QString &origin,
                            std::vector<int> *entry_lines = nullptr);

/// Parses CSV bank bytes with a header row naming the columns question, answer_a, answer_b,
/// answer_c and correct. Throws BankError naming the line of the first failing record. When
/// `entry_lines` is given it receives the physical line (1-based) where each entry's record
/// starts.
QuestionBank parse_csv_bank(QByteArrayView bytes, const QString &origin,
                            std::vector<int> *entry_lines = nullptr);

/// The 1-based line of byte `offset` in `bytes`, counting LF, CR LF and a lone CR as one line end
/// each. Never fails.
int line_of_offset(QByteArrayView bytes, qsizetype offset);

/// The message for a CSV header that lacks the column `missing`, at line 1 where the header is:
/// what the header's `names` most likely mean instead (another separator, letter case, white
/// space, a misspelling) and the names themselves. Never fails.
QString csv_header_fault(const QString &origin, const QStringList &names, const QString &missing);

/// Reads and parses the CSV file at `path`. Throws BankError when it cannot be read or parsed.
QuestionBank load_csv_file(const QString &path);

/// The three forms a bank file can have, told apart by the file name's ending.
enum class BankForm {
    Csv,     // ".csv", any case: the CSV question file
    Json,    // ".json", any case: the bank's JSON document
    Embedded // anything else: embedded bank text, base64 of the JSON document
};

/// The form of the bank file at `path`, by its name alone. Never fails.
BankForm bank_form_of(const QString &path);

/// A bank read from a file, with where each entry starts: its line in the file, or for
/// embedded text, whose lines say nothing about the entries inside it, its 1-based number.
struct LocatedBank {
    QuestionBank bank;
    std::vector<int> entry_lines;
    QString place; // the word for those numbers in a message: "line" or "entry"
};

/// Reads the bank file at `path` in the form its name gives. Throws BankError as that form's
/// loader does, or when the file cannot be read.
LocatedBank load_bank_file(const QString &path);

/// The questions.csv to read: the one in `program_dir` when it exists, else the one in
/// `working_dir` (returned even when missing, so that opening it reports the failure).
QString find_questions_csv(const QString &program_dir, const QString &working_dir);
