"""Runs the test host ordovan.exe under Wine in a folder of its own, with the plug-in
beside it, and reads back its log."""

import os
import shutil
import subprocess
import tempfile

BIN = os.environ["KYR_BIN_DIR"]


def windows_path(path):
    """The path as Wine's drive Z: (the Unix root) shows it to a Windows program."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def unescape(field):
    out, i = [], 0
    while i < len(field):
        if field[i] == "\\" and i + 1 < len(field):
            out.append({"\\": "\\", "t": "\t", "r": "\r", "n": "\n"}[field[i + 1]])
            i += 2
        else:
            out.append(field[i])
            i += 1
    return "".join(out)


def run_wine(program, args, cwd, timeout=120):
    env = dict(os.environ, WINEDEBUG="-all")
    return subprocess.run(["wine", program] + args, cwd=cwd, env=env, capture_output=True, text=True,
                          timeout=timeout)


class HostFolder:
    """A temporary folder holding ordovan.exe and the plug-in, the host's executable folder."""

    def __init__(self, plugin_name="quillon.dll"):
        self._temp = tempfile.TemporaryDirectory(prefix="quillon-host-")
        self.path = self._temp.name
        shutil.copy(os.path.join(BIN, "ordovan.exe"), self.path)
        shutil.copy(os.path.join(BIN, "quillon.dll"), os.path.join(self.path, plugin_name))
        self.plugin_name = plugin_name
        self.settings = os.path.join(self.path, "settings.txt")
        self.log = os.path.join(self.path, "host.log")

    def close(self):
        self._temp.cleanup()

    def run(self, calls, server="http://127.0.0.1:9", extra=()):
        """Runs the host with the calls; gives its exit code and its log as lists of fields."""
        args = ["--plugin", windows_path(os.path.join(self.path, self.plugin_name)),
                "--settings", windows_path(self.settings), "--log", windows_path(self.log),
                "--server", server, "--call", ",".join(calls)] + list(extra)
        if os.path.exists(self.log):
            os.remove(self.log)
        result = run_wine(os.path.join(self.path, "ordovan.exe"), args, self.path)
        entries = []
        if os.path.exists(self.log):
            with open(self.log, encoding="latin-1", newline="\n") as f:
                entries = [[unescape(field) for field in line.rstrip("\n").split("\t")] for line in f]
        return result.returncode, entries
