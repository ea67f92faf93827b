#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with cpack into a scratch directory and checks its control fields
# and its contents, runs lintian over it (no error and no warning may remain), and tries what it
# ships: the unpacked bank tool on the shipped bank, and both manual pages through man.
#     check_package.sh BUILD_DIR SCRATCH_DIR APP_ID VERSION SIZE,SIZE,...
set -euo pipefail

build_dir=$1
scratch=$2
app_id=$3
version=$4
IFS=, read -r -a sizes <<<"$5"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    exit 1
fi
packages=("$scratch"/*.deb)
if [ "${#packages[@]}" -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "FAIL: expected one .deb in $scratch, found: ${packages[*]}" >&2
    exit 1
fi
deb=${packages[0]}
echo "built $(basename "$deb")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvia ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
echo "Depends: $depends"
# Taken from the linked libraries, so the Qt 6 widgets library must be among them.
grep -Eq "(^|, )libqt6widgets6( |,|$)" <<<"$depends" || fail "Depends lacks libqt6widgets6"
grep -Eq "(^|, )libc6( |,|$)" <<<"$depends" || fail "Depends lacks libc6"
# The window's font is named, not left to the desktop.
grep -Eq "(^|, )fonts-dejavu-core( |,|$)" <<<"$depends" || fail "Depends lacks fonts-dejavu-core"
# Wayland desktops get Qt's Wayland platform plugin with it.
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$(field Recommends)" || fail "Recommends lacks qt6-wayland"

# Contents: the program and the bank tool under /usr/bin, the desktop files, the manual pages,
# the documents Debian asks for and the sample question file under /usr/share, nothing else.
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 ~ /^-/ { print $6 }' <<<"$listing" | sort)
expected=(./usr/bin/quorvia
          ./usr/bin/quorvia-bank
          "./usr/share/applications/$app_id.desktop"
          "./usr/share/metainfo/$app_id.metainfo.xml"
          ./usr/share/man/man6/quorvia.6.gz
          ./usr/share/man/man1/quorvia-bank.1.gz
          ./usr/share/doc/quorvia/copyright
          ./usr/share/doc/quorvia/changelog.gz
          ./usr/share/doc/quorvia/examples/questions.csv)
for size in "${sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$files" != "$wanted" ]; then
    fail "package files differ from the expected list"
    diff <(echo "$wanted") <(echo "$files") >&2 || true
fi
for program in quorvia quorvia-bank; do
    grep -Eq "^-rwxr-xr-x root/root .* \./usr/bin/$program\$" <<<"$listing" ||
        fail "usr/bin/$program is not an executable owned by root"
done
if awk '$1 ~ /^-/ && $2 != "root/root"' <<<"$listing" | grep -q .; then
    fail "files not owned by root"
fi

# Debian's own checker: tags of the severities error and warning fail; the C locale keeps its
# messages as they are documented.
echo "lintian:"
if ! LC_ALL=C lintian --fail-on error,warning "$deb" >&2; then
    fail "lintian reports errors or warnings"
fi

# The packaged programs are stripped and the packaged desktop entry is the one in the sources.
root=$scratch/root
dpkg-deb -x "$deb" "$root"
for program in quorvia quorvia-bank; do
    case $(file -b "$root/usr/bin/$program") in
    *"not stripped"*) fail "usr/bin/$program is not stripped" ;;
    esac
done
cmp -s "$source_dir/packaging/$app_id.desktop" "$root/usr/share/applications/$app_id.desktop" ||
    fail "the packaged desktop entry differs from packaging/$app_id.desktop"

# The packaged bank tool, with the system's Qt, reads the shipped bank: its count per correct
# letter is taken from the JSON here independently.
bank=$source_dir/data/questions.json
expected_check=$(python3 -c '
import json, sys
bank = json.load(open(sys.argv[1], encoding="utf-8"))
letters = [sum(1 for q in bank if q["correct"] == i) for i in range(3)]
print("%d questions: A %d, B %d, C %d" % (len(bank), *letters))' "$bank")
if ! check_output=$("$root/usr/bin/quorvia-bank" check "$bank"); then
    fail "the packaged quorvia-bank check fails on data/questions.json"
elif [ "$check_output" != "$expected_check" ]; then
    fail "the packaged quorvia-bank check prints '$check_output', not '$expected_check'"
fi

# Both manual pages render without a warning from man or groff, under their titles, and the
# bank tool's page describes every command.
render_page() {
    local page=$1 title=$2 text warnings=$scratch/man-warnings
    text=$scratch/$(basename "$page").txt
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/$page" >"$text" 2>"$warnings" ||
        fail "man -l $page fails"
    if [ -s "$warnings" ]; then
        fail "man -l $page warns: $(cat "$warnings")"
    fi
    grep -q "^$title" "$text" || fail "$page does not render its title $title"
}
render_page usr/share/man/man6/quorvia.6.gz "QUORVIA(6)"
render_page usr/share/man/man1/quorvia-bank.1.gz "QUORVIA-BANK(1)"
for command in check dump lint preview convert embed; do
    grep -Eq "^ +$command " "$scratch/quorvia-bank.1.gz.txt" ||
        fail "quorvia-bank(1) does not describe $command"
done
grep -q -- "--size WxH" "$scratch/quorvia-bank.1.gz.txt" ||
    fail "quorvia-bank(1) does not describe preview --size"

# The changelog's latest entry is this version; the copyright file is in Debian's
# machine-readable form, and its CC-BY-SA-4.0 text is LICENSES/CC-BY-SA-4.0.txt word for word.
changelog=$scratch/changelog
if zcat "$root/usr/share/doc/quorvia/changelog.gz" >"$changelog"; then
    changelog_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
    [ "$changelog_version" = "$version" ] ||
        fail "the changelog's latest version is $changelog_version, not $version"
fi
copyright=$root/usr/share/doc/quorvia/copyright
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "the copyright file is not in the machine-readable format"
for license in GPL-3.0-or-later CC-BY-SA-4.0 CC0-1.0; do
    grep -q "^License: $license\$" "$copyright" || fail "the copyright file lacks the $license paragraph"
done
packaged_text=$(awk '/^License: CC-BY-SA-4.0$/ && !files { text = 1; next }
                     /^Files:/ { files = 1 } /^$/ { files = 0; text = 0 }
                     text { sub(/^ /, ""); if ($0 == ".") $0 = ""; print }' "$copyright")
[ "$packaged_text" = "$(cat "$source_dir/LICENSES/CC-BY-SA-4.0.txt")" ] ||
    fail "the copyright file's CC-BY-SA-4.0 text differs from LICENSES/CC-BY-SA-4.0.txt"

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "package checks passed"
