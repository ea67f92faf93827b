#!/usr/bin/env bash
# Builds the Debian package with cpack into a scratch directory and checks its control fields
# and its contents.
#     check_package.sh BUILD_DIR SCRATCH_DIR APP_ID VERSION SIZE,SIZE,...
set -euo pipefail

build_dir=$1
scratch=$2
app_id=$3
version=$4
IFS=, read -r -a sizes <<<"$5"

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
# Wayland desktops get Qt's Wayland platform plugin with it.
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$(field Recommends)" || fail "Recommends lacks qt6-wayland"

# Contents: the program under /usr/bin, the desktop files under /usr/share, nothing else.
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 ~ /^-/ { print $6 }' <<<"$listing" | sort)
expected=(./usr/bin/quorvia
          "./usr/share/applications/$app_id.desktop"
          "./usr/share/metainfo/$app_id.metainfo.xml")
for size in "${sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$files" != "$wanted" ]; then
    fail "package files differ from the expected list"
    diff <(echo "$wanted") <(echo "$files") >&2 || true
fi
grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/quorvia$' <<<"$listing" ||
    fail "usr/bin/quorvia is not an executable owned by root"
if awk '$1 ~ /^-/ && $2 != "root/root"' <<<"$listing" | grep -q .; then
    fail "files not owned by root"
fi

# The packaged program is stripped and the packaged desktop entry is the one in the sources.
root=$scratch/root
dpkg-deb -x "$deb" "$root"
case $(file -b "$root/usr/bin/quorvia") in
*"not stripped"*) fail "usr/bin/quorvia is not stripped" ;;
esac
source_entry=$(dirname "$0")/../../packaging/$app_id.desktop
cmp -s "$source_entry" "$root/usr/share/applications/$app_id.desktop" ||
    fail "the packaged desktop entry differs from packaging/$app_id.desktop"

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "package checks passed"
