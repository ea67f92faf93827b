#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh
ctest --test-dir "${QUORVIA_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
