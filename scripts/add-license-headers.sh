#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every source, script and document file of the work tree (tracked or new, not ignored)
# the two-line copyright and licence header that `reuse lint` looks for, in the file's own
# comment syntax. A file that already names its licence near the top is left alone, so the
# script can run again at any time. Data files (banks, pictures, test fixtures, JSON) cannot
# hold a comment: .reuse/dep5 covers them, and the script lists any file it has no syntax for.
#     ./scripts/add-license-headers.sh          # add the missing headers
#     ./scripts/add-license-headers.sh --check  # only list the files that lack one; status 1 if any
set -euo pipefail
cd "$(dirname "$0")/.."

holder="TALUVE online Academy"
year=$(date -u +%Y)
# Split so that reuse does not read this script's own text as a header.
copyright_tag="SPDX-FileCopyright""Text:"
license_tag="SPDX-License""-Identifier:"

check_only=0
[ "${1:-}" = "--check" ] && check_only=1

# The comment syntax for a file: "c" (//), "hash" (#), "xml" (<!-- -->), "roff" (.\") or nothing.
comment_style() {
    case $1 in
    *.cpp | *.h | *.h.in) echo c ;;
    *.sh | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.dict | *.supp | *.desktop | \
        .clang-format | .gitignore | */.gitignore) echo hash ;;
    *.md | *.xml | *.xml.in) echo xml ;;
    *.[1-8]) echo roff ;;
    *) if [ "$(head -c 2 "$1")" = "#!" ]; then echo hash; fi ;;
    esac
}

# The licence of a file: the AppStream metadata is CC0-1.0 as its metadata_license says; the
# rest with a header is the program's code and documentation.
license_of() {
    case $1 in
    *.metainfo.xml | *.metainfo.xml.in) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
    esac
}

has_header() {
    head -n 5 "$1" | grep -q "$license_tag"
}

header_lines() {
    local style=$1 license=$2
    case $style in
    c) printf '// %s %s %s\n// %s %s\n\n' "$copyright_tag" "$year" "$holder" "$license_tag" "$license" ;;
    hash) printf '# %s %s %s\n# %s %s\n\n' "$copyright_tag" "$year" "$holder" "$license_tag" "$license" ;;
    xml) printf '<!-- %s %s %s -->\n<!-- %s %s -->\n\n' "$copyright_tag" "$year" "$holder" "$license_tag" "$license" ;;
    roff) printf '.\\" %s %s %s\n.\\" %s %s\n' "$copyright_tag" "$year" "$holder" "$license_tag" "$license" ;;
    esac
}

# The header goes first, except after a "#!" line or an XML declaration, which must stay first.
# It ends in a blank line, but in a manual page, where a blank line would show.
add_header() {
    local file=$1 style=$2 header keep=0 tmp
    header=$(header_lines "$style" "$(license_of "$file")"; echo x)
    header=${header%x}
    case $(head -n 1 "$file") in
    '#!'* | '<?xml'*) keep=1 ;;
    esac
    tmp=$(mktemp "$file.XXXXXX")
    {
        if [ $keep -eq 1 ]; then
            head -n 1 "$file"
        fi
        printf '%s' "$header"
        if [ $keep -eq 1 ]; then
            # The header ends in a blank line already (roff has none to lose).
            tail -n +2 "$file" | sed '1{/^$/d}'
        else
            cat "$file"
        fi
    } >"$tmp"
    chmod --reference="$file" "$tmp"
    mv "$tmp" "$file"
}

missing=()
no_style=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    case $file in
    LICENSES/* | .reuse/*) continue ;;
    esac
    style=$(comment_style "$file")
    if [ -z "$style" ]; then
        no_style+=("$file")
        continue
    fi
    has_header "$file" && continue
    missing+=("$file")
    [ $check_only -eq 1 ] || add_header "$file" "$style"
done < <(git ls-files -z -co --exclude-standard)

if [ $check_only -eq 1 ]; then
    if [ ${#missing[@]} -gt 0 ]; then
        printf 'no licence header: %s\n' "${missing[@]}" >&2
        exit 1
    fi
    exit 0
fi
[ ${#missing[@]} -eq 0 ] || printf 'header added: %s\n' "${missing[@]}"
echo "add-license-headers: ${#missing[@]} headers added; files without a comment syntax, which" \
    ".reuse/dep5 must cover (reuse lint says so when it does not): ${#no_style[@]}"
