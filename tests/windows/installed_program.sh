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
setup=$1
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
[ -f "$setup" ] || skip "no installer at $setup: cpack makes it after the build"
[ -n "${DISPLAY:-}" ] || skip "no X server to show the program's window on"
for tool in wine wineserver xdotool import; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
program_pid=
clean_up() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap clean_up EXIT
wine wineboot -i >/dev/null 2>&1
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Quorvia"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvia"
uninstall_key='Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorvia'

# Installed silently: what lands where.
wine "$setup" /S || fail "the silent install exited with $?"
wineserver -w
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
colours_at() { # X Y WIDTH HEIGHT: the colours of that part of the window
  import -window "$window" -crop "$3x$4+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.* \(#[0-9A-F]\{6\}\).*/\1/p' | sort -u
}
wait_for_colour() { # WHAT X Y WIDTH HEIGHT COLOUR...: until one of the colours shows there, 10 s
  local what=$1 x=$2 y=$3 width=$4 height=$5 colour
  shift 5
  for _ in $(seq 50); do
    for colour in "$@"; do
      colours_at "$x" "$y" "$width" "$height" | grep -qx "$colour" && return 0
    done
    sleep 0.2
  done
  fail "$what: none of $* at $x,$y ${width}x$height"
}
wine "$folder/quorvia.exe" 2>"$work/stderr" &
program_pid=$!
window=
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^TALUVE Quorvia$' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled \"TALUVE Quorvia\" within 20 s"
eval "$(xdotool getwindowgeometry --shell "$window")"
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
