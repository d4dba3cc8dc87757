#!/usr/bin/env bash
# Builds the benchmark programs, runs them natively and the DLL's timing under Wine, and
# prints the ratios to the peers. One thread throughout; every figure is the fastest of
# several repetitions, as a busy machine only ever adds time.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_env.sh

cmake --preset native -DKYR_KIT_BENCH=ON >/dev/null
cmake --build --preset native --target kit_bench filter_timing median_timing >/dev/null
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target filter_timing median_timing >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
build/native/bin/kit_bench --benchmark_format=json --benchmark_min_time=0.3 --benchmark_repetitions=5 "$@" >"$out/kit.json"
build/native/bin/filter_timing >"$out/native.txt"
(cd build/win32/bin && wine filter_timing.exe) >"$out/wine.txt"
build/native/bin/median_timing >>"$out/native.txt"
(cd build/win32/bin && wine median_timing.exe) >>"$out/wine.txt"
python3 bench/report.py "$out/kit.json" "$out/native.txt" "$out/wine.txt"
