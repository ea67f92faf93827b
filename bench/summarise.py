#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the benchmark figures of one run as a Markdown table, with the targets.

Reads RESULTS_DIR/loading.json, RESULTS_DIR/window.json, RESULTS_DIR/lint.json (Google Benchmark's JSON output,
with repetitions, so that medians are present) and RESULTS_DIR/startup.json (bench/startup.sh).
Either may be missing; the table then shows what there is.
"""

import json
import os
import sys

# Targets on the reference machine.
STARTUP_RATIO = 1.15
EXTRA_MEMORY_MIB = 15.0
QUESTION_REBUILD_MS = 4.0
BANK_100K_MS = 150.0
# Lint of a 44,463-entry bank in under a minute.
LINT_ENTRIES_PER_S = 44463 / 60
GROWTH_10K_TO_100K = 1.3

UNITS_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def medians(path):
    with open(path) as source:
        data = json.load(source)
    result = {}
    for run in data["benchmarks"]:
        name = run["run_name"] if "run_name" in run else run["name"]
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
            continue
        scale = UNITS_MS[run.get("time_unit", "ns")]
        result[name] = {"real": run["real_time"] * scale, "cpu": run["cpu_time"] * scale,
                        "entries_per_s": run.get("entries/s")}
    return result


def verdict(ok):
    return "met" if ok else "**missed**"


def main():
    results = sys.argv[1] if len(sys.argv) > 1 else "build-bench/bench-results"
    bench = {}
    for name in ("loading.json", "window.json", "lint.json"):
        if os.path.exists(os.path.join(results, name)):
            bench.update(medians(os.path.join(results, name)))
    startup = {}
    startup_path = os.path.join(results, "startup.json")
    if os.path.exists(startup_path):
        with open(startup_path) as source:
            for line in source:
                run = json.loads(line)
                startup[run["label"]] = run

    rows = []
    # The target is set on start-up as a user sees it: the external measure. The in-process
    # first frame stays beside it for comparison with earlier figures.
    for label, run in startup.items():
        base, prog = run["baseline"], run["program"]
        measure = run.get("measure", "first frame, in-process")
        load = ""
        if "load_before" in run:
            load = f", load {run['load_before']:.1f}-{run['load_after']:.1f}"
        for who in (base, prog):
            t = who["first_frame_ms"]
            rows.append((f"start-up to the {measure}, {label}: {who['binary']}",
                         f"{t['median']:.1f} ms (q1 {t['q1']:.1f}, q3 {t['q3']:.1f}), "
                         f"peak {who['peak_rss_mib']['median']:.1f} MiB", ""))
        paired = run.get("paired_ratio")
        if run.get("external"):
            met = paired["median"] <= STARTUP_RATIO
            check = f"<= {STARTUP_RATIO}x (the target): {verdict(met)}"
        else:
            check = "for comparison; the target is on the external measure"
        if paired:
            figure = (f"{paired['median']:.3f}x (q1 {paired['q1']:.3f}, q3 {paired['q3']:.3f}); "
                      f"ratio of medians {run['ratio_of_medians']:.3f}x")
        else:
            figure = f"ratio of medians {run['ratio_of_medians']:.3f}x"
        rows.append((f"start-up ratio, {label}: median of paired ratios "
                     f"({run['rounds']} pairs{load})", figure, check))
        rows.append((f"extra peak memory, {label}", f"{run['extra_memory_mib']:+.1f} MiB",
                     f"<= {EXTRA_MEMORY_MIB:.0f} MiB: "
                     f"{verdict(run['extra_memory_mib'] <= EXTRA_MEMORY_MIB)}"))

    def timed(name, target=None, label=None):
        if name not in bench:
            return
        b = bench[name]
        figure = f"{b['real']:.3f} ms (CPU {b['cpu']:.3f} ms)"
        check = ""
        if target is not None:
            check = f"< {target:g} ms: {verdict(b['real'] < target)}"
        rows.append((label or name, figure, check))

    for regime, word in ((1, "fresh memory, as at start-up"), (0, "warm, loaded again and again")):
        timed(f"BM_LoadQuestions/0/fresh:{regime}",
              label=f"load_questions, embedded 300-question bank, {word}")
    for regime, word in ((1, "fresh"), (0, "warm")):
        for form in ("EmbeddedBank", "JsonBank", "CsvBank"):
            for size in (300, 10000, 100000):
                name = f"BM_{form}/questions:{size}/fresh:{regime}"
                if name not in bench:
                    continue
                per_question_us = bench[name]["real"] * 1e3 / size
                timed(name, BANK_100K_MS if size == 100000 else None)
                rows[-1] = (rows[-1][0], rows[-1][1] + f", {per_question_us:.2f} us/question",
                            rows[-1][2])
            small = bench.get(f"BM_{form}/questions:10000/fresh:{regime}")
            large = bench.get(f"BM_{form}/questions:100000/fresh:{regime}")
            if small and large:
                growth = (large["real"] / 100000) / (small["real"] / 10000)
                rows.append((f"BM_{form} ({word}): time per question, 100,000 vs 10,000",
                             f"{growth:.2f}x",
                             f"< {GROWTH_10K_TO_100K}x: {verdict(growth < GROWTH_10K_TO_100K)}"))
    for size in ("w:340/h:105", "w:240/h:74", "w:180/h:56"):
        timed(f"BM_DecodeLogo/{size}")
    timed("BM_RebuildWelcome")
    timed("BM_RebuildQuestion", QUESTION_REBUILD_MS)
    timed("BM_RebuildResults")
    for name in ("BM_StartQuiz/300", "BM_StartQuiz/100000", "BM_SessionRound/300",
                 "BM_SessionRound/100000", "BM_AnswerTurn/300", "BM_AnswerTurn/100000",
                 "BM_WholeRound"):
        timed(name)

    for size in (1000, 50000):
        run = bench.get(f"BM_lint/{size}")
        if run and run["entries_per_s"]:
            rate = run["entries_per_s"]
            rows.append((f"lint, {size:,}-entry bank: entries per second of processor time",
                         f"{rate:,.0f} ({run['real']:.0f} ms, CPU {run['cpu']:.0f} ms)",
                         f">= {LINT_ENTRIES_PER_S:,.0f}/s (44,463 entries in a minute): "
                         f"{verdict(rate >= LINT_ENTRIES_PER_S)}"))

    print("| Measure | Median | Target |")
    print("|---|---|---|")
    for measure, figure, check in rows:
        print(f"| {measure} | {figure} | {check} |")


if __name__ == "__main__":
    main()
