#!/usr/bin/env bash
# Builds the game and plays its first minute in a real window, on a virtual screen.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh xvfb xdotool
cmake --preset default >/dev/null
cmake --build build --target zald
/usr/bin/python3 tests/window/first_start.py build/zald
