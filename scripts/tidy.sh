#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, over the given sources or else all of src/.
# JOBS sets how many run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

tidy=clang-tidy-19
scripts/install_packages.sh "$tidy"
cmake --preset debug >/dev/null

sources=("$@")
((${#sources[@]})) || mapfile -t sources < <(find src -name '*.cpp' | sort)
# Clang rejects a template in RapidJSON 1.1 that nothing uses, so templates are parsed only when they are used.
printf '%s\0' "${sources[@]}" |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" "$tidy" -p build/debug --quiet --warnings-as-errors='*' \
    --extra-arg=-fdelayed-template-parsing --extra-arg=-Wno-delayed-template-parsing-in-cxx20 \
    --extra-arg=-fno-caret-diagnostics
