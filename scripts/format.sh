#!/usr/bin/env bash
# Formats the C++ sources; with --check, only reports those that differ.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[[ ${1-} == --check ]] && options=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' |
  while IFS= read -r -d '' file; do [[ ! -f $file ]] || printf '%s\0' "$file"; done |
  xargs -0 -n 32 -P 4 clang-format "${options[@]}"
