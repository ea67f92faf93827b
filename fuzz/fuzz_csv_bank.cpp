// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the CSV question file's reader: UTF-8 check, line ends, quoting and the column rules.
// Beyond the shared checks: no text keeps a CR or a NUL, a record needs a line of its own, and
// a file without CR reads the same with CR LF or CR line ends.
#include "fuzz_checks.h"

#include <cstddef>
#include <cstdint>

namespace {

const QString ORIGIN = QStringLiteral("questions.csv");

LoadOutcome load(QByteArrayView bytes)
{
    return load_outcome(ORIGIN, [&] { return parse_csv_bank(bytes, ORIGIN); });
}

bool clean_text(const QString &text)
{
    return !text.contains(u'\r') && !text.contains(QChar(0));
}

qsizetype line_ends(QByteArrayView bytes)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++count;
    }
    return count;
}

// Same bank, or both fail with the same message; a byte offset in a UTF-8 error may differ.
void require_same_reading(const LoadOutcome &other, const LoadOutcome &outcome)
{
    if (other.index() != outcome.index())
        fuzz_failure("other line ends change whether the file loads");
    if (const auto *bank = std::get_if<QuestionBank>(&outcome)) {
        FUZZ_REQUIRE(same_bank(std::get<QuestionBank>(other), *bank));
        return;
    }
    const QString &message = std::get<QString>(outcome);
    if (!message.startsWith(ORIGIN + QLatin1StringView(": invalid UTF-8")) &&
        std::get<QString>(other) != message)
        fuzz_failure("other line ends change the error",
                     message + " / " + std::get<QString>(other));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const LoadOutcome outcome = load(bytes);
    check_outcome(outcome);

    if (const auto *bank = std::get_if<QuestionBank>(&outcome)) {
        FUZZ_REQUIRE(static_cast<qsizetype>(bank->size()) <= line_ends(bytes));
        for (const Question &q : *bank) {
            FUZZ_REQUIRE(clean_text(q.question) && clean_text(q.answers[0]) &&
                         clean_text(q.answers[1]) && clean_text(q.answers[2]));
        }
    }

    if (!bytes.contains('\r')) {
        require_same_reading(load(QByteArray(bytes).replace('\n', "\r\n")), outcome);
        require_same_reading(load(QByteArray(bytes).replace('\n', '\r')), outcome);
    }
    return 0;
}
