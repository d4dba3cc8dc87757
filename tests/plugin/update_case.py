"""Shared set-up of the update-run tests: scenarios of a fresh host folder and a running
server each, run side by side because every host start costs seconds under Wine."""

import unittest
from concurrent.futures import ThreadPoolExecutor

from harness import PluginHost, TestServer


class Scenario:
    def __init__(self, tls=None):
        self.host = PluginHost()
        self.server = TestServer(tls=tls)
        self.server.__enter__()
        scheme = "https" if tls else "http"
        self.url = f"{scheme}://127.0.0.1:{self.server.port}"
        self.calls = ["init"]
        self.host_options = []  # further options of the test host

    def close(self):
        self.server.__exit__()
        self.host.close()


class UpdateCase(unittest.TestCase):
    tls = None  # (certificate, key) for TLS servers
    workers = 8  # host runs at a time

    def scenario(self):
        scenario = Scenario(self.tls)
        self.addCleanup(scenario.close)
        return scenario

    def run_cases(self, cases, prepare, url=None):
        """Prepares one scenario per case, initialises them all, and gives
        (case, scenario, result) for each after checking the host's account."""
        scenarios = [self.scenario() for _ in cases]
        for case, scenario in zip(cases, scenarios):
            prepare(case, scenario)
        with ThreadPoolExecutor(max_workers=self.workers) as pool:
            results = list(pool.map(lambda s: s.host.initialize(url(s) if url else s.url, s.calls, s.host_options),
                                    scenarios))
        for result in results:
            self.assertValidRun(result)
        return list(zip(cases, scenarios, results))

    def run_one(self, prepare, url=None):
        (_, scenario, result), = self.run_cases([None], lambda _, s: prepare(s), url)
        return scenario, result

    def assertValidRun(self, result):
        self.assertEqual(result.code, 0, result.log)
        account = result.server_account
        # Every server string the host handed out came back exactly once.
        self.assertEqual(account["returned"], account["handed"], result.log)
        self.assertEqual((account["outstanding"], account["violations"]), (0, 0), result.log)

    def assertOnlyPackageFolders(self, host, *folders):
        """Nothing but the host's own files and the named package folders beside it."""
        own = ["host.log", "ordovan.exe", "quillon.dll"] + (["settings.txt"] if "settings.txt" in host.entries() else [])
        self.assertEqual(host.entries(), sorted(own + list(folders)))
