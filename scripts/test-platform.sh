#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The part of the test command that every platform the project is built on must pass: the
# default build with its whole CTest suite, then the unit and ui suites again under a German
# locale. scripts/test.sh runs it on this machine and in a Debian 13 root.
set -euo pipefail
cd "$(dirname "$0")/.."

# The set-up has installed the screen reader's tools, the Wayland compositors, the linters and
# validators and the virtual X server: the AT-SPI test, the Wayland tests under weston, mutter
# and KWin and the tests that need those tools must run, not skip.
export QUORVIA_A11Y_REQUIRED=1 QUORVIA_COMPOSITORS_REQUIRED=1 QUORVIA_TOOLS_REQUIRED=1

# The benchmarks are built too, and CTest runs each once briefly (label "bench"): a smoke
# run that fails on an error, never on a time.
bash scripts/build.sh default
ctest --preset default -j"$(nproc)"

# The window and the rules must read the same on a desktop whose language writes a decimal
# comma: the German locale is compiled into the build directory and the unit and ui suites run
# again under it.
printf '\n== %s\n' "locale: the unit and ui suites again under de_DE.UTF-8"
locale_dir=$PWD/build/locale
bash scripts/make-locale.sh "$locale_dir"
LOCPATH=$locale_dir LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 \
  ctest --preset default -L 'unit|ui' -j"$(nproc)"
