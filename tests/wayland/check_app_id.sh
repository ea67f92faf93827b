#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The app_id the program's window gives the compositor, read from the client's own protocol
# log: it must be the desktop ID, by which a desktop finds the window's launcher and icon.
# The log names an object `interface@id` up to libwayland 1.22 and `interface#id` from 1.23.
#     check_app_id.sh PROGRAM APP_ID      (a client of run_wayland.sh's compositor)
set -u
program=$1
app_id=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

WAYLAND_DEBUG=client "$program" 2>"$log" &
pid=$!
for _ in $(seq 100); do
  grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id(' "$log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

sent=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_app_id("[^"]*")' "$log" | sed 's/.*set_app_id("\(.*\)")/\1/' | sort -u)
if [ "$sent" != "$app_id" ]; then
  echo "FAIL: the window's app_id is '${sent:-none}', not the desktop ID '$app_id'"
  exit 1
fi
echo "app_id: $sent"
