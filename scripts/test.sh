#!/usr/bin/env bash
# Builds and runs all tests; no display or sound card is needed.
# Usage: test.sh [--preset debug|sanitize] [ctest options, such as -L level]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=default build=build
if [[ ${1-} == --preset ]]; then
  preset=$2 build=build/$2
  shift 2
fi

scripts/install_packages.sh
cmake --preset "$preset" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
