#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows screen reader gets from the program under Wine: the UI Automation tree of the
# window on the welcome screen and on the first question, read by a UI Automation client
# (ui_automation_tree.exe) while the program runs. Its named elements without children, in the
# tree's order, must be those the Linux program gives AT-SPI (tests/a11y), each with the
# matching role. The program is the CSV program in the installed program's folder, with ten
# questions whose answers are all A. Skipped, with what the client said, where it cannot read
# the window.
#     ui_automation.sh SETUP.exe QUORVIA-CSV.exe UI-AUTOMATION-TREE.exe
set -u
csv_program=$2 tree_program=$3
# shellcheck source=installed_prefix.sh
. "$(dirname "$0")/installed_prefix.sh" "$1"
[ -f "$tree_program" ] || skip "no UI Automation client at $tree_program"

install_silently
install_csv_program "$csv_program"
cp "$tree_program" "$folder/" || fail "cannot put the UI Automation client beside the program"
wine "$folder/quorvia-csv.exe" 2>"$work/stderr" &
program_pid=$!
window=$(find_window 'TALUVE Quorvia')
[ -n "$window" ] || fail "no window titled \"TALUVE Quorvia\" within 20 s"

# "ROLE NAME" of each named element without children, as the tree gives them, into
# $work/leaves.
read_leaves() {
  local status=0
  wine "$folder/$(basename "$tree_program")" 'TALUVE Quorvia' >"$work/tree" 2>"$work/client" ||
    status=$?
  case $status in
    0) ;;
    3) skip "Wine's UI Automation client cannot read the window: $(cat "$work/client")" ;;
    *) fail "the UI Automation client ended with $status: $(cat "$work/client")" ;;
  esac
  [ "$(wc -l <"$work/tree")" -gt 1 ] ||
    skip "Wine's UI Automation client gives the window without its content: $(cat "$work/tree")"
  awk '{ depth[NR] = $1; line[NR] = $0 }
       END { for (i = 1; i <= NR; i++) if (i == NR || depth[i + 1] <= depth[i]) {
               sub(/^[0-9]+ /, "", line[i]); if (line[i] ~ / ./) print line[i] } }' \
    "$work/tree" >"$work/leaves"
}
# Until the screen's tree holds what it should, 10 s: the tree follows the screen once built.
expect_screen() { # SCREEN, with the expected leaves on standard input
  local deadline=$((SECONDS + 10))
  cat >"$work/expected"
  while :; do
    read_leaves
    cmp -s "$work/expected" "$work/leaves" && return 0
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.5
  done
  fail "the $1 screen's UI Automation elements differ (- expected, + given):
$(diff "$work/expected" "$work/leaves" | sed -n 's/^</-/p; s/^>/+/p')"
}

# The roles AT-SPI names label, link, filler are UI Automation's text, hyperlink, group.
expect_screen welcome <<'EOF'
image TALUVE online Academy logo
text Quorvia
text Interactive Exam Training
text for free courses
hyperlink Open the academy website
text 10 questions
text random order
text score & streaks
text self-paced
text MASTERY LEVEL
text How many times must a question be answered correctly\nbefore it is marked as learned?
slider Mastery level
text Mastery level, 3
button START TRAINING
text Answer with a mouse click or press A, B or C.
EOF

xdotool mousemove --window "$window" 480 554 click 1 # START TRAINING
# The question asked is the bank's random first: its number N is read from the tree.
number='' deadline=$((SECONDS + 10))
while :; do
  read_leaves
  number=$(sed -n 's/^text Which number is \([0-9]*\)?$/\1/p' "$work/leaves")
  if [ -n "$number" ] || [ "$SECONDS" -ge "$deadline" ]; then break; fi
  sleep 0.5
done
[ -n "$number" ] || fail "no question \"Which number is N?\" among the elements after START TRAINING:
$(cat "$work/leaves")"
expect_screen question <<EOF
image TALUVE online Academy logo
text Score, 0
text Streak, 0
text Correct, 0
text Wrong, 0
text Quote, 0 percent
text Learned, 0 of 10 questions
text Round 1, question 1 of 10
text This question, 0 of 3 correct answers
text Which number is $number?
button Answer A, $number
button Answer B, x
button Answer C, y
group Click an answer or press A, B or C.
EOF
kill "$program_pid"
wait "$program_pid" 2>/dev/null
program_pid=
echo "the welcome and question screens' names and roles reach Wine's UI Automation client"
