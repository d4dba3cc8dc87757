#!/usr/bin/env bash
# Builds every preset and runs every test: native, native under the sanitizers, and the
# 32-bit Windows build under Wine (inside a virtual X display, for the plug-in's windows).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_env.sh
jobs=$(nproc)

for preset in native sanitize win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

# As many tests at once as the machine has processors.
ctest --preset native -j "$jobs"
ctest --preset sanitize -j "$jobs"
# Every Wine process of the run shares one server, started inside the virtual display.
wineserver -w || true
xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset win32 -j "$jobs"
