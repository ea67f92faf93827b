#!/usr/bin/env python3
"""Times programs from process start to their first frame, interleaved, and compares them.

Each program must print "first_frame_ns N" (N from CLOCK_MONOTONIC) once its first frame is
out, then exit. The clock is read here just before the process is started, so the figure holds
loading the shared libraries, building the window and the first paint. Peak memory is the
child's maximum resident set size as the kernel reports it when the child is reaped.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(binary, env):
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
    return (frame - start) / 1e6, usage.ru_maxrss / 1024.0


def summary(values):
    if len(values) >= 2:
        q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    else:
        q1 = median = q3 = values[0]
    return {"median": median, "q1": q1, "q3": q3, "min": min(values), "max": max(values)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--warmup", type=int, default=3, help="untimed rounds first")
    parser.add_argument("--label", default=os.environ.get("QT_QPA_PLATFORM", "default"))
    parser.add_argument("--json", help="append the results as one JSON line to this file")
    parser.add_argument("baseline", help="the program to compare against")
    parser.add_argument("program")
    args = parser.parse_args()

    env = dict(os.environ)
    runtime_dir = tempfile.mkdtemp(prefix="quorvia-bench-")
    env["XDG_RUNTIME_DIR"] = runtime_dir
    programs = {"baseline": args.baseline, "program": args.program}

    for _ in range(args.warmup):
        for binary in programs.values():
            run_once(binary, env)
    times = {name: [] for name in programs}
    memory = {name: [] for name in programs}
    for _ in range(args.rounds):
        for name, binary in programs.items():  # A B A B ...
            ms, mib = run_once(binary, env)
            times[name].append(ms)
            memory[name].append(mib)
    os.rmdir(runtime_dir)

    result = {"label": args.label, "rounds": args.rounds}
    for name, binary in programs.items():
        result[name] = {"binary": os.path.basename(binary),
                        "first_frame_ms": summary(times[name]),
                        "peak_rss_mib": summary(memory[name])}
    base, prog = result["baseline"], result["program"]
    result["ratio_of_medians"] = prog["first_frame_ms"]["median"] / base["first_frame_ms"]["median"]
    result["extra_memory_mib"] = prog["peak_rss_mib"]["median"] - base["peak_rss_mib"]["median"]

    print(f"start-up to first frame, {args.label}, {args.rounds} rounds each, interleaved")
    print(f"{'':24} {'median':>8} {'q1':>8} {'q3':>8}   {'peak RSS':>9}")
    for name in programs:
        t = result[name]["first_frame_ms"]
        m = result[name]["peak_rss_mib"]
        print(f"{result[name]['binary']:24} {t['median']:6.1f}ms {t['q1']:6.1f}ms {t['q3']:6.1f}ms"
              f"   {m['median']:5.1f} MiB")
    print(f"ratio of medians {result['ratio_of_medians']:.3f}, "
          f"extra peak memory {result['extra_memory_mib']:+.1f} MiB")
    if args.json:
        with open(args.json, "a") as out:
            out.write(json.dumps(result) + "\n")


if __name__ == "__main__":
    main()
