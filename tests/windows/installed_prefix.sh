# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash

# What the Windows tests of the installed program share, sourced by each: their verdicts, a
# fresh Wine prefix that is removed with everything running in it when the test ends, the
# silent install into it, and the program's windows on the X server, read by their pixels.
#     . installed_prefix.sh SETUP.exe TOOL...   (skips unless the installer, an X server and
#                                                the tools are there)

skip() {
  echo "SKIP: $*"
  exit 77
}
fail() {
  echo "FAIL: $*"
  exit 1
}

setup=$1
shift
[ -f "$setup" ] || skip "no installer at $setup: cpack makes it after the build"
[ -n "${DISPLAY:-}" ] || skip "no X server to show the program's window on"
for tool in wine wineserver xdotool xwininfo import "$@"; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# Fonts as a Windows machine has them: Wine would see every font of this machine through
# fontconfig, DejaVu Sans among them, where Windows has none of it. Only the metric twins of
# Arial, Times New Roman and Courier New are given, so the program draws with the DejaVu Sans it
# carries. The prefix is made with the same fonts.
export FONTCONFIG_FILE=$work/fonts.conf
cat >"$FONTCONFIG_FILE" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <cachedir>$work/fontconfig</cachedir>
</fontconfig>
EOF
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

install_silently() {
  wine "$setup" /S || fail "the silent install exited with $?"
  wineserver -w
}

# The build's CSV program beside the installed one, with ten questions whose answers are all A
# (the first answer of "Which number is N?" is N) in the questions.csv it reads beside itself.
install_csv_program() { # QUORVIA-CSV.exe
  [ -f "$1" ] || skip "no CSV program at $1"
  cp "$1" "$folder/quorvia-csv.exe" || fail "cannot put the CSV program beside the installed one"
  {
    echo "question,answer_a,answer_b,answer_c,correct"
    for i in $(seq 10); do echo "Which number is $i?,$i,x,y,A"; done
  } >"$folder/questions.csv"
}

# The newest visible window whose title is TITLE, within 20 s; empty when there is none.
find_window() { # TITLE [TENTHS OF A SECOND]
  local found
  for _ in $(seq "${2:-200}"); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found"
}

# X, Y, WIDTH and HEIGHT of a window's client area, as the X server has it: its place on the
# screen, not (as xdotool getwindowgeometry gives for a framed window) shifted once more by the
# frame.
read_geometry() { # WINDOW
  eval "$(xwininfo -id "$1" | sed -n -e 's/^ *Absolute upper-left \([XY]\): *\(-\?[0-9]*\)$/\1=\2/p' \
    -e 's/^ *Width: *\([0-9]*\)$/WIDTH=\1/p' -e 's/^ *Height: *\([0-9]*\)$/HEIGHT=\1/p')"
}

# Pixels are read from the window's own picture ($window, or the one named).
colours_at() { # X Y WIDTH HEIGHT [WINDOW]: the colours of that part of the window
  import -window "${5:-$window}" -crop "$3x$4+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.* \(#[0-9A-F]\{6\}\).*/\1/p' | sort -u
}
# Until one of the colours shows there: within 10 s, or within_ms=N for another limit.
wait_for_colour() { # WHAT X Y WIDTH HEIGHT COLOUR...
  local what=$1 x=$2 y=$3 width=$4 height=$5 colour seen deadline
  shift 5
  deadline=$(($(date +%s%3N) + ${within_ms:-10000}))
  while :; do
    seen=$(colours_at "$x" "$y" "$width" "$height")
    for colour in "$@"; do
      grep -qx "$colour" <<<"$seen" && return 0
    done
    [ "$(date +%s%3N)" -le "$deadline" ] || break
    sleep 0.05
  done
  fail "$what: none of $* at $x,$y ${width}x$height, but $(head -n4 <<<"$seen" | tr '\n' ' ')"
}
