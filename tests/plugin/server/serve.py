"""Runs a command while a scripted test server listens; the command finds the server's
port in the environment variable QUILLON_TEST_PORT. Exits with the command's status."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_server import TestServer  # noqa: E402


def main(argv):
    with TestServer() as server:
        env = dict(os.environ, QUILLON_TEST_PORT=str(server.port))
        return subprocess.run(argv, env=env).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
