// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the bank's JSON reader on the document text itself, which the embedded path reaches
// only through base64. A bank that loads is also read with Qt's JSON parser, an independent
// reader, and must give the same questions.
#include "fuzz_checks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstddef>
#include <cstdint>

namespace {

bool holds_byte_order_mark(const QuestionBank &bank)
{
    const QChar mark(0xfeff);
    for (const Question &q : bank) {
        if (q.question.contains(mark) || q.answers[0].contains(mark) ||
            q.answers[1].contains(mark) || q.answers[2].contains(mark))
            return true;
    }
    return false;
}

void compare_with_qt(const QByteArray &json, const QuestionBank &bank)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Qt refuses numbers beyond the range of a double, which JSON allows.
    if (error.error == QJsonParseError::IllegalNumber)
        return;
    if (error.error != QJsonParseError::NoError)
        fuzz_failure("Qt's JSON parser rejects a bank that loaded", error.errorString());
    FUZZ_REQUIRE(document.isArray());
    const QJsonArray entries = document.array();
    FUZZ_REQUIRE(static_cast<std::size_t>(entries.size()) == bank.size());
    // Qt drops U+FEFF at the start of a string; the bank keeps it.
    if (holds_byte_order_mark(bank))
        return;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Question &q = bank[static_cast<std::size_t>(i)];
        const QJsonObject entry = entries[i].toObject();
        const QJsonArray answers = entry.value(QLatin1StringView("answers")).toArray();
        FUZZ_REQUIRE(entry.value(QLatin1StringView("question")).toString() == q.question);
        FUZZ_REQUIRE(answers.size() == 3);
        for (qsizetype k = 0; k < 3; ++k)
            FUZZ_REQUIRE(answers[k].toString() == q.answers[static_cast<std::size_t>(k)]);
        FUZZ_REQUIRE(entry.value(QLatin1StringView("correct")).toInt(-1) == q.correct);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString origin = QStringLiteral("bank.json");
    const LoadOutcome outcome = load_outcome(origin, [&] { return load_json_bank(json, origin); });
    check_outcome(outcome);
    if (const auto *bank = std::get_if<QuestionBank>(&outcome))
        compare_with_qt(json, *bank);
    return 0;
}
