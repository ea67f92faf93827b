// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Banks of any size for the loading benchmarks, written in the program's two input forms.
// Entries have about the size of the real bank's (some 160 bytes of JSON each), with an
// escaped dash in every 25th entry and a comma, hence a quoted CSV field, in every 7th.
#pragma once

#include <QByteArray>

#include <cstddef>

namespace generated_bank {

inline QByteArray question_text(std::size_t n)
{
    QByteArray text = "Question " + QByteArray::number(qulonglong(n + 1)) +
                      ": what does this expression evaluate to";
    if (n % 3 == 0)
        text += " when the loop runs over the whole list";
    if (n % 7 == 0)
        text += ", given the values above";
    return text + '?';
}

inline QByteArray answer_text(std::size_t n, int k)
{
    static const char *const openings[] = {"The number ", "An error at line ", "The text of "};
    return openings[k] + QByteArray::number(qulonglong(n * 3 + std::size_t(k)));
}

/// The JSON document in the embedded form: one line, ", " and ": " separators, ASCII only
/// with the dash written as \u2014.
inline QByteArray json(std::size_t count)
{
    QByteArray out;
    out.reserve(qsizetype(count * 200 + 2));
    out += '[';
    for (std::size_t n = 0; n < count; ++n) {
        if (n > 0)
            out += ", ";
        QByteArray question = question_text(n);
        if (n % 25 == 0)
            question += " \\u2014 explain";
        out += "{\"question\": \"" + question + "\", \"answers\": [\"" + answer_text(n, 0) +
               "\", \"" + answer_text(n, 1) + "\", \"" + answer_text(n, 2) +
               "\"], \"correct\": " + QByteArray::number(int(n % 3)) + '}';
    }
    out += ']';
    return out;
}

/// The same bank as a CSV question file with a header row and LF line ends.
inline QByteArray csv(std::size_t count)
{
    QByteArray out;
    out.reserve(qsizetype(count * 200 + 64));
    out += "question,answer_a,answer_b,answer_c,correct\n";
    static const char letters[] = {'A', 'B', 'C'};
    for (std::size_t n = 0; n < count; ++n) {
        QByteArray question = question_text(n);
        if (n % 25 == 0)
            question += " \xE2\x80\x94 explain";
        if (question.contains(','))
            question = '"' + question + '"';
        out += question + ',' + answer_text(n, 0) + ',' + answer_text(n, 1) + ',' +
               answer_text(n, 2) + ',' + letters[n % 3] + '\n';
    }
    return out;
}

} // namespace generated_bank
