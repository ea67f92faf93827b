#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a tracked C++ file differs from what .clang-format makes of it, naming each one.
#     ./scripts/check-format.sh          # check
#     ./scripts/check-format.sh --fix    # format them in place
set -euo pipefail
cd "$(dirname "$0")/.."

# clang-format's versions break some lines differently; the files are kept as this one makes
# them (Debian 12's). Another version is not the reference: it neither checks nor formats.
REFERENCE_MAJOR=14
formatter=${CLANG_FORMAT:-clang-format}
command -v "$formatter" >/dev/null || {
  echo "check-format: $formatter is not installed (package clang-format)" >&2
  exit 1
}
major=$("$formatter" --version | sed -nE 's/.*version ([0-9]+)\..*/\1/p')
if [ "$major" != "$REFERENCE_MAJOR" ]; then
  echo "check-format: skipped: $formatter is version ${major:-unknown}, the reference is" \
    "$REFERENCE_MAJOR (CLANG_FORMAT names another binary)"
  exit 0
fi
# The files are git's: without git, or outside a checkout, there is nothing to go by.
command -v git >/dev/null || {
  echo "check-format: git is not installed" >&2
  exit 1
}
mapfile -t files < <(git ls-files -co --exclude-standard '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ files found: not a git checkout?" >&2
  exit 1
fi

if [ "${1:-}" = "--fix" ]; then
  "$formatter" -i "${files[@]}"
  exit 0
fi

unformatted=()
for file in "${files[@]}"; do
  [ -f "$file" ] || continue
  if ! "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'check-format: not formatted by .clang-format: %s\n' "${unformatted[@]}" >&2
  echo "check-format: run ./scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
