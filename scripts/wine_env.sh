# Sourced by the scripts: the project's own 32-bit Wine prefix, apart from any other Wine use
# on the machine (a Wine server started without a display would refuse the tests' windows).
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-kyrlift}"
export WINEARCH=win32
export WINEDEBUG=-all
