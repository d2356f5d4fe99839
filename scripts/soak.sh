#!/usr/bin/env bash
# The long soak: the random play of tests/soak/, with many seeds and for longer.
# Usage: soak.sh [--preset default|debug|sanitize] [--seeds FIRST LAST] [--length TIMES] [--jobs COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=sanitize first=2 last=51 length=1 jobs=$(nproc)
while (($#)); do
  case $1 in
    --preset) preset=$2 && shift 2 ;;
    --seeds) first=$2 last=$3 && shift 3 ;;
    --length) length=$2 && shift 2 ;;
    --jobs) jobs=$2 && shift 2 ;;
    *) sed -n 's/^# Usage/Usage/p' scripts/soak.sh >&2 && exit 2 ;;
  esac
done
build=build/$preset
[[ $preset != default ]] || build=build

scripts/install_packages.sh
cmake --preset "$preset" >/dev/null
cmake --build "$build" --parallel "$jobs" --target soak_tests

logs=$build/soak
rm -rf "$logs" && mkdir -p "$logs"
export build logs ZALD_SOAK_LENGTH=$length
status=0
seq "$first" "$last" | xargs -P "$jobs" -I {} sh -c '
  ZALD_SOAK_SEED={} "$build/soak_tests" >"$logs/{}.log" 2>&1 && exit
  echo "Failed: ZALD_SOAK_SEED={} ZALD_SOAK_LENGTH=$ZALD_SOAK_LENGTH $build/soak_tests (see $logs/{}.log)"
  exit 1' || status=1

awk -v seeds=$((last - first + 1)) '/^played [0-9]+ ticks/ { ticks += $2 }
  END { printf "%d seeds, %d ticks, %.1f hours of game time\n", seeds, ticks, ticks / 60 / 3600 }' "$logs"/*.log
exit $status
