#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a widget test as if a screen reader were running: on a virtual X server, with a private
# session bus on which the accessibility bus is started, and Qt's AT-SPI bridge switched on.
# Only then does Qt pass accessibility events on at all; the offscreen platform never does.
#     with_accessibility_bus.sh TEST [ARGS...]
set -euo pipefail

if [ "${1:-}" != --inside ]; then
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" --inside "$@"
fi
shift

# Starting the accessibility bus is what a screen reader's session does; Qt connects to it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_QPA_PLATFORM=xcb
# Normally a screen reader sets the bus's "enabled" flag; this stands in for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$@"
