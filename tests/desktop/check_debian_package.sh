#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian source package as Debian builds it: `dpkg-buildpackage -us -uc -b` in a clean
# Debian 12 root with the declared build dependencies and no network (with the test suite under
# dh_auto_test), then lintian, blhc on the build log, hardening-check on the programs of this
# package and of CPack's, autopkgtest against the built package in a clean testbed, and a second
# build whose .deb files must equal the first's byte for byte. The roots are made once and
# cached (scripts/debian-package-roots.sh); the test command prepares them beside the build.
#     check_debian_package.sh BUILD_DIR SCRATCH_DIR VERSION COPYRIGHT|-
# COPYRIGHT is the copyright file the build filled in with the default settings, which
# debian/copyright must equal; "-" when the build has other settings.
set -euo pipefail

build_dir=$1
scratch=$2
project_version=$3
copyright=$4
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
roots=$source_dir/scripts/debian-package-roots.sh

# The roots are Debian 12's and need root to make: the test command runs this on its Debian 12
# stage only (QUORVIA_PACKAGE_TEST=1); its Debian 13 stage, which runs the suite again inside a
# root, and a developer's plain ctest skip it.
if [ "${QUORVIA_PACKAGE_TEST:-0}" != 1 ]; then
    echo "SKIP: the Debian package is built and tried on the test command's Debian 12 stage" \
        "(QUORVIA_PACKAGE_TEST=1, as root); not here"
    exit 77
fi
# Its tools, asked for only where it runs: the Debian 13 stage has none of them.
bash "$source_dir/tests/require_tools.sh" mmdebstrap autopkgtest lintian blhc hardening-check \
    dpkg-source git xz -- true || exit
. /etc/os-release
if [ "${VERSION_CODENAME:-}" != bookworm ]; then
    echo "FAIL: the package roots are made from this machine's apt sources, which must be" \
        "Debian 12's (this is ${PRETTY_NAME:-unknown})"
    exit 1
fi
[ "$(id -u)" -eq 0 ] || { echo "FAIL: making and entering the roots needs root"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
seconds() { date +%s; }

rm -rf "$scratch"
mkdir -p "$scratch"

# debian/copyright is the upstream copyright file with the default settings.
if [ "$copyright" != - ] && ! cmp -s "$copyright" "$source_dir/debian/copyright"; then
    fail "debian/copyright differs from the copyright file the build fills in from packaging/copyright.in"
    diff "$copyright" "$source_dir/debian/copyright" >&2 || true
fi

# The source package, from the files of the work tree (git's tracked and untracked ones, not
# the ignored build folders): the upstream tarball without debian/, then dpkg-source.
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
upstream=${version%-*}
[ "$upstream" = "$project_version" ] ||
    fail "debian/changelog's latest entry is for $upstream, not the project's version $project_version"
tree=$scratch/source/quorvia-$upstream
mkdir -p "$tree"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf -) | tar -C "$tree" -xf -
epoch=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Timestamp)
tar -C "$scratch/source" --exclude="quorvia-$upstream/debian" --sort=name --mtime="@$epoch" \
    --owner=0 --group=0 --numeric-owner -cf - "quorvia-$upstream" |
    xz -6 >"$scratch/source/quorvia_$upstream.orig.tar.xz"
(cd "$scratch/source" && dpkg-source -b "quorvia-$upstream" >"$scratch/dpkg-source.log" 2>&1) ||
    { cat "$scratch/dpkg-source.log" >&2; exit 1; }
echo "source package: $(cd "$scratch/source" && ls ./*.dsc ./*.tar.*)"

start=$(seconds)
bash "$roots" prepare
echo "roots ready in $(($(seconds) - start)) s"

# The first build, with the test suite.
start=$(seconds)
status=0
bash "$roots" build "$tree" "$scratch/first" parallel=2 || status=$?
echo "first build (with the tests): $(($(seconds) - start)) s"
log=$scratch/first/build.log
if [ $status -ne 0 ]; then
    tail -n 80 "$log" >&2
    echo "FAIL: dpkg-buildpackage failed ($log)" >&2
    exit 1
fi
echo "dh_auto_test:"
grep -E '^[0-9]+% tests passed|^The following tests did not run|\(Skipped\)$|^\s+[0-9]+ - .*\(Skipped\)' "$log" || true
grep -Eq '^100% tests passed' "$log" || fail "the test suite did not pass in the package build"
# The tests the package build must run, not skip: those that need only the build dependencies.
for name in desktop-install unit-bank-tool ui-text-fit; do
    grep -Eq "Test +#[0-9]+: $name \.+ +Passed" "$log" || fail "$name did not pass in the package build"
done

debs=("$scratch"/first/*.deb)
changes=("$scratch"/first/*.changes)
echo "packages: ${debs[*]##*/}"

# lintian, pedantic: only the tags of an initial upload with no upstream repository may remain
# (docs/PACKAGING.md says why each).
allowed='^(initial-upload-closes-no-bugs|upstream-metadata-missing-repository)$'
lintian_out=$scratch/lintian.txt
LC_ALL=C lintian --pedantic --display-info --info --no-cfg "${changes[@]}" "$scratch"/source/*.dsc \
    >"$lintian_out" 2>&1 || true
echo "lintian --pedantic --display-info:"
cat "$lintian_out"
while read -r tag; do
    [[ $tag =~ $allowed ]] || fail "lintian tag $tag"
done < <(awk -F': ' '/^[EWIPX]: / { split($3, words, " "); print words[1] }' "$lintian_out" | sort -u)

# The compile and link lines carry every hardening flag dpkg-buildflags gives.
echo "blhc:"
blhc --all "$log" || fail "blhc reports build lines without the hardening flags"

# Both programs hardened, in this package and in CPack's, as Debian 12's build flags harden:
# they have no control-flow protection (-fcf-protection, which Debian 13's add), so that check
# of hardening-check is left out.
root=$scratch/first/root
dpkg-deb -x "$scratch"/first/quorvia_*.deb "$root"
cpack_dir=$scratch/cpack
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$cpack_dir" >"$cpack_dir.log" 2>&1 ||
    { cat "$cpack_dir.log" >&2; exit 1; }
dpkg-deb -x "$cpack_dir"/*.deb "$cpack_dir/root"
for program in "$root"/usr/bin/quorvia "$root"/usr/bin/quorvia-bank \
    "$cpack_dir"/root/usr/bin/quorvia "$cpack_dir"/root/usr/bin/quorvia-bank; do
    hardening-check --nocfprotection "$program" || fail "${program#"$scratch"/} is not hardened"
done

# autopkgtest against the built package, in the testbed.
start=$(seconds)
status=0
bash "$roots" autopkgtest "$tree" "$scratch/autopkgtest" "$scratch"/first/quorvia_*.deb || status=$?
echo "autopkgtest: $(($(seconds) - start)) s, status $status"
cat "$scratch/autopkgtest.summary" 2>/dev/null || true
[ $status -eq 0 ] || fail "autopkgtest failed (status $status, $scratch/autopkgtest/log)"

# A second build in the same root: the same .deb files, byte for byte. It skips the tests and
# builds none, which changes nothing that is packaged.
start=$(seconds)
status=0
bash "$roots" build "$tree" "$scratch/second" "nocheck parallel=2" || status=$?
echo "second build (nocheck): $(($(seconds) - start)) s"
if [ $status -ne 0 ]; then
    tail -n 40 "$scratch/second/build.log" >&2
    fail "the second dpkg-buildpackage failed"
else
    echo "checksums:"
    for deb in "${debs[@]}"; do
        name=$(basename "$deb")
        sha256sum "$deb" "$scratch/second/$name" | sed "s|$scratch/||"
        cmp -s "$deb" "$scratch/second/$name" || fail "$name differs between two builds"
    done
fi

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "Debian package checks passed"
