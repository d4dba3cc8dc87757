#!/usr/bin/env bash
# Takes a picture of the progress dialog halfway through a real update, under a virtual X
# display, into the file given (docs/progress-dialog.png by default). The test host runs the plug-in against the local test
# server, which sends one file slowly; the picture is taken once the host's log shows the
# file bar past half. Needs the win32 build and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_env.sh
export KYR_BIN_DIR="$PWD/build/win32/bin" PYTHONDONTWRITEBYTECODE=1
picture="${1:-docs/progress-dialog.png}"
mkdir -p "$(dirname "$picture")"
wineserver -w || true  # the dialog's Wine server must start inside the virtual display
xvfb-run -a -s "-screen 0 800x600x24" python3 - "$picture" <<'PYTHON'
import os, subprocess, sys
sys.path.insert(0, os.path.join("tests", "plugin"))
from harness import HostFolder, Response, TestServer, serve_package, windows_path

picture = sys.argv[1]
host = HostFolder()
try:
    with TestServer() as server:
        # The list is the first file requested, hu_HU.dic the third: twenty chunks, sent
        # over about five seconds, so the file bar moves by 5 per chunk.
        serve_package(server, "hu_HU.aff\nhu_HU.dic\nhu_HU.txt\n",
                      {"hu_HU.aff": b"affixes", "hu_HU.dic": Response(size=20 * 65536, delay=0.06),
                       "hu_HU.txt": b"notes"})
        args = ["--plugin", windows_path(os.path.join(host.path, "quillon.dll")),
                "--settings", windows_path(host.settings), "--log", windows_path(host.log),
                "--server", f"http://127.0.0.1:{server.port}", "--call", "init", "--window"]
        run = subprocess.Popen(["wine", os.path.join(host.path, "ordovan.exe")] + args, cwd=host.path,
                               stdout=subprocess.PIPE, text=True, encoding="latin-1")
        requested, taken = 0, False
        for line in run.stdout:
            fields = line.rstrip("\n").split("\t")
            requested += fields[0] == "OVGetCurrentServer"
            # The host logs every bar move (4001: the file bar); the dialog paints a move
            # at its next pump, one chunk later, so 55 shows as about half.
            if requested == 3 and not taken and fields[:2] == ["PBM_SETPOS", "4001"] and int(fields[2]) >= 55:
                subprocess.run(["import", "-window", "root", picture], check=True)
                taken = True
        run.wait()
        if not taken:
            sys.exit("the file bar never passed half; no picture taken")
finally:
    host.close()
PYTHON
echo "wrote $picture"
