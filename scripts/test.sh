#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds and runs the whole test suite through CTest, then runs it
# again under a German locale, then in a sanitizer build, and fuzzes the bank loaders for a
# minute each. On Debian 12 the build, the suite and the German-locale stage then run again in
# a Debian 13 root (Qt 6.8), which is made on the first run and kept outside the checkout; last,
# the Windows build is made in a root of its own and its suites and installer run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

stage() { printf '\n== %s\n' "$*"; }

bash scripts/setup-deps.sh
# Every C++ file must be as .clang-format makes it; clang-format 14 (Debian 12) is the reference.
bash scripts/check-format.sh

. /etc/os-release
second_platform=0
windows=0
if [ "${VERSION_CODENAME:-}" = bookworm ]; then
  [ "${QUORVIA_SKIP_DEBIAN13:-0}" = 1 ] || second_platform=1
  [ "${QUORVIA_SKIP_WINDOWS:-0}" = 1 ] || windows=1
fi

# Making the Debian 13 root and the Debian 12 roots the Debian package is built and tried in
# (the desktop-debian-package test) mostly waits for the mirror and the disk: they are made
# beside the stages on this machine, which mostly use the processors. The Windows build's root
# and its Qt for Windows are made beside them too: the Qt build takes processors, but only on a
# machine's first run, and the Linux stages would otherwise wait for it at the end.
root_log=$PWD/build/debian13-root.log
package_roots_log=$PWD/build/debian-package-roots.log
windows_log=$PWD/build/windows-preparation.log
root_pid=
package_roots_pid=
windows_pid=
end_root_preparation() {
  local pid
  for pid in $root_pid $package_roots_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  # Its Qt build runs many processes deep: the whole session it was started in is ended.
  if [ -n "$windows_pid" ]; then
    kill -- "-$windows_pid" 2>/dev/null || true
    wait "$windows_pid" 2>/dev/null || true
  fi
}
# Waits for a preparation started below; on its failure shows its log's end and exits.
wait_for_preparation() { # PID LOG WHAT
  local status=0
  wait "$1" || status=$?
  if [ $status -ne 0 ]; then
    tail -n 40 "$2" >&2
    echo "test.sh: $3 failed ($2)" >&2
    exit $status
  fi
}
mkdir -p build
trap end_root_preparation EXIT
if [ $second_platform = 1 ]; then
  bash scripts/debian13-root.sh prepare >"$root_log" 2>&1 &
  root_pid=$!
fi
# The package test takes the roots' lock and waits for this; it reports a failure itself.
if [ "${VERSION_CODENAME:-}" = bookworm ]; then
  bash scripts/debian-package-roots.sh prepare >"$package_roots_log" 2>&1 &
  package_roots_pid=$!
fi
if [ $windows = 1 ]; then
  setsid -w bash scripts/build-windows.sh --prepare >"$windows_log" 2>&1 &
  windows_pid=$!
fi

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
stage "Debian ${VERSION_ID:-?} (Qt ${qt_version%%+*}): build, tests, German locale"
# Here the Debian package is built and tried too (desktop-debian-package).
QUORVIA_PACKAGE_TEST=1 bash scripts/test-platform.sh

stage "sanitizers: the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/build.sh asan
QUORVIA_A11Y_REQUIRED=1 QUORVIA_COMPOSITORS_REQUIRED=1 QUORVIA_TOOLS_REQUIRED=1 ctest --preset asan -j"$(nproc)"

stage "fuzzing: each bank loader target for ${QUORVIA_FUZZ_SECONDS:-60} s"
bash scripts/fuzz.sh "${QUORVIA_FUZZ_SECONDS:-60}"

if [ $second_platform = 1 ]; then
  stage "Debian 13 (Qt 6.8): the root, then build, tests, German locale"
  wait_for_preparation "$root_pid" "$root_log" "making the Debian 13 root"
  root_pid=
  # The Debian package was built and tried on the Debian 12 stage: its test skips here.
  QUORVIA_PACKAGE_TEST=0 bash scripts/debian13-root.sh run bash scripts/test-platform.sh
fi

if [ $windows = 1 ]; then
  stage "Windows (Qt for Windows, MinGW-w64): the root and Qt, then build, installer, tests under Wine"
  wait_for_preparation "$windows_pid" "$windows_log" "making the Windows build's root or its Qt"
  windows_pid=
  bash scripts/build-windows.sh --tests build/windows
fi
