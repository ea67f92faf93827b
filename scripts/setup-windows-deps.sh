#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the Windows build needs, in the Debian 13 root it is made in
# (scripts/build-windows.sh): the MinGW-w64 cross compiler, Qt's own host tools (the cross-built
# Qt and the project run Debian's moc, rcc, uic and syncqt), Wine to run the cross-built tools and
# tests, an X server with a window manager to run the program in, the X tools that drive it and
# ImageMagick to grab its screens, NSIS and the code-signing tool, the font the program carries,
# the fallback font for the scripts it lacks that the tests expect (as on Linux), and the metric
# twins of Windows' fonts for a Windows-like font set under Wine. It also adds a deb-src entry
# beside the deb one, for Qt's source package. Idempotent.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config dpkg-dev xz-utils file zip unzip
  g++-mingw-w64-x86-64-posix
  qt6-base-dev qt6-base-dev-tools
  wine wine64
  xvfb xauth xdotool openbox wmctrl x11-utils imagemagick
  nsis osslsigncode openssl
  fonts-dejavu-core fonts-liberation fonts-wqy-microhei fontconfig
)

sources=/etc/apt/sources.list
if ! grep -q '^deb-src ' "$sources"; then
  sed -n 's/^deb /deb-src /p' "$sources" >"$sources.src"
  cat "$sources.src" >>"$sources"
  rm "$sources.src"
  updated=0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ] && [ -z "${updated:-}" ]; then
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
