#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds and runs the whole test suite through CTest, then runs it
# again under a German locale, then in a sanitizer build, and fuzzes the bank loaders for a
# minute each. On Debian 12 the build, the suite and the German-locale stage then run again in
# a Debian 13 root (Qt 6.8), which is made on the first run and kept outside the checkout.
set -euo pipefail
cd "$(dirname "$0")/.."

stage() { printf '\n== %s\n' "$*"; }

bash scripts/setup-deps.sh
# Every C++ file must be as .clang-format makes it; clang-format 14 (Debian 12) is the reference.
bash scripts/check-format.sh

. /etc/os-release
second_platform=0
if [ "${VERSION_CODENAME:-}" = bookworm ] && [ "${QUORVIA_SKIP_DEBIAN13:-0}" != 1 ]; then
  second_platform=1
fi

# Making the Debian 13 root and the Debian 12 roots the Debian package is built and tried in
# (the desktop-debian-package test) mostly waits for the mirror and the disk: they are made
# beside the stages on this machine, which mostly use the processors.
root_log=$PWD/build/debian13-root.log
package_roots_log=$PWD/build/debian-package-roots.log
root_pid=
package_roots_pid=
end_root_preparation() {
  local pid
  for pid in $root_pid $package_roots_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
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
  status=0
  wait "$root_pid" || status=$?
  root_pid=
  if [ $status -ne 0 ]; then
    tail -n 40 "$root_log" >&2
    echo "test.sh: making the Debian 13 root failed ($root_log)" >&2
    exit $status
  fi
  # The Debian package was built and tried on the Debian 12 stage: its test skips here.
  QUORVIA_PACKAGE_TEST=0 bash scripts/debian13-root.sh run bash scripts/test-platform.sh
fi
