#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer under Wine, as a user meets it: a silent install into a fresh prefix puts
# every file in place with its Start-menu entry and its uninstall entry; the installed program
# opens its 960 x 720 window, a click starts a session and the key B answers; a silent uninstall
# removes all it installed. Runs in the Windows build's test stage (an X server and a window
# manager are there).
#     installed_program.sh SETUP.exe
set -u
# shellcheck source=installed_prefix.sh
. "$(dirname "$0")/installed_prefix.sh" "$1"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvia"
uninstall_key='Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorvia'

# Installed silently: what lands where.
install_silently
for file in quorvia.exe quorvia-bank.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll platforms/qwindows.dll \
  fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf examples/questions.csv \
  licences/GPL-3.0-or-later.txt Uninstall.exe; do
  [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ -f "$menu/Quorvia.lnk" ] || fail "no Start-menu entry"
grep -qF "[$uninstall_key]" "$WINEPREFIX/system.reg" || fail "no uninstall entry in the registry"

# The installed program: its window, a click on the start button, a key that answers. Pixels
# are read from the window's own picture; the colours are the theme's. Where the answers stand
# depends on the question asked (the bank's order is random): the answers' column is searched.
wine "$folder/quorvia.exe" 2>"$work/stderr" &
program_pid=$!
window=$(find_window 'TALUVE Quorvia')
[ -n "$window" ] || fail "no window titled \"TALUVE Quorvia\" within 20 s"
read_geometry "$window"
[ "$WIDTH" = 960 ] && [ "$HEIGHT" = 720 ] || fail "the window is ${WIDTH}x$HEIGHT, not 960x720"
wait_for_colour "the start button" 340 554 1 1 '#A66A12' # gold
xdotool mousemove --window "$window" 340 554 click 1
wait_for_colour "the answers, waiting" 90 250 1 300 '#F3F4F6'
colours_at 90 250 1 300 | grep -qx -e '#E63946' -e '#22A355' && fail "an answer is marked before any key"
xdotool windowactivate --sync "$window" key b
wait_for_colour "answer B, answered" 90 250 1 300 '#E63946' '#22A355' # wrong (red) or right (green)
kill "$program_pid"
wait "$program_pid" 2>/dev/null
program_pid=
[ -s "$work/stderr" ] && fail "the program wrote on standard error: $(cat "$work/stderr")"

# Uninstalled silently: nothing of it is left. The uninstaller runs a copy of itself from the
# temporary folder and returns at once: wait for Wine to have no program left.
wine "$folder/Uninstall.exe" /S || fail "the silent uninstall exited with $?"
wineserver -w
[ ! -e "$folder" ] || fail "left after the uninstall: $(cd "$folder" && find . -type f | head -n5)"
[ ! -e "$menu" ] || fail "the Start-menu entry is left after the uninstall"
! grep -qF "[$uninstall_key]" "$WINEPREFIX/system.reg" || fail "the uninstall entry is left"
echo "installed, played and uninstalled"
