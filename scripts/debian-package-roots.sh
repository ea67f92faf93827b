#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The two clean Debian 12 roots in which the Debian package is built and tried, made once from
# the machine's own apt sources and kept in a cache folder outside the checkout:
#   - the build root: the buildd set (build-essential) plus exactly the Build-Depends of
#     debian/control, installed by apt from that file; it is made again when the file changes;
#   - the testbed, a tarball for autopkgtest: apt alone, and a local apt repository of the
#     package's run-time dependencies and the tests' Depends, so that autopkgtest installs them
#     with no network; made again when either control file changes.
#
#     ./scripts/debian-package-roots.sh prepare [--testbed-only]
#     ./scripts/debian-package-roots.sh build SOURCE_DIR OUT_DIR [DEB_BUILD_OPTIONS]
#     ./scripts/debian-package-roots.sh autopkgtest SOURCE_DIR OUT_DIR DEB...
#
# `build` copies SOURCE_DIR to the same path inside the build root every time and runs
# `dpkg-buildpackage -us -uc -b` there as an unprivileged user, without network (its own network,
# mount and process namespaces), then copies the results and the log to OUT_DIR. `autopkgtest`
# runs the source's debian/tests against the given packages in the testbed through autopkgtest's
# unshare server, without network too. QUORVIA_PACKAGE_ROOTS names the cache folder (default
# /var/cache/quorvia).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${QUORVIA_PACKAGE_ROOTS:-/var/cache/quorvia}
build_root=$cache/bookworm-build
testbed=$cache/bookworm-testbed.tar
# One path for every build: the binaries then carry the same paths in their debug data.
build_dir=/build/quorvia

die() {
  echo "debian-package-roots: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || die "making and entering a root needs root (run with sudo)"

# The machine's own apt sources: the roots get the same packages as the machine.
sources() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    if [ -f "$file" ] && grep -Eq '^\s*(deb\s|Types:)' "$file"; then
      echo "$file"
    fi
  done
}

# A stamp of the files a root is made from.
stamp_of() { cat "$@" | sha256sum | cut -d' ' -f1; }

# Package names of one field (Depends, Recommends) of a control file, without versions, build
# profiles, substitution variables or the autopkgtest '@'.
field_packages() {
  local field=$1 file=$2
  awk -v field="$field" '
    tolower($0) ~ "^" tolower(field) ":" { on = 1; sub(/^[^:]*:/, ""); print; next }
    /^[^ \t]/ { on = 0 }
    on { print }' "$file" |
    tr ',' '\n' | sed -e 's/[(<\[].*//' -e 's/|.*//' -e 's/^\s*//' -e 's/\s*$//' |
    grep -Ev '^(@|\$\{.*\})?$' | sort -u
}

prepare_build_root() {
  local stamp
  stamp=$(stamp_of "$repo/debian/control")
  if [ -f "$build_root/.quorvia-stamp" ] && [ "$(cat "$build_root/.quorvia-stamp")" = "$stamp" ]; then
    echo "build root up to date: $build_root"
    return
  fi
  echo "Making the build root $build_root"
  rm -rf "$build_root" "$build_root.partial"
  mkdir -p "$cache"
  local source_args=()
  mapfile -t source_args < <(sources)
  mmdebstrap --variant=buildd --mode=root --include=ca-certificates \
    --customize-hook='mkdir -p "$1/tmp/control/debian"' \
    --customize-hook="copy-in $repo/debian/control /tmp/control/debian" \
    --customize-hook='chroot "$1" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q --no-install-recommends /tmp/control' \
    --customize-hook='rm -rf "$1/tmp/control"' \
    --customize-hook='echo "builder:x:1000:1000::/build:/bin/sh" >>"$1/etc/passwd"' \
    --customize-hook='echo "builder:x:1000:" >>"$1/etc/group"' \
    --customize-hook='mkdir -p "$1/build" && chown 1000:1000 "$1/build"' \
    bookworm "$build_root.partial" "${source_args[@]}"
  echo "$stamp" >"$build_root.partial/.quorvia-stamp"
  mv "$build_root.partial" "$build_root"
}

prepare_testbed() {
  local stamp packages
  stamp=$(stamp_of "$repo/debian/control" "$repo/debian/tests/control" "$0")
  if [ -f "$testbed.stamp" ] && [ "$(cat "$testbed.stamp")" = "$stamp" ] && [ -f "$testbed" ]; then
    echo "testbed up to date: $testbed"
    return
  fi
  # The libraries the programs link (the package's shlibs dependencies), the fonts and what
  # debian/control and debian/tests/control name; dpkg-dev and apt-utils, with which autopkgtest
  # unpacks the source tree and makes an apt repository of the packages under test.
  packages=$({
    echo libqt6widgets6 libqt6gui6 libqt6core6 libfontconfig1 dpkg-dev apt-utils
    field_packages Depends "$repo/debian/control"
    field_packages Recommends "$repo/debian/control"
    field_packages Depends "$repo/debian/tests/control"
  } | tr ' ' '\n' | sort -u | tr '\n' ' ')
  echo "Making the testbed $testbed with a local repository of: $packages"
  rm -f "$testbed" "$testbed.stamp"
  mkdir -p "$cache"
  local source_args=()
  mapfile -t source_args < <(sources)
  local repo_dir=/var/local/quorvia-testbed-repo
  mmdebstrap --variant=apt --mode=root --format=tar --skip=cleanup/apt/lists \
    --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --download-only $packages" \
    --customize-hook="mkdir -p \"\$1$repo_dir\" && mv \"\$1\"/var/cache/apt/archives/*.deb \"\$1$repo_dir/\"" \
    --customize-hook="cd \"\$1$repo_dir\" && apt-ftparchive packages . | gzip -9n >Packages.gz" \
    --customize-hook="rm -f \"\$1\"/etc/apt/sources.list.d/* && echo 'deb [trusted=yes] file:$repo_dir ./' >\"\$1/etc/apt/sources.list\"" \
    --customize-hook='chroot "$1" apt-get update -q' \
    bookworm "$testbed.partial" "${source_args[@]}"
  mv "$testbed.partial" "$testbed"
  echo "$stamp" >"$testbed.stamp"
}

build() {
  local source=$1 out=$2 options=${3:-}
  [ -f "$build_root/.quorvia-stamp" ] || die "the build root is not prepared: run '$0 prepare' first"
  [ "$(cat "$build_root/.quorvia-stamp")" = "$(stamp_of "$source/debian/control")" ] ||
    die "the build root was made from another debian/control: run '$0 prepare'"
  rm -rf "${build_root:?}/build"
  mkdir -p "$build_root$build_dir"
  tar -C "$source" --exclude='./.git' --exclude='./build' --exclude='./build-*' -cf - . |
    tar -C "$build_root$build_dir" -xf -
  chown -R 1000:1000 "$build_root/build"
  mkdir -p "$out"
  local status=0
  # New network (loopback only), mount and process namespaces: nothing reaches a network, the
  # mounts vanish with the namespace and every process ends with the build.
  unshare --net --mount --pid --fork --kill-child -- sh -c '
    root=$1 dir=$2 options=$3
    ip link set lo up 2>/dev/null || true
    mount -t proc proc "$root/proc"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" 2>/dev/null || true
    exec chroot --userspec=1000:1000 "$root" /usr/bin/env -i HOME=/build LANG=C.UTF-8 \
      PATH=/usr/sbin:/usr/bin:/sbin:/bin DEB_BUILD_OPTIONS="$options" \
      sh -c "cd $dir && dpkg-buildpackage -us -uc -b"
  ' sh "$build_root" "$build_dir" "$options" >"$out/build.log" 2>&1 || status=$?
  cp "$build_root"/build/*.deb "$build_root"/build/*.changes "$build_root"/build/*.buildinfo "$out/" 2>/dev/null || true
  return $status
}

run_autopkgtest() {
  local source=$1 out=$2
  shift 2
  [ -f "$testbed" ] || die "the testbed is not prepared: run '$0 prepare' first"
  # autopkgtest's unshare server maps the testbed's users onto a range of root's subordinate
  # ids, which a machine set up without one lacks.
  local file
  for file in /etc/subuid /etc/subgid; do
    grep -q '^root:' "$file" 2>/dev/null || echo 'root:1000000:65536' >>"$file"
  done
  # The unshare server needs a user namespace. The kernel refuses one inside a chroot (a root
  # that is not its mount namespace's own), and the server then waits for ever; a container or
  # a machine has one.
  timeout 60 unshare --map-auto --map-root-user true ||
    die "no user namespace can be made here, which autopkgtest's unshare server needs (inside a chroot the kernel refuses one: run it in a container or on the machine)"
  rm -rf "$out"
  local status=0
  # autopkgtest's unshare server unpacks the tarball into a namespace of its own; its network
  # is that of the new namespace here, loopback only.
  unshare --net -- sh -c 'ip link set lo up 2>/dev/null || true; exec "$@"' sh \
    autopkgtest --output-dir "$out" --summary-file "$out.summary" "$@" "$source" \
    -- unshare --tarball "$testbed" || status=$?
  return $status
}

# One user of each root at a time; the build root and the testbed apart, so that one can be
# made while the other is used.
with_lock() {
  local name=$1
  shift
  (
    exec 9>"$cache/$name.lock"
    flock 9
    "$@"
  )
}

mkdir -p "$cache"
case ${1:-} in
  prepare)
    [ "${2:-}" = --testbed-only ] || with_lock bookworm-build prepare_build_root
    with_lock bookworm-testbed prepare_testbed
    ;;
  build)
    [ $# -ge 3 ] || die "usage: $0 build SOURCE_DIR OUT_DIR [DEB_BUILD_OPTIONS]"
    with_lock bookworm-build build "$2" "$3" "${4:-}"
    ;;
  autopkgtest)
    [ $# -ge 4 ] || die "usage: $0 autopkgtest SOURCE_DIR OUT_DIR DEB..."
    shift
    with_lock bookworm-testbed run_autopkgtest "$@"
    ;;
  *) die "usage: $0 prepare [--testbed-only] | build SOURCE_DIR OUT_DIR [OPTIONS] | autopkgtest SOURCE_DIR OUT_DIR DEB..." ;;
esac
