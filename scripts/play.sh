#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install_packages.sh"
cmake -S "$root" --preset default >/dev/null
cmake --build "$root/build" --target zald
exec "$root/build/zald" "$@"
