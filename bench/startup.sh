#!/usr/bin/env bash
# Start-up benchmark: the program against a bare Qt Widgets window, from process start to the
# first frame, in pairs in random order, measured three ways:
#   offscreen  the first frame as the benchmark build reports it, offscreen;
#   xvfb       the same on an X server (Xvfb);
#   external   the first drawing into the window as the X server sees it, timed from outside
#              by quorvia-bench-first-damage, for the shipped `quorvia` and the bare window
#              without any report: start-up as a user sees it, the measure the target is set on.
#     bench/startup.sh [ROUNDS] [BUILD_DIR] [JSON_OUT] [MEASURES]
# BUILD_DIR is a build configured with -DQUORVIA_BENCH=ON (default build-bench); MEASURES a
# comma-separated choice of the three (default all).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-30}
build_dir=${2:-build-bench}
json_out=${3:-}
measures=${4:-offscreen,xvfb,external}
warmup=3
if [ "$rounds" -lt 5 ]; then
  warmup=0 # a smoke run
fi

bin=$build_dir/bin
needed=()
case ",$measures," in *,offscreen,* | *,xvfb,*) needed+=("$bin/quorvia-bench-bare" "$bin/quorvia-bench-startup") ;; esac
case ",$measures," in *,external,*) needed+=("$bin/quorvia-bench-first-damage" "$bin/quorvia-bench-bare-plain" "$bin/quorvia") ;; esac
for binary in "${needed[@]}"; do
  if [ ! -x "$binary" ]; then
    echo "startup.sh: $binary is missing; configure $build_dir with -DQUORVIA_BENCH=ON and build" >&2
    exit 1
  fi
done

driver=(python3 bench/startup_driver.py --rounds "$rounds" --warmup "$warmup")
if [ -n "$json_out" ]; then
  driver+=(--json "$json_out")
fi
# -noreset: without it the server resets whenever its last client leaves, and the next start
# pays for it, which makes the timings bimodal.
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

first=1
separate() {
  if [ "$first" -eq 0 ]; then echo; fi
  first=0
}
case ",$measures," in *,offscreen,*)
  separate
  QT_QPA_PLATFORM=offscreen "${driver[@]}" --label offscreen \
    "$bin/quorvia-bench-bare" "$bin/quorvia-bench-startup"
  ;;
esac
case ",$measures," in *,xvfb,*)
  separate
  QT_QPA_PLATFORM=xcb "${xvfb[@]}" "${driver[@]}" --label xvfb \
    "$bin/quorvia-bench-bare" "$bin/quorvia-bench-startup"
  ;;
esac
case ",$measures," in *,external,*)
  separate
  QT_QPA_PLATFORM=xcb "${xvfb[@]}" "${driver[@]}" --label external \
    --observer "$bin/quorvia-bench-first-damage" "$bin/quorvia-bench-bare-plain" "$bin/quorvia"
  ;;
esac
