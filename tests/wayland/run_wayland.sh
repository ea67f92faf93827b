#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command as a client of its own headless Wayland compositor: weston on a private
# runtime directory and socket, with a 1280 x 1024 output drawn in memory (so that
# weston-screenshooter can read it), stopped by its process id when the command ends.
#     run_wayland.sh COMMAND [ARGS...]
# Qt clients use the Wayland platform. QUORVIA_QT_PLATFORMS may name Qt's platform plugin
# folder. Exits 77 (skipped) when weston or Qt's Wayland plugin is missing, else with the
# command's status.
set -u

if ! command -v weston >/dev/null 2>&1; then
  echo "SKIP: weston is not installed (scripts/setup-deps.sh installs it)"
  exit 77
fi
if [ -n "${QUORVIA_QT_PLATFORMS:-}" ] && [ ! -e "$QUORVIA_QT_PLATFORMS/libqwayland-generic.so" ]; then
  echo "SKIP: Qt's Wayland platform plugin is not installed (package qt6-wayland)"
  exit 77
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/quorvia-wayland.XXXXXX") # mode 700, as Wayland asks
socket=wayland-quorvia
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket="$socket" --idle-time=0 --no-config --debug \
  --log="$runtime/weston.log" >"$runtime/weston.out" 2>&1 &
weston_pid=$!
stop_weston() {
  kill "$weston_pid" 2>/dev/null
  wait "$weston_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap stop_weston EXIT

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
# Ready once the shell's globals are announced on the socket.
for _ in $(seq 100); do
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston did not start:" >&2
    cat "$runtime/weston.out" "$runtime/weston.log" >&2
    exit 1
  fi
  if weston-info 2>/dev/null | grep -q xdg_wm_base; then
    break
  fi
  sleep 0.1
done

"$@"
