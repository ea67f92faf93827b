#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up counted in instructions rather than time, so the figure does not depend on the
# machine's load: callgrind runs the benchmark builds of the program and of the bare window,
# offscreen, from process start to the first frame, and this prints the instructions of all
# threads and of the main thread (the path to the first frame) with their ratios.
#     bench/instructions.sh [BUILD_DIR]    # default build-bench
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-bench}

if ! command -v valgrind >/dev/null; then
  echo "instructions.sh: valgrind is not installed (apt-get install valgrind)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/xdg-runtime"

count() { # BINARY NAME: prints "all main" in instructions
  XDG_RUNTIME_DIR=$work/xdg-runtime QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind \
    --separate-threads=yes --callgrind-out-file="$work/$2" "$1" >/dev/null 2>&1
  python3 - "$work/$2" <<'PY'
import glob, sys
counts = []
for path in sorted(glob.glob(sys.argv[1] + "-*")):
    for line in open(path):
        if line.startswith("summary:"):
            counts.append(int(line.split()[1]))
print(sum(counts), counts[0]) # the first thread is the main thread
PY
}

read -r bare_all bare_main < <(count "$build_dir/bin/quorvia-bench-bare" bare)
read -r program_all program_main < <(count "$build_dir/bin/quorvia-bench-startup" program)
python3 - "$bare_all" "$bare_main" "$program_all" "$program_main" <<'PY'
import sys
bare_all, bare_main, program_all, program_main = map(int, sys.argv[1:])
print("instructions to the first frame, offscreen (callgrind)  bare window / Quorvia / ratio")
print(f"  all threads   {bare_all / 1e6:7.1f} M / {program_all / 1e6:7.1f} M / {program_all / bare_all:.2f}x")
print(f"  main thread   {bare_main / 1e6:7.1f} M / {program_main / 1e6:7.1f} M / {program_main / bare_main:.2f}x")
PY
