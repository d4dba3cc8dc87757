#!/usr/bin/env bash
# Takes a picture of the progress dialog under a virtual X display: docs/progress-dialog.png.
# Needs the win32 build and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
export WINEDEBUG=-all
mkdir -p docs
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  wine build/win32/bin/progress_preview.exe 40 70 "hu_HU.dic" 6 &
  sleep 4
  import -window root docs/progress-dialog.png
  wait'
echo "wrote docs/progress-dialog.png"
