#!/usr/bin/env bash
# Builds every preset and runs every test: native, native under the sanitizers, and the
# 32-bit Windows build under Wine (inside a virtual X display, for the plug-in's windows).
set -euo pipefail
cd "$(dirname "$0")/.."
export WINEDEBUG=-all
jobs=$(nproc)

for preset in native sanitize win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

ctest --preset native
ctest --preset sanitize
wineboot --init >/dev/null 2>&1 || true
xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset win32
