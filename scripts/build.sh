#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, then configures and builds one of the CMake presets
# (CMakePresets.json: default, asan, fuzz, bench). Extra arguments go to the configure step.
#     ./scripts/build.sh                 # build/ with the program, tools, tests
#     ./scripts/build.sh asan            # build-asan/, everything under the sanitizers
set -euo pipefail
cd "$(dirname "$0")/.."

preset=default
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
  preset=$1
  shift
fi

bash scripts/setup-deps.sh
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
