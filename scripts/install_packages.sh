#!/usr/bin/env bash
# Installs whichever are missing of the packages in packages.txt, and of any given as arguments.
set -euo pipefail
mapfile -t packages < <(grep -v '^\s*\(#\|$\)' "$(dirname "$0")/packages.txt")
packages+=("$@")

if ! command -v apt-get >/dev/null; then
  echo "There is no apt here. The build needs your system's equivalents of: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
sudo=()
((EUID == 0)) || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
