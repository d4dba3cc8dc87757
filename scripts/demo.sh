#!/usr/bin/env bash
# Sets up the machine, builds both presets and runs the demonstration; its pictures and
# logs land in demo-output/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/wine_env.sh
for preset in native win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
done

out=demo-output
mkdir -p "$out/native" "$out/win32"
echo "== kyrlift, native library"
build/native/bin/enhance_demo "$out/native"
echo "== kyrlift.dll under Wine"
wine build/win32/bin/enhance_demo.exe "$out/win32"
if cmp -s "$out/native/presets.png" "$out/win32/presets.png"; then
  echo "   the DLL's pictures are identical to the native library's"
fi

echo "== quillon.dll in the test host ordovan.exe, updating against a local server"
wineserver -w || true  # the dialog's Wine server must start inside the virtual display
KYR_BIN_DIR=build/win32/bin xvfb-run -a python3 tools/demo/quillon_demo.py

echo "== the progress dialog halfway through a slow download"
bash scripts/progress_screenshot.sh "$out/progress-dialog.png"
