#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test both components,
# and creates the Wine prefix once. Safe to run again: it skips what is there.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32:i386 xvfb xauth
  googletest libgtest-dev libbenchmark-dev
  valgrind python3 openssl
  libopencv-dev imagemagick
)

sudo_if_needed() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    sudo_if_needed dpkg --add-architecture i386
  fi
  sudo_if_needed apt-get update -q
  DEBIAN_FRONTEND=noninteractive sudo_if_needed apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

source "$(dirname "$0")/wine_env.sh"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # The first start builds the prefix; it is slow, so it happens here once.
  wineboot --init >/dev/null 2>&1 || true
  wineserver -w || true
fi
# Xvfb runs no window manager: unmanaged windows keep Wine from waiting for one whenever a
# window is shown or hidden.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
wineserver -w || true
echo "setup: done"
