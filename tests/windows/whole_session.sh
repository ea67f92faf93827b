#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole session of the Windows program under Wine, in a real window on the X server, driven
# with real X input: the start, a wrong answer by key and its pause, a right answer by click
# cut short by a key, answers by key to the popup, the popup closed by the window manager, the
# rest of the session to the results, a new session, and closing the window. The program is the
# installed one's folder (a silent install into a fresh prefix) with the build's CSV program and
# a bank of ten questions whose answers are all A: at the mastery level 3 the session takes 30
# right answers. Colours are read from the theme's header, places are the fixed layout's at
# 960 x 720. Runs in the Windows build's test stage (an X server and a window manager are there).
#     whole_session.sh SETUP.exe QUORVIA-CSV.exe THEME.h
# With QUORVIA_GRABS naming a folder, each screen is also saved there as a PNG.
set -u
csv_program=$2 theme_header=$3
# shellcheck source=installed_prefix.sh
. "$(dirname "$0")/installed_prefix.sh" "$1" wmctrl

# The design's variant of a theme colour, as import writes it: GOLD -> #A66A12.
theme_colour() {
  local hex
  hex=$(sed -n "/^    case $1:\$/{n;s/.*return {0x\([0-9a-f]\{6\}\),.*/\1/p}" "$theme_header")
  [ -n "$hex" ] || fail "no colour $1 in $theme_header"
  echo "#${hex^^}"
}
GOLD=$(theme_colour GOLD) GREEN=$(theme_colour GREEN) RED=$(theme_colour RED)
IDLE=$(theme_colour BADGE_GREY) MUTED=$(theme_colour ANSWER_MUTED)
BACKGROUND=$(theme_colour BG_COLOR) TEAL=$(theme_colour TEAL)

# Places in the window's client area, from the fixed layout at 960 x 720: the buttons' middles,
# where they are clicked, and for their colours a point of each one's fill that its text leaves
# clear (its left end).
START_TRAINING='480 554' ANSWER_A='100 337' START_NEW_SESSION='480 590'
START_TRAINING_FILL='340 554' ANSWER_A_FILL='86 337' ANSWER_B_FILL='86 405'
START_NEW_SESSION_FILL='340 590'
# The popup's, in its own client area of 520 x 280: a corner, and its two buttons' left ends.
POPUP_CORNER='4 4' OPEN_WEBSITE_FILL='100 161' CONTINUE_FILL='276 161'

at() { # WHAT PLACE COLOUR...: until the place shows one of the colours
  local what=$1 x y
  read -r x y <<<"$2"
  shift 2
  wait_for_colour "$what" "$x" "$y" 1 1 "$@"
}
colour_of() { # PLACE [WINDOW]
  local x y
  read -r x y <<<"$1"
  colours_at "$x" "$y" 1 1 "${2:-$window}"
}
key() { xdotool key "$1"; }
click() { # PLACE
  local x y
  read -r x y <<<"$1"
  xdotool mousemove --window "$window" "$x" "$y" click 1
}
grab() { [ -z "${QUORVIA_GRABS:-}" ] || import -window "${2:-$window}" "$QUORVIA_GRABS/$1.png"; }
now_ms() { date +%s%3N; }

install_silently
install_csv_program "$csv_program"

cd "$work" || fail "no work folder" # the file beside the program is found, not one in the working folder
wine "$folder/quorvia-csv.exe" --ignored-argument 2>"$work/stderr" &
program_pid=$!
window=$(find_window 'TALUVE Quorvia')
[ -n "$window" ] || fail "no window titled \"TALUVE Quorvia\" within 20 s"
xdotool windowactivate --sync "$window"
[ "$(xdotool getwindowname "$window")" = "TALUVE Quorvia" ] || fail "the window's title is $(xdotool getwindowname "$window")"
read_geometry "$window"
[ "$WIDTH" = 960 ] && [ "$HEIGHT" = 720 ] || fail "the window is ${WIDTH}x$HEIGHT, not 960x720"
main_x=$X main_y=$Y

# Welcome: the start button, then the first question.
at "the start button" "$START_TRAINING_FILL" "$GOLD"
grab welcome
click "$START_TRAINING"
at "answer A, waiting" "$ANSWER_A_FILL" "$IDLE"
grab question

# A wrong answer by key: B turns red, the correct A is muted; the pause ends by itself, not
# before 1800 ms (the clock starts before the key, so a slow machine only adds to it).
since_key=$(now_ms)
key b
at "answer B, wrong" "$ANSWER_B_FILL" "$RED"
grab wrong
[ "$(colour_of "$ANSWER_A_FILL")" = "$MUTED" ] || fail "the correct answer is $(colour_of "$ANSWER_A_FILL"), not muted"
within_ms=4000 at "the next question after the pause" "$ANSWER_B_FILL" "$IDLE"
paused=$(($(now_ms) - since_key))
[ "$paused" -ge 1800 ] || fail "the pause after a wrong answer ended after $paused ms"

# A right answer by click: A turns green; any key moves on at once.
click "$ANSWER_A"
at "answer A, right" "$ANSWER_A_FILL" "$GREEN"
grab correct
key Shift_L
within_ms=1000 at "the next question after a key" "$ANSWER_A_FILL" "$IDLE"

# 23 more answers by key; after the 25th answer's pause the popup opens.
for answer in $(seq 3 25); do
  key a
  at "answer $answer, right" "$ANSWER_A_FILL" "$GREEN"
  key space
  [ "$answer" = 25 ] || at "question $((answer + 1)), waiting" "$ANSWER_A_FILL" "$IDLE"
done
popup=$(find_window 'TALUVE online Academy' 50)
[ -n "$popup" ] || fail "no popup titled \"TALUVE online Academy\" within 5 s of the 25th answer"
# 520 x 280, centred on the window's client area, each half rounded down; its own colours.
read_geometry "$popup"
[ "$WIDTH" = 520 ] && [ "$HEIGHT" = 280 ] || fail "the popup is ${WIDTH}x$HEIGHT, not 520x280"
[ $((X - main_x)) = 220 ] && [ $((Y - main_y)) = 220 ] ||
  fail "the popup is at $((X - main_x)),$((Y - main_y)) from the window's corner, not 220,220"
window=$popup at "the popup's background" "$POPUP_CORNER" "$BACKGROUND"
[ "$(colour_of "$OPEN_WEBSITE_FILL" "$popup")" = "$TEAL" ] || fail "OPEN WEBSITE is $(colour_of "$OPEN_WEBSITE_FILL" "$popup"), not teal"
[ "$(colour_of "$CONTINUE_FILL" "$popup")" = "$GOLD" ] || fail "CONTINUE is $(colour_of "$CONTINUE_FILL" "$popup"), not gold"
grab popup "$popup"
key a # ignored while the popup is open
sleep 0.5
[ "$(colour_of "$ANSWER_A_FILL")" = "$GREEN" ] || fail "a key moved the session on under the popup"
wmctrl -c 'TALUVE online Academy'
for _ in $(seq 50); do
  [ -z "$(find_window 'TALUVE online Academy' 1)" ] && break
  sleep 0.1
done
[ -z "$(find_window 'TALUVE online Academy' 1)" ] || fail "the popup is still open 5 s after the window manager closed it"
at "question 26, waiting" "$ANSWER_A_FILL" "$IDLE"

# The rest of the 30 answers the session needs at level 3 (one was wrong: 31 in all).
for answer in $(seq 26 31); do
  key 1
  at "answer $answer, right" "$ANSWER_A_FILL" "$GREEN"
  key Return
  [ "$answer" = 31 ] || at "question $((answer + 1)), waiting" "$ANSWER_A_FILL" "$IDLE"
done
at "the results' new-session button" "$START_NEW_SESSION_FILL" "$GOLD"
grab results
click "$START_NEW_SESSION"
at "the start button again" "$START_TRAINING_FILL" "$GOLD"

# Closing the window ends the program with success.
wmctrl -c 'TALUVE Quorvia'
for _ in $(seq 50); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 5 s after its window was closed"
wait "$program_pid"
status=$?
program_pid=
[ "$status" = 0 ] || fail "the program ended with status $status"
[ -s "$work/stderr" ] && fail "the program wrote on standard error: $(cat "$work/stderr")"
echo "a whole session of 31 answers, from the welcome screen to the results and back"
