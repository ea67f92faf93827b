// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bank_csv.h"

#include "bank_error.h"

#include <array>

namespace {

QString field_name(std::size_t field)
{
    // Numbering follows the array in csv_obstacle: 0 is the question and 1 to 3 are the answers,
    // so field 2 asks for the letter of answer index 1.
    if (field == 0)
        return QStringLiteral("the question");
    return QStringLiteral("answer ") + answer_letter(field - 1);
}

// Why `text` cannot be a CSV field that reads back as it is, or an empty text.
QString text_obstacle(const QString &text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c == u'\r')
            return QStringLiteral("holds a carriage return, which CSV reading turns into a line "
                                  "feed");
        if (c == u'\0')
            return QStringLiteral("holds a NUL character, which the bank loaders refuse");
        // A valid pair fills two QChars. Stepping over its low half here keeps the lone-surrogate
        // test below from rejecting characters outside the BMP, such as emoji.
        if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate()) {
            return QStringLiteral("holds the unpaired surrogate U+%1, which UTF-8 cannot hold")
                .arg(QString::number(c.unicode(), 16).toUpper());
        }
    }
    return {};
}

// Scanning bytes works because UTF-8 uses only values from 0x80 up for non-ASCII characters, so
// none can look like a comma, quotation mark or line feed. The text say "hi", ok comes out as "say
// ""hi"", ok".
void append_field(QByteArray &out, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    bool quote = false;
    for (const char c : bytes) {
        if (c == ',' || c == '"' || c == '\n') {
            quote = true;
            break;
        }
    }
    if (!quote) {
        out += bytes;
        return;
    }
    out += '"';
    for (const char c : bytes) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

QString csv_obstacle(const Question &q)
{
    // The order must match field_name, or the message would blame the wrong field.
    const std::array<const QString *, 4> texts{&q.question, &q.answers[0], &q.answers[1],
                                               &q.answers[2]};
    for (std::size_t field = 0; field < texts.size(); ++field) {
        const QString obstacle = text_obstacle(*texts[field]);
        if (!obstacle.isEmpty())
            return field_name(field) + QLatin1Char(' ') + obstacle;
    }
    return {};
}

QByteArray bank_to_csv(const QuestionBank &bank, const QString &origin)
{
    QByteArray out = "question,answer_a,answer_b,answer_c,correct\n";
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const Question &q = bank[i];
        // Checked before the entry is written; the throw discards the rows built so far, so a
        // caller gets a whole file or none.
        if (const QString obstacle = csv_obstacle(q); !obstacle.isEmpty()) {
            throw BankError(QStringLiteral("%1 entry %2: cannot be written as CSV: %3")
                                .arg(origin, QString::number(i + 1), obstacle));
        }
        append_field(out, q.question);
        for (const QString &answer : q.answers) {
            out += ',';
            append_field(out, answer);
        }
        out += ',';
        // Relies on correct being 0 to 2; 2 gives C.
        out += static_cast<char>('A' + q.correct);
        out += '\n';
    }
    return out;
}
