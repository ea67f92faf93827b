// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a question file as spreadsheets write it, into a bank the CSV loader then reads as it
// is. The loader stays strict; this reading is lenient only where a spreadsheet's export can be
// read one way alone, and says what it read differently.
#pragma once

#include "question.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

/// One thing the import read otherwise than the CSV loader would: `line` is where in the input
/// (1-based), or 0 for the whole file.
struct ImportChange {
    int line;
    QString text;
};

struct ImportedBank {
    QuestionBank bank;
    std::vector<int> entry_lines; // the input line where each entry's record starts
    std::vector<ImportChange> changes;
};

/// Reads `bytes` as a spreadsheet's CSV or tab-separated export: a UTF-8 byte-order mark is
/// dropped; text that is not UTF-8 is read as Windows-1252 when every byte is that code page's;
/// CR LF and CR line ends are read as LF; the separator is the comma, semicolon or tab with which
/// the header names all five columns, in any letter case and with white space around them, in
/// any order; other columns are left out; rows with every field empty are left out; the correct
/// value is trimmed and upper-cased. Texts are kept as they are. Throws BankError, starting with
/// `origin` and naming the line, for what it cannot read one way alone: no header, a header
/// without a column or with one twice, text in no encoding it knows or UTF-8 mixed with other
/// bytes, a record with fewer fields than the header or text beyond its columns, a correct value
/// that is not A, B or C, and everything the CSV reader refuses.
ImportedBank import_spreadsheet_csv(QByteArrayView bytes, const QString &origin);
