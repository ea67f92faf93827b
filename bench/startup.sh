#!/usr/bin/env bash
# Start-up benchmark: the program against a bare Qt Widgets window, from process start to the
# first frame, interleaved, first offscreen and then on an X server (Xvfb).
#     bench/startup.sh [ROUNDS] [BUILD_DIR] [JSON_OUT]
# BUILD_DIR is a build configured with -DQUORVIA_BENCH=ON (default build-bench).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-30}
build_dir=${2:-build-bench}
json_out=${3:-}
warmup=3
if [ "$rounds" -lt 5 ]; then
  warmup=0 # a smoke run
fi

bare=$build_dir/bin/quorvia-bench-bare
program=$build_dir/bin/quorvia-bench-startup
for binary in "$bare" "$program"; do
  if [ ! -x "$binary" ]; then
    echo "startup.sh: $binary is missing; configure $build_dir with -DQUORVIA_BENCH=ON and build" >&2
    exit 1
  fi
done

driver=(python3 bench/startup_driver.py --rounds "$rounds" --warmup "$warmup")
if [ -n "$json_out" ]; then
  driver+=(--json "$json_out")
fi

QT_QPA_PLATFORM=offscreen "${driver[@]}" --label offscreen "$bare" "$program"
echo
# -noreset: without it the server resets whenever its last client leaves, and the next start
# pays for it, which makes the timings bimodal.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  "${driver[@]}" --label xvfb "$bare" "$program"
