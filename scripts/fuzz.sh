#!/usr/bin/env bash
# Fuzzes the game's readers with libFuzzer, all at once, and says what each has found.
# Usage: fuzz.sh [SECONDS [TARGET...]]
# To run a find again: ZALD_FUZZ_TARGET=maps build/fuzz/fuzzer FILE. Once it is mended, keep it as
# fuzz/found/TARGET-what-it-holds, which the tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1-600}
targets=("${@:2}")
((${#targets[@]})) || targets=(saves tables regions maps sheets fonts)

scripts/install_packages.sh clang-19 libclang-rt-19-dev llvm-19
cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target fuzzer

# The game waits for each save to reach the disk.
[[ ! -w /dev/shm ]] || export TMPDIR=/dev/shm
export UBSAN_OPTIONS=print_stacktrace=1

for target in "${targets[@]}"; do
  work=build/fuzz/runs/$target
  rm -rf "$work/finds" && mkdir -p "$work/corpus" "$work/finds"
  export ZALD_FUZZ_TARGET=$target
  ZALD_FUZZ_SEEDS=$work/corpus build/fuzz/fuzzer
  build/fuzz/fuzzer "$work/corpus" -dict=fuzz/words.dict -artifact_prefix="$work/finds/" \
    -max_total_time="$seconds" -timeout=20 -malloc_limit_mb=256 -print_final_stats=1 >"$work/log" 2>&1 &
done
wait

status=0
for target in "${targets[@]}"; do
  work=build/fuzz/runs/$target
  grep -H '^Done' "$work/log" || { status=1 && echo "$target failed: see $work/log and $work/finds/"; }
done
exit $status
