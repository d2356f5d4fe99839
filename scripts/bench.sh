#!/usr/bin/env bash
# Builds and runs the benchmarks, optimised; no display or sound card is needed. See docs/performance.md.
# Usage: bench.sh [Google Benchmark options, such as --benchmark_filter=Tick]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh
cmake --preset default >/dev/null
cmake --build build --target zald_bench
exec build/zald_bench "$@"
