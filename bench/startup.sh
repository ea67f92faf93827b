#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up benchmark: the program against a bare Qt Widgets window, from process start to the
# first frame, in pairs in random order, measured three ways:
#   offscreen  the first frame as the benchmark build reports it, offscreen;
#   xvfb       the same on an X server (Xvfb);
#   external   the first drawing into the window as the X server sees it, timed from outside
#              by quorvia-bench-first-damage, for the shipped `quorvia` and the bare window
#              without any report, with a session bus as on a desktop: start-up as a user sees
#              it, the measure the target is set on.
#     bench/startup.sh [ROUNDS] [BUILD_DIR] [JSON_OUT] [MEASURES]
# BUILD_DIR is a build configured with -DQUORVIA_BENCH=ON (default build-bench); MEASURES a
# comma-separated choice of the three (default all).
#
# QUORVIA_BENCH_HIGH_PRIORITY=1 (root only) runs it all in a scheduling group of its own at the
# highest priority: on a machine shared with other builds, their load then disturbs the timings
# far less (without it, a loaded machine makes every start two to three times slower and the
# spread of the ratios wide).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${QUORVIA_BENCH_HIGH_PRIORITY:-}" = 1 ] && [ -z "${QUORVIA_BENCH_IN_GROUP:-}" ]; then
  export QUORVIA_BENCH_IN_GROUP=1
  exec setsid -w bash -c 'echo -20 > /proc/self/autogroup && exec nice -n -20 "$@"' startup \
    bash "$0" "$@"
fi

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
case ",$measures," in *,offscreen,* | *,xvfb,*)
  needed+=("$bin/quorvia-bench-bare" "$bin/quorvia-bench-startup") ;;
esac
case ",$measures," in *,external,*)
  needed+=("$bin/quorvia-bench-first-damage" "$bin/quorvia-bench-bare-plain" "$bin/quorvia") ;;
esac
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
  # As in a desktop session: a session bus with the accessibility bus started on it. Qt connects
  # to them during start-up; with no session bus at all, the bus library instead forks the
  # program to try to launch one and waits for that, tens of milliseconds that no user sees.
  QT_QPA_PLATFORM=xcb dbus-run-session -- "${xvfb[@]}" bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null
    exec "$@"' external "${driver[@]}" --label external \
    --observer "$bin/quorvia-bench-first-damage" "$bin/quorvia-bench-bare-plain" "$bin/quorvia" \
    2> >(grep -v '^dbus-daemon' >&2)
  ;;
esac
