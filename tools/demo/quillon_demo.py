"""Demonstration: the plug-in inside the test host brings an older spell-checker package up
to its own version from a local server, and this shows what the run left behind."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "plugin"))

from harness import PluginHost, TestServer, requested_names, serve_package  # noqa: E402
from test_server import Response  # noqa: E402

PACKAGE = {
    "en_GB.dic": b"colour\nflavour\nneighbour\n" * 2000,
    "en_GB.aff": b"SET UTF-8\nTRY esianrtolcdugmphbyfvkwz\n" * 300,
    "README.txt": b"Quillon spell-checker package\r\n",
}


def show_folder(host, name):
    files = host.tree(name)
    if files is None:
        print(f"  {name}: (none)")
        return
    print(f"  {name}:")
    for path, content in sorted(files.items()):
        print(f"    {path:12} {len(content):7} bytes")


def main():
    host = PluginHost()
    try:
        host.make("Quillon")
        host.make("Quillon/en_GB.dic", b"colour\n")
        host.set_installed_version(ms=0x00010000, ls=6)
        print("quillon: installed package 1.0.0.6, the plug-in carries 1.0.0.7")
        with TestServer() as server:
            serve_package(server, "".join(name + "\n" for name in PACKAGE), PACKAGE)
            result = host.initialize(f"http://127.0.0.1:{server.port}")
            print("  requested:", ", ".join(requested_names(server)))
        for text, caption, style in result.messages:
            print(f"  message box [{caption}, style {style}]: {text!r}")
        print("  settings written:", ", ".join(f"{k}={v:#x}" for k, v in result.written_settings) or "none")
        for name in ("Quillon", "Quillon_New", "Quillon_Tmp", "Quillon_Del"):
            show_folder(host, name)
        staged = host.tree("Quillon_New") or {}
        return 0 if all(staged.get(n) == body for n, body in PACKAGE.items()) else 1
    finally:
        host.close()


if __name__ == "__main__":
    sys.exit(main())
