#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt for Windows x86-64, cross-built with MinGW-w64 from Debian's own qt6-base source package,
# once per machine: run inside the Windows build's Debian 13 root (scripts/build-windows.sh),
# it prints the prefix of a Qt whose stamp matches and builds one first when none does.
#
#     bash scripts/windows-qt.sh CACHE_DIR        # prints CACHE_DIR/VERSION
#
# Which Qt: the qt6-base of Debian 13, 6.8, a long-term release, with Debian 13's MinGW-w64 12
# (whose UI Automation headers Qt 6.8's windows platform plugin needs; version 10, Debian 12's,
# lacks them) and Debian 13's Qt 6.8 host tools, which a cross-built Qt must match.
# The prefix is CACHE_DIR/VERSION (the upstream version, e.g. 6.8.2); beside it VERSION.stamp
# names what it was made from (the source package's version, the compiler, this script and the
# toolchain file), VERSION.lock keeps a second run waiting while one builds, VERSION.log keeps
# the build's output. Only the Qt build's output and the prefix's path reach standard error and
# standard output.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${1:?usage: windows-qt.sh CACHE_DIR}
# The Qt build keeps to 8 jobs at most, on a machine that others share.
jobs=$(($(nproc) < 8 ? $(nproc) : 8))

die() {
  echo "windows-qt: $*" >&2
  exit 1
}

toolchain=$repo/cmake/mingw-w64-x86_64.cmake
package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # e.g. 6.8.2+dfsg-9+deb13u2
version=${package_version%%+*}
prefix=$cache/$version
stamp=$(
  {
    echo "qt6-base $package_version"
    x86_64-w64-mingw32-g++-posix --version | head -n1
    dpkg-query -W -f='${Version}\n' mingw-w64-x86-64-dev
    cat "$0" "$toolchain"
  } | sha256sum | cut -d' ' -f1
)

mkdir -p "$cache"
exec 9>"$cache/$version.lock"
flock 9
if [ -f "$cache/$version.stamp" ] && [ "$(cat "$cache/$version.stamp")" = "$stamp" ] &&
  [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
  echo "$prefix"
  exit 0
fi

log=$cache/$version.log
work=$(mktemp -d /tmp/windows-qt.XXXXXX)
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix" "$cache/$version.stamp"
echo "windows-qt: building Qt $version for Windows into $prefix (log: $log)" >&2
started=$SECONDS
# Not a condition: set -e ends the subshell at its first failure only outside one.
set +e
(
  set -ex
  cd "$work"
  # The source package as Debian builds it, its patches applied; Debian's own build needs
  # nothing of what the source package build-depends on, so only the source is fetched.
  apt-get source -qq --only-source qt6-base="$package_version"
  src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

  # Modules: Core, Gui, Widgets and Test, the windows platform plugin (the program's own), the
  # offscreen and minimal ones (tests), and the style and image format plugins Qt builds by
  # default. Each other option, and why:
  #   QT_HOST_PATH...               moc, rcc, uic, syncqt and the rest from Debian's Qt 6.8 host
  #                                 tools (qt6-base-dev-tools), which match this source.
  #   BUILD_SHARED_LIBS=ON          DLLs beside the program, as Qt's LGPL licence prefers.
  #   QT_UNITY_BUILD=ON             about 40 % less CPU time than file by file.
  #   FEATURE_sql, network, dbus, xml, printsupport, concurrent OFF: modules the project never
  #                                 links; FEATURE_qmake, androiddeployqt OFF: tools it never runs.
  #   INPUT_opengl=no               no OpenGL at all: FEATURE_opengl=OFF alone still leaves
  #                                 Qt's dynamic OpenGL on, which does not compile without it.
  #   FEATURE_vulkan=OFF            no Vulkan headers in MinGW's sysroot.
  #   FEATURE_tabletevent=OFF       Debian's source drops the bundled wintab headers.
  #   FEATURE_freetype=ON, bundled  the offscreen plugin draws text only through FreeType.
  #   FEATURE_system_*=OFF          no Windows build of zlib, libpng, PCRE2, HarfBuzz, double-
  #                                 conversion or FreeType exists here: Qt's bundled copies.
  #   FEATURE_jpeg, gif, zstd, icu OFF: nothing in the project reads JPEG or GIF, and no Windows
  #                                 build of zstd or ICU exists here (Qt's own text code then).
  #   -fstack-protector-strong on the link lines: Qt 6.8 compiles with the stack protector, and
  #                                 MinGW's __stack_chk_fail lives in libssp, which only this
  #                                 flag at link time brings in.
  cmake -G Ninja -S "$src" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF -DQT_UNITY_BUILD=ON \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=ON \
    -DFEATURE_qmake=OFF -DFEATURE_androiddeployqt=OFF \
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_freetype=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_system_freetype=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
    -DCMAKE_SHARED_LINKER_FLAGS=-fstack-protector-strong \
    -DCMAKE_MODULE_LINKER_FLAGS=-fstack-protector-strong \
    -DCMAKE_EXE_LINKER_FLAGS=-fstack-protector-strong
  cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build"
) >"$log" 2>&1
status=$?
set -e
if [ $status -ne 0 ]; then
  grep -m 20 -A 3 -E '^FAILED:|error:' "$log" >&2 || tail -n 40 "$log" >&2
  die "building Qt $version failed (log: $log)"
fi
times >>"$log"
echo "$stamp" >"$cache/$version.stamp"
echo "windows-qt: Qt $version built in $((SECONDS - started)) s, $(du -sh "$prefix" | cut -f1) installed" >&2
echo "$prefix"
