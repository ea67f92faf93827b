#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian 13 ("trixie") root beside a Debian 12 machine, for building and testing the project
# on Qt 6.8 too. The root is made once from the mirror the machine's apt already uses and kept
# in a cache folder outside the checkout, so later runs only copy the tree in and build.
#
#     ./scripts/debian13-root.sh prepare        # make or update the root and its packages
#     ./scripts/debian13-root.sh run CMD...     # run CMD in a copy of the tree inside the root
#
# QUORVIA_DEBIAN13_ROOT names the root (default /var/cache/quorvia/debian13-root). Every mount
# and every process this script starts inside the root is undone and ended when it returns,
# on failure and on a signal too.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
root=${QUORVIA_DEBIAN13_ROOT:-/var/cache/quorvia/debian13-root}
# The copy of the tree inside the root; its build folders are kept between runs.
tree=/work/quorvia

die() {
  echo "debian13-root: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || die "making and entering a root needs root (run with sudo)"

# The Debian mirror of the machine's own apt sources, deb822 or one-line form.
debian_mirror() {
  local uri
  uri=$(grep -hE '^\s*URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk '{print $2}' | grep -E '/debian/?$' | head -n1 || true)
  if [ -z "$uri" ]; then
    uri=$(grep -hE '^\s*deb\s' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk '{for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' |
      grep -E '/debian/?$' | head -n1 || true)
  fi
  [ -n "$uri" ] || die "no Debian mirror found in /etc/apt/sources.list{,.d}"
  echo "${uri%/}"
}

mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
  mounted=()
}

# Ends every process whose root is the Debian 13 root: only this script starts any there. The
# root is known by its device and inode, not its path: a process in another mount namespace (a
# container's own run of this script) shows a root by the same path that is another folder.
end_root_processes() {
  local signal=$1 link pid found=1 root_id
  root_id=$(stat -L -c %d:%i "$root")
  for link in /proc/[0-9]*/root; do
    pid=${link#/proc/}
    pid=${pid%/root}
    if [ "$(stat -L -c %d:%i "$link" 2>/dev/null)" = "$root_id" ]; then
      kill "-$signal" "$pid" 2>/dev/null || true
      found=0
    fi
  done
  return $found
}

clean_up() {
  if end_root_processes TERM; then
    sleep 1
    end_root_processes KILL || true
  fi
  unmount_all
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mount_system() {
  local dir
  for dir in proc sys dev dev/pts dev/shm; do
    mkdir -p "$root/$dir"
    mount --bind "/$dir" "$root/$dir"
    mounted+=("$root/$dir")
  done
  cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
}

in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG="${LANG:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI="${CI:-}" \
    QUORVIA_A11Y_REQUIRED="${QUORVIA_A11Y_REQUIRED:-}" \
    QUORVIA_COMPOSITORS_REQUIRED="${QUORVIA_COMPOSITORS_REQUIRED:-}" \
    QUORVIA_TOOLS_REQUIRED="${QUORVIA_TOOLS_REQUIRED:-}" QUORVIA_PACKAGE_TEST="${QUORVIA_PACKAGE_TEST:-}" "$@"
}

prepare() {
  if [ ! -x "$root/usr/bin/apt-get" ]; then
    command -v debootstrap >/dev/null || die "debootstrap is not installed"
    local mirror
    mirror=$(debian_mirror)
    echo "Making a Debian 13 root in $root from $mirror"
    rm -rf "$root"
    mkdir -p "$(dirname "$root")"
    debootstrap --variant=minbase --include=ca-certificates trixie "$root.partial" "$mirror"
    printf 'deb %s trixie main\ndeb %s trixie-updates main\n' "$mirror" "$mirror" \
      >"$root.partial/etc/apt/sources.list"
    mv "$root.partial" "$root"
  fi
  mount_system
  mkdir -p "$root/tmp/setup"
  cp "$repo/scripts/setup-deps.sh" "$root/tmp/setup/"
  # A run stopped while it installed (a failed stage ends the preparation beside it) leaves
  # dpkg interrupted, and apt refuses to go on until it is finished.
  in_root dpkg --configure -a
  in_root bash /tmp/setup/setup-deps.sh
  unmount_all
}

run() {
  [ -x "$root/usr/bin/cmake" ] || die "the root is not prepared: run '$0 prepare' first"
  # A fresh copy of the tree, keeping the build folders of earlier runs; the copied files keep
  # their times, so an unchanged file is not built again.
  mkdir -p "$root$tree"
  find "$root$tree" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
  tar -C "$repo" --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$root$tree" -xf -
  mount_system
  local status=0
  in_root bash -c 'cd "$1" && shift && "$@"' bash "$tree" "$@" || status=$?
  return $status
}

# One run at a time: each lays a fresh copy of the tree into the root.
mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock 9

case ${1:-} in
  prepare) prepare ;;
  run)
    shift
    [ $# -gt 0 ] || die "run: no command"
    run "$@"
    ;;
  *) die "usage: $0 prepare | run CMD..." ;;
esac
