// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Bank loading: the program's own load, and generated banks of growing size in both input
// forms. "per_question" is the time per entry, which should stay flat as the bank grows.
//
// Two regimes. "fresh" is the program's: it loads its bank once, into a fresh process, so
// each load here starts from fresh memory too (the last bank freed and the allocator's free
// memory handed back to the system, untimed); every page the bank fills is then a page
// fault. "warm" loads again and again into whatever memory the allocator kept: a small bank
// reuses it, while one past the allocator's thresholds gets new pages every time, so it
// shows the allocator as much as the loader.
#include "bank_loader.h"
#include "generated_bank.h"
#include "load_questions.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <functional>
#include <stdexcept>

namespace {

enum Regime : int { Warm = 0, Fresh = 1 };

// Page faults so far: on a virtual machine each costs more than a bank entry's parsing.
long page_faults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void run_loads(benchmark::State &state, const std::function<QuestionBank()> &load,
               bool per_question)
{
    const bool fresh = state.range(1) == Fresh;
    std::size_t size = 0;
    long faults = 0;
    for (auto _ : state) {
        const long faults_before = page_faults();
        QuestionBank bank = load();
        faults += page_faults() - faults_before;
        size = bank.size();
        benchmark::DoNotOptimize(bank);
        if (fresh) {
            state.PauseTiming();
            bank = QuestionBank();
            malloc_trim(0);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * qsizetype(size));
    state.counters["page_faults"] =
        benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
    if (per_question) {
        if (size != static_cast<std::size_t>(state.range(0)))
            throw std::runtime_error("the bank did not load whole");
        state.counters["per_question"] =
            benchmark::Counter(double(size), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
    }
}

void BM_LoadQuestions(benchmark::State &state)
{
    run_loads(state, load_questions, false);
}
BENCHMARK(BM_LoadQuestions)
    ->ArgNames({"", "fresh"})
    ->Args({0, Fresh})
    ->Args({0, Warm})
    ->Unit(benchmark::kMicrosecond);

// The embedded form as start-up reads it: base64, UTF-8 check, JSON.
void BM_EmbeddedBank(benchmark::State &state)
{
    const QByteArray text = generated_bank::json(std::size_t(state.range(0))).toBase64();
    const QString origin = QStringLiteral("embedded bank");
    run_loads(
        state, [&] { return load_embedded_bank(text, origin); }, true);
}

void BM_JsonBank(benchmark::State &state)
{
    const QByteArray json = generated_bank::json(std::size_t(state.range(0)));
    const QString origin = QStringLiteral("bench.json");
    run_loads(
        state, [&] { return load_json_bank(json, origin); }, true);
}

void BM_CsvBank(benchmark::State &state)
{
    const QByteArray csv = generated_bank::csv(std::size_t(state.range(0)));
    const QString origin = QStringLiteral("questions.csv");
    run_loads(
        state, [&] { return parse_csv_bank(csv, origin); }, true);
}

void bank_sizes(benchmark::internal::Benchmark *bench)
{
    bench->ArgNames({"questions", "fresh"})->Unit(benchmark::kMillisecond);
    for (int regime : {Fresh, Warm}) {
        for (int size : {300, 10000, 100000})
            bench->Args({size, regime});
    }
}
BENCHMARK(BM_EmbeddedBank)->Apply(bank_sizes);
BENCHMARK(BM_JsonBank)->Apply(bank_sizes);
BENCHMARK(BM_CsvBank)->Apply(bank_sizes);

} // namespace

BENCHMARK_MAIN();
