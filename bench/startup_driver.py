#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

"""Times two programs from process start to their first frame, in pairs, and compares them.

Two ways to see the first frame:

- in-process (default): each program prints "first_frame_ns N" (N from CLOCK_MONOTONIC) once
  its first frame is out, then exits. The clock is read here just before the process is
  started, so the figure holds loading the shared libraries, building the window and the first
  paint. Peak memory is the child's maximum resident set size when it is reaped.
- external (--observer PATH): the observer (quorvia-bench-first-damage) starts the program, sees
  the first drawing into its main window on the X server and kills it; it prints the time, the
  processor time the program used (all its threads) and the peak memory. Nothing in the
  program takes part, so the shipped binary is timed as it is.

The programs run in pairs; a coin flip decides which of the two goes first in each pair, so a
change of load on the machine falls on both alike. Reported: the median of the ratios within
the pairs (program / baseline) beside the ratio of the two medians. Given more than one program
(versions of it, to see what a change is worth), each round runs them all in random order.
"""

import argparse
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time


def run_in_process(binary, env):
    with tempfile.TemporaryFile() as err:
        start = time.monotonic_ns()
        child = subprocess.Popen([binary], stdout=subprocess.PIPE, stderr=err, env=env)
        out = child.stdout.read().decode(errors="replace")
        child.stdout.close()
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        err.seek(0)
        errors = err.read().decode(errors="replace")
    frame = None
    for line in out.splitlines():
        if line.startswith("first_frame_ns "):
            frame = int(line.split()[1])
    if child.returncode != 0 or frame is None:
        sys.exit(f"{binary}: exit status {child.returncode}, first frame "
                 f"{'seen' if frame else 'not reported'}\n{errors}")
    return {"ms": (frame - start) / 1e6, "mib": usage.ru_maxrss / 1024.0}


def run_observed(observer, binary, env):
    done = subprocess.run([observer, binary], capture_output=True, env=env, text=True)
    fields = done.stdout.split()
    if done.returncode != 0 or len(fields) < 8 or fields[0] != "first_damage_ms":
        sys.exit(f"{observer} {binary}: exit status {done.returncode}\n{done.stdout}{done.stderr}")
    values = dict(zip(fields[0::2], fields[1::2]))
    return {"ms": float(values["first_damage_ms"]), "mib": int(values["peak_rss_kib"]) / 1024.0,
            "mapped_ms": float(values["mapped_ms"]), "cpu_ms": float(values["cpu_ms"]),
            "area": values["area"]}


def summary(values):
    if len(values) >= 2:
        q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    else:
        q1 = median = q3 = values[0]
    return {"median": median, "q1": q1, "q3": q3, "min": min(values), "max": max(values)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=30, help="rounds timed")
    parser.add_argument("--warmup", type=int, default=3, help="untimed rounds first")
    parser.add_argument("--label", default=os.environ.get("QT_QPA_PLATFORM", "default"))
    parser.add_argument("--observer", help="time the first drawing seen by this X client")
    parser.add_argument("--seed", type=int, help="for the random order; random when left out")
    parser.add_argument("--json", help="append the results as one JSON line to this file")
    parser.add_argument("baseline", help="the program to compare against")
    parser.add_argument("program", nargs="+",
                        help="the program; more than one compares versions, each against the "
                             "baseline and against the first")
    args = parser.parse_args()

    env = dict(os.environ)
    runtime_dir = tempfile.mkdtemp(prefix="quorvia-bench-")
    env["XDG_RUNTIME_DIR"] = runtime_dir
    binaries = [args.baseline] + args.program
    if args.observer:
        def run(binary):
            return run_observed(args.observer, binary, env)
    else:
        def run(binary):
            return run_in_process(binary, env)
    shuffle = random.Random(args.seed)

    load_before = os.getloadavg()
    for _ in range(args.warmup):
        for binary in binaries:
            run(binary)
    runs = [[] for _ in binaries]
    for _ in range(args.rounds):
        order = list(range(len(binaries)))
        shuffle.shuffle(order)  # with two programs: a coin flip for which goes first
        timed = {index: run(binaries[index]) for index in order}
        for index in range(len(binaries)):
            runs[index].append(timed[index])
    load_after = os.getloadavg()
    os.rmdir(runtime_dir)

    def ratios(index, against):
        return [a["ms"] / b["ms"] for a, b in zip(runs[index], runs[against])]

    def described(index):
        result = {"binary": os.path.basename(binaries[index]),
                  "first_frame_ms": summary([r["ms"] for r in runs[index]]),
                  "peak_rss_mib": summary([r["mib"] for r in runs[index]])}
        if args.observer:
            result["mapped_ms"] = summary([r["mapped_ms"] for r in runs[index]])
            result["cpu_ms"] = summary([r["cpu_ms"] for r in runs[index]])
            result["areas"] = sorted({r["area"] for r in runs[index]})
        return result

    measure = "first drawing seen by the X server" if args.observer else "first frame, in-process"
    result = {"label": args.label, "measure": measure, "external": bool(args.observer),
              "rounds": args.rounds, "load_before": load_before[0], "load_after": load_after[0],
              "baseline": described(0), "program": described(1)}
    base, prog = result["baseline"], result["program"]
    result["ratio_of_medians"] = prog["first_frame_ms"]["median"] / base["first_frame_ms"]["median"]
    result["paired_ratio"] = summary(ratios(1, 0))
    result["extra_memory_mib"] = prog["peak_rss_mib"]["median"] - base["peak_rss_mib"]["median"]
    if len(binaries) > 2:
        result["others"] = [dict(described(i), paired_ratio=summary(ratios(i, 0)),
                                 paired_ratio_to_program=summary(ratios(i, 1)))
                            for i in range(2, len(binaries))]

    order = "pairs" if len(binaries) == 2 else f"rounds of {len(binaries)}"
    print(f"start-up to the {measure}, {args.label}, {args.rounds} {order} in random order "
          f"(load average {load_before[0]:.2f} before, {load_after[0]:.2f} after)")
    print(f"{'':28} {'median':>8} {'q1':>8} {'q3':>8}   {'peak RSS':>9}   "
          f"paired ratio to the first")
    for index in range(len(binaries)):
        who = described(index)
        t = who["first_frame_ms"]
        line = (f"{who['binary']:28} {t['median']:6.1f}ms {t['q1']:6.1f}ms {t['q3']:6.1f}ms"
                f"   {who['peak_rss_mib']['median']:5.1f} MiB")
        if index > 0:
            paired = summary(ratios(index, 0))
            line += f"   {paired['median']:.3f} (q1 {paired['q1']:.3f}, q3 {paired['q3']:.3f})"
        if index > 1:
            paired = summary(ratios(index, 1))
            line += (f"; to {prog['binary']}: {paired['median']:.3f} (q1 {paired['q1']:.3f}, "
                     f"q3 {paired['q3']:.3f})")
        if args.observer:
            line += (f"; mapped at {who['mapped_ms']['median']:.1f}ms, processor time "
                     f"{who['cpu_ms']['median']:.1f}ms, first drawing {', '.join(who['areas'])}")
        print(line)
    print(f"median of paired ratios {result['paired_ratio']['median']:.3f}, ratio of medians "
          f"{result['ratio_of_medians']:.3f}, extra peak memory "
          f"{result['extra_memory_mib']:+.1f} MiB")
    if args.json:
        with open(args.json, "a") as out:
            out.write(json.dumps(result) + "\n")


if __name__ == "__main__":
    main()
