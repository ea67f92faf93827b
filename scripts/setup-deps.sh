#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the project needs to build, run and test.
# Idempotent: when everything is present it only asks dpkg and returns.
set -euo pipefail

# The few packages whose names differ between the releases the project is built on.
. /etc/os-release
# On Debian 12 the test command also makes a Debian 13 root (scripts/debian13-root.sh), and
# builds the Debian package in a clean Debian 12 root and tries it there
# (scripts/debian-package-roots.sh, tests/desktop/check_debian_package.sh).
debian_package_tools=(mmdebstrap autopkgtest apt-utils debhelper devscripts blhc fakeroot uidmap)
case ${VERSION_CODENAME:-} in
  bookworm) # Debian 12: clang 14
    clang_runtime=libclang-rt-14-dev
    release_tools=(debootstrap "${debian_package_tools[@]}")
    ;;
  *) clang_runtime=libclang-rt-19-dev release_tools=() ;; # Debian 13: clang 19
esac

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-dejavu-core fontconfig libfontconfig-dev fonts-wqy-microhei
  xvfb xauth xdotool openbox wmctrl x11-utils
  weston wayland-utils qt6-wayland locales
  mutter kwin-wayland kwin-style-breeze
  desktop-file-utils appstream appstream-compose dpkg-dev file dbus-daemon dbus-bin at-spi2-core
  lintian man-db reuse flatpak-builder
  python3-pyatspi orca speech-dispatcher
  xdg-desktop-portal xdg-desktop-portal-gtk xdg-desktop-portal-gnome libglib2.0-bin
  pulseaudio espeak-ng speech-dispatcher-espeak-ng
  libbenchmark-dev libx11-dev libxdamage-dev
  clang "$clang_runtime" clang-format
  "${release_tools[@]}"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
