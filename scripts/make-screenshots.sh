#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the AppStream metadata's screenshots into packaging/screenshots/ with the bank tool of a
# build, which draws the program's own question screen at the window's initial size: a question
# of the shipped bank as it is asked, and another one answered right.
#     ./scripts/make-screenshots.sh [BUILD_DIR]      (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-build}/bin/quorvia-bank
out=packaging/screenshots
[ -x "$tool" ] || { echo "make-screenshots: no $tool; build first" >&2; exit 1; }
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
"$tool" preview data/questions.json 6 "$out/question.png" --size 960x720
# Entry 7's correct answer is B.
"$tool" preview data/questions.json 7 "$out/answered.png" B --size 960x720
file "$out"/*.png
