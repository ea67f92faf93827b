#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the benchmarks into build-bench/ (the "bench" preset), runs them all in full and
# prints the table of figures with the targets. Takes a few minutes; run it on a quiet machine.
#     ./scripts/bench.sh            # build and run
#     ./scripts/bench.sh --no-build # run what is built
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-bench
if [ "${1:-}" != "--no-build" ]; then
  bash scripts/build.sh bench
fi

results=$build_dir/bench-results
rm -rf "$results"
mkdir -p "$results" "$results/xdg-runtime"
chmod 700 "$results/xdg-runtime"
export XDG_RUNTIME_DIR=$PWD/$results/xdg-runtime

# Five repetitions of each micro-benchmark; the table takes their medians.
repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_out_format=json)
"$build_dir/bin/quorvia-bench-loading" "${repeat[@]}" --benchmark_out="$results/loading.json"
QT_QPA_PLATFORM=offscreen "$build_dir/bin/quorvia-bench-window" "${repeat[@]}" \
  --benchmark_out="$results/window.json" 2> >(grep -v 'propagateSizeHints' >&2)
QT_QPA_PLATFORM=offscreen "$build_dir/bin/quorvia-bench-lint" "${repeat[@]}" \
  --benchmark_out="$results/lint.json"
bench/startup.sh 30 "$build_dir" "$results/startup.json"
if command -v valgrind >/dev/null; then
  bench/instructions.sh "$build_dir" | tee "$results/instructions.txt"
fi

echo
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
python3 bench/summarise.py "$results" | tee "$results/table.md"
