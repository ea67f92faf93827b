#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test that needs tools beyond the build's own (linters, validators, a virtual X server).
# A TOOL is a command looked up on PATH or, written with a slash, a file that must be there and
# executable: an add-on that a command runs but that comes in a package of its own (appstreamcli
# runs /usr/libexec/appstreamcli-compose, from appstream-compose). Where one is missing, as in a Debian package build, whose build dependencies leave them out,
# the test is skipped (exit 77) with the tool named; under the project's test command, which
# installs them all and sets QUORVIA_TOOLS_REQUIRED=1, a missing tool fails it instead.
#     require_tools.sh TOOL... -- COMMAND [ARGS...]
set -u
missing=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  case $1 in
    */*) [ -x "$1" ] || missing+=("$1") ;;
    *) command -v "$1" >/dev/null 2>&1 || missing+=("$1") ;;
  esac
  shift
done
shift
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: not installed: ${missing[*]} (scripts/setup-deps.sh installs them)"
  if [ "${QUORVIA_TOOLS_REQUIRED:-0}" = 1 ]; then
    echo "FAIL: QUORVIA_TOOLS_REQUIRED is 1, so this test may not be skipped"
    exit 1
  fi
  exit 77
fi
exec "$@"
