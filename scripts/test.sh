#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds and runs the whole test suite through CTest, then runs it
# again under a German locale, then in a sanitizer build, and fuzzes the bank loaders for a
# minute each.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh
# The set-up has installed the screen reader's tools and the Wayland compositors: the AT-SPI
# test and the Wayland tests under weston, mutter and KWin must run, not skip.
export QUORVIA_A11Y_REQUIRED=1 QUORVIA_COMPOSITORS_REQUIRED=1
# Every C++ file must be as .clang-format makes it.
bash scripts/check-format.sh

# The benchmarks are built too, and CTest runs each once briefly (label "bench"): a smoke
# run that fails on an error, never on a time.
bash scripts/build.sh default
ctest --preset default -j"$(nproc)"

# Further stages; any failure ends the script with it.
stage() { printf '\n== %s\n' "$*"; }

# The window and the rules must read the same on a desktop whose language writes a decimal
# comma: the German locale is compiled into the build directory and the unit and ui suites run
# again under it.
stage "locale: the unit and ui suites again under de_DE.UTF-8"
locale_dir=$PWD/build/locale
bash scripts/make-locale.sh "$locale_dir"
LOCPATH=$locale_dir LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 \
  ctest --preset default -L 'unit|ui' -j"$(nproc)"

stage "sanitizers: the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/build.sh asan
ctest --preset asan -j"$(nproc)"

stage "fuzzing: each bank loader target for ${QUORVIA_FUZZ_SECONDS:-60} s"
bash scripts/fuzz.sh "${QUORVIA_FUZZ_SECONDS:-60}"
