#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the real-window test under a virtual X server with a window manager.
# Usage: run_e2e.sh DRIVER PROGRAM. Exits 77 (skipped) when the X tools are missing, or fails
# then under QUORVIA_TOOLS_REQUIRED=1 (tests/require_tools.sh).
set -u
if [ "${1:-}" != --tools-checked ]; then
  exec bash "$(dirname "$0")/../require_tools.sh" xvfb-run xdotool openbox wmctrl xwininfo -- \
    bash "$0" --tools-checked "$@"
fi
shift
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
unset QT_QPA_PLATFORM
# QtTest reads its own arguments as test names: the program under test goes by environment.
export QUORVIA_PROGRAM="$2"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$1"
