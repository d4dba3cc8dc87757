"""Drives the real plug-in: a temporary host folder with ordovan.exe and quillon.dll, the
host's settings, a scripted server for the package, and what a run leaves behind."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "server"))

from host_run import BIN, HostFolder, run_wine, windows_path  # noqa: E402,F401
from test_server import Response, TestServer, make_certificate, pattern  # noqa: E402,F401

PLUGIN_ID = "Quillon Spellchecker Module"
SECTION = "Quillon Module"
URL_PATH = "/download/plugins/quillon/"
CAPTION = "Quillon Install"
ERROR_STYLE = "0x00000010"
WARNING_STYLE = "0x00000030"
UPGRADED = "Quillon has been upgraded.\nThe upgrade will be finished after the next restart."
OWN_VERSION = {"DownloadedVersionMS": 0x00010000, "DownloadedVersionLS": 7}


class RunResult:
    """What one host run reported."""

    def __init__(self, code, log):
        self.code = code
        self.log = log

    def entries(self, name):
        return [entry[1:] for entry in self.log if entry[0] == name]

    @property
    def messages(self):
        """(text, caption, style) of every message the plug-in showed."""
        return [tuple(entry[:3]) for entry in self.entries("OVMessageBox")]

    @property
    def written_settings(self):
        return [(entry[3], int(entry[4])) for entry in self.entries("OVWriteProfileInt")
                if entry[0] == PLUGIN_ID and entry[1] == "1" and entry[2] == SECTION]

    @property
    def server_account(self):
        """The host's count of server strings: handed, returned, outstanding, violations."""
        (fields,) = self.entries("servers")
        return {key: int(value) for key, value in (field.split("=") for field in fields)}


class PluginHost:
    """One host folder; the package folders and settings are set up before a run and
    read back after it."""

    def __init__(self, plugin_name="quillon.dll"):
        self._folder = HostFolder(plugin_name)
        self.path = self._folder.path
        self._settings = {}

    def close(self):
        self._folder.close()

    def set_installed_version(self, ms=None, ls=None):
        for key, value in (("CurrentVersionMS", ms), ("CurrentVersionLS", ls)):
            if value is not None:
                self._settings[key] = value
        with open(self._folder.settings, "w", newline="\n") as f:
            for key, value in self._settings.items():
                f.write(f"{PLUGIN_ID}\t1\t{SECTION}\t{key}\t{value}\n")

    def make(self, relative, content=None):
        """A file with the bytes given, or a folder when content is None."""
        path = os.path.join(self.path, relative)
        if content is None:
            os.makedirs(path, exist_ok=True)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(content)

    def tree(self, relative):
        """Every file under the folder as {relative path: bytes}; None when it does not exist."""
        root = os.path.join(self.path, relative)
        if not os.path.isdir(root):
            return None
        files = {}
        for folder, _, names in os.walk(root):
            for name in names:
                path = os.path.join(folder, name)
                with open(path, "rb") as f:
                    files[os.path.relpath(path, root)] = f.read()
        return files

    def entries(self):
        """The names in the host folder."""
        return sorted(os.listdir(self.path))

    def initialize(self, server_url, calls=("init",), extra=()):
        """Loads the plug-in and calls OVPluginInitialize (or the calls given) with the given
        current server; extra holds further host options."""
        code, log = self._folder.run(list(calls), server=server_url, extra=extra)
        return RunResult(code, log)


def serve_package(server, names_text, files, prefix=""):
    """Scripts the list and the files: files maps a name to bytes or a Response."""
    server.route(prefix + URL_PATH + "files.txt", Response(body=names_text.encode("latin-1")))
    for name, body in files.items():
        response = body if isinstance(body, Response) else Response(body=body)
        server.route(prefix + URL_PATH + name, response)


def requested_names(server, prefix=""):
    """The file names the plug-in asked for, in order."""
    start = prefix + URL_PATH
    return [r.path[len(start):] for r in server.requests if r.path.startswith(start)]


class TrustedCertificate:
    """A certificate for 127.0.0.1 that Wine trusts while the object lives."""

    def __init__(self, folder):
        self.close()  # certificates a broken earlier run left behind
        self.cert, self.key = make_certificate(folder)
        der = os.path.join(folder, "server.der")
        subprocess.run(["openssl", "x509", "-in", self.cert, "-outform", "DER", "-out", der], check=True)
        result = run_wine(os.path.join(BIN, "trust_root.exe"), ["add", windows_path(der)], folder)
        if result.returncode != 0:
            raise RuntimeError("the test certificate could not be trusted: " + result.stderr)

    def close(self):
        run_wine(os.path.join(BIN, "trust_root.exe"), ["remove"], os.getcwd())
