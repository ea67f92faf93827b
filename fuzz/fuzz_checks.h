// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// What every fuzz target checks: a load either throws BankError with a one-line message that
// starts with its origin, or yields a bank that the rest of the program can rely on and that
// survives the compact JSON form, and the forms the bank tool converts to, unchanged. Anything
// else, another exception included, ends the run so that libFuzzer keeps the input.
#pragma once

#include "bank_csv.h"
#include "bank_error.h"
#include "bank_json.h"
#include "bank_lint.h"
#include "bank_loader.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <variant>

[[noreturn]] inline void fuzz_failure(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "  %s\n", qUtf8Printable(detail));
    std::abort(); // libFuzzer reports the input as a crash
}

#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzz_failure(#condition);                                                              \
    } while (0)

inline bool same_question(const Question &a, const Question &b)
{
    return a.question == b.question && a.answers == b.answers && a.correct == b.correct;
}

inline bool same_bank(const QuestionBank &a, const QuestionBank &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same_question(a[i], b[i]))
            return false;
    }
    return true;
}

// The result of one load: the bank, or the BankError's message.
using LoadOutcome = std::variant<QuestionBank, QString>;

inline bool same_outcome(const LoadOutcome &a, const LoadOutcome &b)
{
    if (a.index() != b.index())
        return false;
    if (const auto *bank = std::get_if<QuestionBank>(&a))
        return same_bank(*bank, std::get<QuestionBank>(b));
    return std::get<QString>(a) == std::get<QString>(b);
}

// Runs `load`; a BankError becomes its message after the message's own checks, every other
// exception escapes.
template <typename Load> LoadOutcome load_outcome(const QString &origin, Load load)
{
    try {
        return load();
    } catch (const BankError &error) {
        const QString message = error.message();
        if (!message.startsWith(origin))
            fuzz_failure("the error message does not start with the origin", message);
        for (const QChar c : message) {
            const char16_t u = c.unicode();
            if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
                fuzz_failure("the error message is not one line of text", message);
        }
        return message;
    }
}

// Loads `bytes` with `load`, which must succeed, and requires the same bank back.
template <typename Load>
inline void require_loads_back(const QuestionBank &bank, const char *form, Load load)
{
    const LoadOutcome again = load_outcome(QString::fromLatin1(form), load);
    if (const auto *message = std::get_if<QString>(&again))
        fuzz_failure(form, *message);
    if (!same_bank(std::get<QuestionBank>(again), bank))
        fuzz_failure(form, QStringLiteral("loads back as another bank"));
}

// The invariants of a loaded bank: every correct index names one of the three answers, no text
// holds a NUL character (both forms refuse it), the compact JSON form is one line of printable
// ASCII that loads back as the same bank, so does the one-entry-per-line form, and so does the
// CSV form unless a text is one CSV cannot keep. Lint looks at it without failing.
inline void check_bank(const QuestionBank &bank)
{
    const auto no_nul = [](const QString &text) { return !text.contains(QChar(0)); };
    for (const Question &q : bank) {
        FUZZ_REQUIRE(q.correct >= 0 && q.correct <= 2);
        FUZZ_REQUIRE(no_nul(q.question) && no_nul(q.answers[0]) && no_nul(q.answers[1]) &&
                     no_nul(q.answers[2]));
    }

    const QByteArray json = bank_to_compact_json(bank);
    for (const char c : json)
        FUZZ_REQUIRE(c >= 0x20 && c < 0x7f);
    const LoadOutcome again = load_outcome(QStringLiteral("compact form"),
                                           [&] { return load_json_bank(json, "compact form"); });
    if (const auto *message = std::get_if<QString>(&again))
        fuzz_failure("the compact form of a loaded bank does not load", *message);
    FUZZ_REQUIRE(same_bank(std::get<QuestionBank>(again), bank));

    require_loads_back(bank, "lines form",
                       [&] { return load_json_bank(bank_to_json_lines(bank), "lines form"); });
    bool csv_keeps_all = true;
    for (const Question &q : bank)
        csv_keeps_all = csv_keeps_all && csv_obstacle(q).isEmpty();
    if (csv_keeps_all) {
        require_loads_back(bank, "CSV form", [&] {
            return parse_csv_bank(bank_to_csv(bank, "CSV form"), "CSV form");
        });
    }
    (void)lint_bank(bank, std::vector<int>(bank.size(), 1));
}

// Checks one outcome: a bank against the invariants (an error was checked when it was caught).
inline void check_outcome(const LoadOutcome &outcome)
{
    if (const auto *bank = std::get_if<QuestionBank>(&outcome))
        check_bank(*bank);
}
