// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Lint throughput: entries per second of the bank tool's lint (the authoring checks and the
// question screen's fit at both window sizes), at 1,000 and 50,000 entries. The bank mixes
// short and long texts in English, Arabic and Chinese, with answers that shrink, wrap or are
// shortened and questions that shrink or scroll.
//     quorvia-bench-lint                       the benchmark
//     quorvia-bench-lint --write-bank N FILE   writes that bank of N entries as JSON, to time
//                                              the tool itself on it
#include "bank_json.h"
#include "screen_lint.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

QString english(std::size_t n, int words)
{
    static const char *const vocabulary[] = {
        "function", "loop", "variable", "module", "memory", "program", "students", "value",
        "returns",  "list", "string",   "index",  "error",  "class",   "object",   "file"};
    QString text = QStringLiteral("Entry %1:").arg(n + 1);
    for (int w = 0; w < words; ++w)
        text += u' ' + QLatin1StringView(vocabulary[(n * 7 + std::size_t(w) * 3) % 16]);
    return text;
}

// Entry n: mostly short English, every 9th a long answer, every 13th a long question, every
// 7th Arabic, every 11th Chinese.
Question entry(std::size_t n)
{
    const QString arabic = QString::fromUtf8(
        "\u0645\u0627 \u0647\u0648 \u0627\u0633\u0645 \u0623\u0637\u0648\u0644 \u0646\u0647\u0631 "
        "\u0641\u064a \u0627\u0644\u0639\u0627\u0644\u0645");
    const QString chinese = QString::fromUtf8("\u4e16\u754c\u4e0a\u6700\u957f\u7684\u6cb3\u6d41");
    Question q{english(n, 8 + int(n % 5)),
               {english(n + 1, 2), english(n + 2, 3 + int(n % 4)), english(n + 3, 4)},
               int(n % 3)};
    if (n % 9 == 0)
        q.answers[1] = english(n, 14 + int(n % 20));
    if (n % 13 == 0)
        q.question = english(n, 60 + int(n % 90));
    if (n % 7 == 0) {
        q.question = arabic + QStringLiteral(" %1\u061f").arg(n);
        q.answers[0] = (arabic + u' ').repeated(1 + int(n % 5));
    }
    if (n % 11 == 0) {
        q.question = chinese + QStringLiteral("%1\uff1f").arg(n);
        q.answers[2] = chinese.repeated(1 + int(n % 9));
    }
    return q;
}

QuestionBank lint_bank(std::size_t size)
{
    QuestionBank bank;
    bank.reserve(size);
    for (std::size_t n = 0; n < size; ++n)
        bank.push_back(entry(n));
    return bank;
}

void BM_lint(benchmark::State &state)
{
    const auto size = std::size_t(state.range(0));
    const QuestionBank bank = lint_bank(size);
    std::vector<int> lines(size);
    for (std::size_t i = 0; i < size; ++i)
        lines[i] = int(i) + 2;
    std::size_t findings = 0;
    for (auto _ : state)
        findings = lint_entries(bank, lines, QStringLiteral("line"), [](const LintFinding &) {});
    state.counters["entries/s"] =
        benchmark::Counter(double(size), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["findings"] = double(findings);
}
BENCHMARK(BM_lint)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--write-bank") == 0) {
        QFile out(QFile::decodeName(argv[3]));
        const QByteArray json = bank_to_json_lines(lint_bank(std::size_t(std::atol(argv[2]))));
        if (!out.open(QIODevice::WriteOnly) || out.write(json) != json.size()) {
            std::fprintf(stderr, "%s: cannot write: %s\n", argv[3], qPrintable(out.errorString()));
            return 1;
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
