#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command as a client of its own Wayland compositor, started on a private runtime
# directory, socket and session bus, and stopped by its process id when the command ends.
#     run_wayland.sh [--on-x11] weston|mutter|kwin COMMAND [ARGS...]
# By default the compositor draws a 1280 x 1024 output in memory (headless). With --on-x11 it
# runs in a window of its own Xvfb instead, so that a test can move the pointer and click with
# xdotool as a user would and read the output back from the X server; the display's name is
# then in QUORVIA_X11_DISPLAY (the command itself gets no DISPLAY, so Qt cannot fall back to X).
# The compositor's name is in QUORVIA_COMPOSITOR.
# Qt clients use the Wayland platform. QUORVIA_QT_PLATFORMS may name Qt's platform plugin
# folder. A missing compositor or tool skips (77) with the reason, or fails (1) when
# QUORVIA_COMPOSITORS_REQUIRED is 1, as under scripts/test.sh, which installs them all.
# Otherwise exits with the command's status.
set -u

on_x11=0
if [ "${1:-}" = --on-x11 ]; then
  on_x11=1
  shift
fi
compositor=${1:-}
shift || true
if [ $# -eq 0 ]; then
  echo "usage: run_wayland.sh [--on-x11] weston|mutter|kwin COMMAND [ARGS...]" >&2
  exit 2
fi

missing() {
  if [ "${QUORVIA_COMPOSITORS_REQUIRED:-0}" = 1 ]; then
    echo "FAIL: $* (scripts/setup-deps.sh installs it)" >&2
    exit 1
  fi
  echo "SKIP: $* (scripts/setup-deps.sh installs it)"
  exit 77
}

case $compositor in
weston) program=weston package=weston ;;
mutter) program=mutter package=mutter ;;
kwin) program=kwin_wayland package=kwin-wayland ;;
*)
  echo "run_wayland.sh: unknown compositor '$compositor' (weston, mutter or kwin)" >&2
  exit 2
  ;;
esac
command -v "$program" >/dev/null 2>&1 || missing "$program is not installed (package $package)"
# wayland-info tells when any of the compositors is ready (weston 14 no longer ships the
# weston-info it replaces).
command -v wayland-info >/dev/null 2>&1 || missing "wayland-info is not installed (package wayland-utils)"
command -v dbus-daemon >/dev/null 2>&1 || missing "dbus-daemon is not installed (package dbus-daemon)"
if [ -n "${QUORVIA_QT_PLATFORMS:-}" ] && [ ! -e "$QUORVIA_QT_PLATFORMS/libqwayland-generic.so" ]; then
  missing "Qt's Wayland platform plugin is not installed (package qt6-wayland)"
fi
if [ $on_x11 = 1 ]; then
  command -v Xvfb >/dev/null 2>&1 || missing "Xvfb is not installed (package xvfb)"
  command -v xdotool >/dev/null 2>&1 || missing "xdotool is not installed (package xdotool)"
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/quorvia-wayland.XXXXXX") # mode 700, as Wayland asks
pids=()
stop_all() {
  local index
  for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
    kill "${pids[index]}" 2>/dev/null
    wait "${pids[index]}" 2>/dev/null
  done
  rm -rf "$runtime"
}
trap stop_all EXIT
# Ended from outside (a test timeout, Ctrl-C): the EXIT trap above still stops everything.
trap 'exit 143' TERM INT HUP

# Prints the logs and fails when the process with the given id has ended.
check_alive() {
  if ! kill -0 "$1" 2>/dev/null; then
    echo "$2 did not start:" >&2
    cat "$runtime"/*.log >&2
    exit 1
  fi
}

# The compositor and its helpers read no configuration of the user's and talk on no bus but
# their own.
compositor_environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
  XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime/config" XDG_DATA_HOME="$runtime/data"
  XDG_CACHE_HOME="$runtime/cache" GSETTINGS_BACKEND=memory)
mkdir -p "$runtime/config" "$runtime/data" "$runtime/cache"

dbus-daemon --session --nofork --nopidfile --print-address=1 >"$runtime/bus" 2>"$runtime/dbus.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$runtime/bus" ] && break
  check_alive "${pids[-1]}" dbus-daemon
  sleep 0.05
done
# The daemon may print more after the address: only the first line is the address.
compositor_environment+=(DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$runtime/bus")")

if [ $on_x11 = 1 ]; then
  exec 3>"$runtime/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$runtime/display" ] && break
    check_alive "${pids[-1]}" Xvfb
    sleep 0.05
  done
  x11_display=:$(head -n 1 "$runtime/display")
  export QUORVIA_X11_DISPLAY=$x11_display
  compositor_environment+=(DISPLAY="$x11_display")
fi

socket=wayland-quorvia
case $compositor:$on_x11 in
weston:0) arguments=(weston --backend=headless-backend.so --use-pixman) ;;
weston:1) arguments=(weston --backend=x11-backend.so --use-pixman) ;;
mutter:0) arguments=(mutter --headless --virtual-monitor 1280x1024) ;;
mutter:1) arguments=(env MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024 mutter --nested) ;;
kwin:*)
  # A copy without the file capabilities the packaged binary carries: where the system (a
  # container, say) withholds them, the kernel refuses to start the original. KWin only takes
  # its own platform plugin when its file is named kwin_wayland.
  mkdir -p "$runtime/bin"
  cp "$(command -v kwin_wayland)" "$runtime/bin/kwin_wayland"
  arguments=("$runtime/bin/kwin_wayland" --no-lockscreen --no-global-shortcuts --socket "$socket")
  if [ $on_x11 = 1 ]; then
    arguments+=(--x11-display "$x11_display")
  else
    arguments+=(--virtual)
  fi
  ;;
esac
case $compositor in
weston) arguments+=(--width=1280 --height=1024 --socket="$socket" --idle-time=0 --no-config
  --debug --log="$runtime/weston.log") ;;
mutter) arguments+=(--wayland --no-x11 --wayland-display "$socket") ;;
kwin) arguments+=(--width 1280 --height 1024) ;;
esac
"${compositor_environment[@]}" "${arguments[@]}" >"$runtime/$compositor.log" 2>&1 &
pids+=($!)

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QUORVIA_COMPOSITOR=$compositor
unset DISPLAY
# Ready once the shell's globals are announced on the socket.
ready=0
for _ in $(seq 200); do
  check_alive "${pids[-1]}" "$compositor"
  if [ -S "$runtime/$socket" ] && wayland-info 2>/dev/null | grep -q xdg_wm_base; then
    ready=1
    break
  fi
  sleep 0.1
done
if [ $ready = 0 ]; then
  echo "$compositor did not announce its shell within 20 s:" >&2
  cat "$runtime"/*.log >&2
  exit 1
fi
# Weston on X moves its own pointer by how far the X pointer moved, and knows where the X pointer
# is only if it saw the pointer enter its window, which it may not: its window opens under the
# pointer. To the far corner and back to the origin puts both pointers at (0, 0), wherever
# Weston's was (it stops at the edges), so that every later move lands where it is aimed.
if [ "$compositor:$on_x11" = weston:1 ]; then
  DISPLAY=$x11_display xdotool mousemove 1279 1023 sleep 0.1 mousemove 0 0 sleep 0.1 || {
    echo "xdotool could not move the pointer on $x11_display" >&2
    exit 1
  }
fi

# In the background, so that a signal to this script is handled at once, not when the command
# ends; the command is then stopped first, with the rest.
"$@" &
pids+=($!)
wait "${pids[-1]}"
