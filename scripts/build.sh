#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or $QUORVIA_BUILD_DIR).
# Extra arguments go to CMake's configure step, e.g. -DQUORVIA_EMBED_BANK=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh
build_dir=${QUORVIA_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
