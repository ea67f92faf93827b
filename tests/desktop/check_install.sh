#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix and checks what lands where: the program and the bank
# tool, the desktop entry, the AppStream metadata, the icon at every hicolor size, the manual
# pages and the sample question file, and nothing else: the copyright file and the changelog in Debian's formats are CPack's.
#     check_install.sh BUILD_DIR PREFIX APP_ID ICON_SOURCE SIZE,SIZE,...
set -euo pipefail

build_dir=$1
prefix=$2
app_id=$3
icon_source=$4
IFS=, read -r -a sizes <<<"$5"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

desktop_file=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
expected=(bin/quorvia bin/quorvia-bank "$desktop_file" "$metainfo"
          share/man/man6/quorvia.6.gz share/man/man1/quorvia-bank.1.gz
          share/doc/quorvia/examples/questions.csv)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

# Exactly the expected files: no other tools, tests or libraries slip into an installation.
actual=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
    fail "installed files differ from the expected list"
    diff <(echo "$wanted") <(echo "$actual") >&2 || true
fi

[ -x "$prefix/bin/quorvia" ] || fail "bin/quorvia is not executable"
[ -x "$prefix/bin/quorvia-bank" ] || fail "bin/quorvia-bank is not executable"

# Every icon is a PNG with alpha at its nominal size; the largest is the picture itself.
for size in "${sizes[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$icon" ] || continue
    description=$(file -b "$icon")
    case $description in
    "PNG image data, $size x $size, 8-bit/color RGBA"*) ;;
    *) fail "icon ${size}x${size}: $description" ;;
    esac
done
cmp -s "$icon_source" "$prefix/share/icons/hicolor/192x192/apps/$app_id.png" ||
    fail "the 192x192 icon is not data/icon.png"

# The desktop entry names the program, the icon and the menu category.
entry_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$prefix/$desktop_file"
}
[ "$(entry_value Name)" = "TALUVE Quorvia" ] || fail "desktop Name is '$(entry_value Name)'"
[ "$(entry_value Icon)" = "$app_id" ] || fail "desktop Icon is '$(entry_value Icon)'"
[ "$(entry_value Exec)" = quorvia ] || fail "desktop Exec is '$(entry_value Exec)'"
[ "$(entry_value Type)" = Application ] || fail "desktop Type is '$(entry_value Type)'"
case ";$(entry_value Categories)" in
*";Education;"*) ;;
*) fail "desktop Categories '$(entry_value Categories)' lack Education" ;;
esac

# The metadata points at the desktop entry, describes the program and references a screenshot.
meta=$prefix/$metainfo
grep -q "<id>$app_id</id>" "$meta" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$meta" ||
    fail "metainfo does not launch $app_id.desktop"
grep -q "<description>" "$meta" || fail "metainfo has no description"
grep -q "<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>" "$meta" ||
    fail "metainfo does not name the licences of the program and its bank"
grep -Eq "<image[^>]*>https://[^<]+\.png</image>" "$meta" || fail "metainfo has no screenshot image"
if grep -q "@[A-Z_]*@" "$meta"; then
    fail "metainfo has unfilled placeholders"
fi

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "installed ${#expected[@]} files into $prefix"
