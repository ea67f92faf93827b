#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where start-up time goes: the steps of start-up of the program and of the bare window.

Runs quorvia-bench-phases and quorvia-bench-bare-phases (bench/startup_phases.cpp) under
quorvia-bench-first-damage on an X server, in pairs in random order, and prints for each step
the median time since the start and the median time since the step before, up to the first drawing
the X server saw. Run it inside xvfb-run (bench/startup.sh shows how):

    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \\
        python3 bench/phases.py BUILD_DIR [ROUNDS]
"""

import os
import random
import statistics
import subprocess
import sys
import tempfile


def run(observer, binary, env):
    done = subprocess.run([observer, binary], capture_output=True, env=env, text=True)
    fields = done.stdout.split()
    if done.returncode != 0 or "start_ns" not in fields:
        sys.exit(f"{binary}: exit status {done.returncode}\n{done.stdout}{done.stderr}")
    values = dict(zip(fields[0::2], fields[1::2]))
    start = int(values["start_ns"])
    marks = {}
    for line in done.stderr.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0] == "phase":
            marks[parts[1]] = (int(parts[2]) - start) / 1e6
    marks["first_drawing_seen_by_the_server"] = float(values["first_damage_ms"])
    marks["window_mapped"] = float(values["mapped_ms"])
    return marks


def table(name, runs):
    names = sorted({m for r in runs for m in r},
                   key=lambda m: statistics.median(r[m] for r in runs if m in r))
    print(f"\n{name}, {len(runs)} runs: median ms since the start, and median ms since the "
          f"reading before")
    previous = None
    for mark in names:
        at = statistics.median(r[mark] for r in runs if mark in r)
        gaps = [r[mark] - r[previous] for r in runs if previous and mark in r and previous in r]
        gap = f"{statistics.median(gaps):8.2f}" if gaps else ""
        seen = sum(mark in r for r in runs)
        note = f"   (in {seen} of the runs)" if seen < len(runs) else ""
        print(f"  {mark:40} {at:8.2f} {gap}{note}")
        previous = mark


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    observer = os.path.join(build, "bin", "quorvia-bench-first-damage")
    programs = {"bare window": os.path.join(build, "bin", "quorvia-bench-bare-phases"),
                "program": os.path.join(build, "bin", "quorvia-bench-phases")}
    env = dict(os.environ)
    env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="quorvia-phases-")
    load = os.getloadavg()[0]
    for binary in programs.values():  # warm-up
        run(observer, binary, env)
    runs = {name: [] for name in programs}
    for _ in range(rounds):
        order = list(programs)
        random.shuffle(order)
        for name in order:
            runs[name].append(run(observer, programs[name], env))
    os.rmdir(env["XDG_RUNTIME_DIR"])
    print(f"load average {load:.2f} before, {os.getloadavg()[0]:.2f} after")
    for name in programs:
        table(name, runs[name])


if __name__ == "__main__":
    main()
