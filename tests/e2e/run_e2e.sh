#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the real-window test under a virtual X server with a window manager.
# Usage: run_e2e.sh DRIVER PROGRAM. Exits 77 (skipped) when the X tools are missing.
set -u
for tool in xvfb-run xdotool openbox wmctrl; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/setup-deps.sh installs it)"
    exit 77
  fi
done
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
unset QT_QPA_PLATFORM
# QtTest reads its own arguments as test names: the program under test goes by environment.
export QUORVIA_PROGRAM="$2"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$1"
