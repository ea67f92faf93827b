#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows x86-64 build, made on Debian: the program and the bank tool cross-built with
# MinGW-w64 against a Qt for Windows built from Debian's own source package, inside a Debian 13
# root of its own.
#
#     sudo ./scripts/build-windows.sh [--tests] OUT_DIR
#     sudo ./scripts/build-windows.sh --prepare
#
# --tests also builds the unit, ui and bank-tool suites and runs them under Wine (CTest with
# the build's Wine wrapper as the cross-compiling emulator), and the installer's tests.
# --prepare only makes the root and the Qt for Windows, which take the most time on a new
# machine: the test command runs it beside its Linux stages.
#
# Everything comes from Debian 13's archive: MinGW-w64 12 (GCC 14), Qt 6.8's host tools, Wine 10,
# NSIS. Three things are made once per machine and kept outside the checkout, under
# QUORVIA_CACHE (default /var/cache/quorvia):
#   windows-root/        the Debian 13 root (scripts/debian13-root.sh with the packages of
#                        scripts/setup-windows-deps.sh): 2.9 GB, about a minute from a near mirror
#   windows-qt/VERSION   Qt for Windows (scripts/windows-qt.sh), with its stamp, lock and log
#   the build folder     build-windows/ in the root's copy of the tree, kept between runs
# The Debian 13 root the test command uses is not touched.
#
# Code signing: QUORVIA_SIGN_PKCS12 names a code-signing certificate with its key (PKCS#12),
# QUORVIA_SIGN_PASSWORD_FILE a file holding its password. With them the program, the bank tool,
# the installer and its uninstaller are signed (osslsigncode); without them all are unsigned.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${QUORVIA_CACHE:-/var/cache/quorvia}

die() {
  echo "build-windows: $*" >&2
  exit 1
}

# Inside the root, in its copy of the tree: Qt, then the project.
in_root() {
  local tests=$1 qt_cache=$2 out=$3 p12=${4:-} password_file=${5:-} qt build=build-windows
  cd "$repo"
  qt=$(bash scripts/windows-qt.sh "$qt_cache")
  # Qt's own toolchain file finds the Qt for Windows and Debian's host tools, and chains to the
  # project's MinGW one.
  cmake -G Ninja -S . -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING="$tests" \
    -DQUORVIA_SIGN_PKCS12="$p12" -DQUORVIA_SIGN_PASSWORD_FILE="$password_file" >/dev/null
  cmake --build "$build" -j"$(nproc)"
  (cd "$build" && cpack -G "NSIS;ZIP" >/dev/null)
  cp "$build"/quorvia-*-win64-setup.exe "$build"/quorvia-*-win64.zip "$out/"
  ls -l "$out"
  if [ "$tests" = ON ]; then
    # The tests' windows run on an X server of their own, large enough for the largest window
    # the tests open, with a window manager, as a Windows desktop has.
    xvfb-run -a -s "-screen 0 2048x2048x24 -noreset" sh -c '
      openbox & manager=$!
      ctest --test-dir "$1" --output-on-failure -j"$(nproc)" --output-junit "$2/windows-tests.xml"
      status=$?
      kill $manager
      exit $status' sh "$build" "$out"
  fi
}

if [ "${1:-}" = --in-root ]; then
  shift
  in_root "$@"
  exit
fi

usage="usage: $0 [--tests] OUT_DIR | --prepare"
tests=OFF
case ${1:-} in
  --tests)
    tests=ON
    shift
    ;;
  --prepare)
    [ $# -eq 1 ] || die "$usage"
    ;;
esac
[ $# -eq 1 ] || die "$usage"
[ "$(id -u)" -eq 0 ] || die "making and entering the build's root needs root (run with sudo)"
export QUORVIA_DEBIAN13_ROOT=${QUORVIA_WINDOWS_ROOT:-$cache/windows-root}
export QUORVIA_DEBIAN13_SETUP=scripts/setup-windows-deps.sh
mkdir -p "$cache/windows-qt"
if [ "$1" = --prepare ]; then
  export QUORVIA_DEBIAN13_BINDS="$cache/windows-qt"
  bash "$repo/scripts/debian13-root.sh" prepare
  bash "$repo/scripts/debian13-root.sh" run bash scripts/windows-qt.sh "$cache/windows-qt"
  exit
fi
out=$(realpath -m "$1")
mkdir -p "$out"
export QUORVIA_DEBIAN13_BINDS="$cache/windows-qt $out"
signing=()
if [ -n "${QUORVIA_SIGN_PKCS12:-}" ]; then
  p12=$(realpath "$QUORVIA_SIGN_PKCS12")
  password_file=$(realpath "${QUORVIA_SIGN_PASSWORD_FILE:?QUORVIA_SIGN_PKCS12 needs QUORVIA_SIGN_PASSWORD_FILE}")
  [ -f "$p12" ] && [ -f "$password_file" ] || die "no such certificate or password file"
  # Each at the same path inside the root.
  QUORVIA_DEBIAN13_BINDS+=" $(dirname "$p12") $(dirname "$password_file")"
  signing=("$p12" "$password_file")
fi
bash "$repo/scripts/debian13-root.sh" prepare
bash "$repo/scripts/debian13-root.sh" run bash scripts/build-windows.sh --in-root "$tests" "$cache/windows-qt" "$out" \
  "${signing[@]}"
