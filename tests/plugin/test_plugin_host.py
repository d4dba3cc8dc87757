"""quillon.dll loaded into the test host: the entry points as the host sees them."""

import os
import shutil
import tempfile
import unittest

from host_run import BIN, HostFolder, run_wine, windows_path


class EntryPoints(unittest.TestCase):
    def setUp(self):
        self.host = HostFolder()

    def tearDown(self):
        self.host.close()

    def run_calls(self, calls):
        code, log = self.host.run(calls)
        self.assertEqual(code, 0, log)
        self.assertEqual(log[0], ["load", "ok"])
        self.assertIn(["unload", "ok"], log)
        return [entry for entry in log if entry[0] in calls]

    def test_identifier_is_one_static_text_and_the_display_name_is_quillon(self):
        first, second, name = self.run_calls(["id", "id", "name"])
        self.assertEqual(first[2], "Quillon Spellchecker Module")
        self.assertEqual(first[1], second[1], "the identifier must be the same pointer on every call")
        self.assertEqual(name[0:1] + name[2:], ["name", "Quillon"])

    def test_window_entry_points_return_zero_with_and_without_arguments(self):
        calls = ["window", "window+", "windowstate", "windowstate+", "globalwindow", "globalwindow+"]
        results = self.run_calls(calls)
        self.assertEqual(results, [[call, "0x00000000"] for call in calls])

    def test_free_of_null_and_delete_are_harmless(self):
        results = self.run_calls(["free0", "delete", "free0", "id"])
        self.assertEqual([r[0:2] for r in results[:3]], [["free0", "returned"], ["delete", "returned"],
                                                         ["free0", "returned"]])
        self.assertEqual(results[3][2], "Quillon Spellchecker Module")

    def test_initialize_can_be_called_twice(self):
        results = self.run_calls(["init", "init"])
        self.assertEqual(results, [["init", "returned"], ["init", "returned"]])


class Loading(unittest.TestCase):
    def test_refused_by_a_process_whose_executable_lacks_the_host_functions(self):
        with tempfile.TemporaryDirectory(prefix="quillon-nohost-") as folder:
            shutil.copy(os.path.join(BIN, "quillon.dll"), folder)
            shutil.copy(os.path.join(BIN, "load_without_host.exe"), folder)
            result = run_wine(os.path.join(folder, "load_without_host.exe"),
                              [windows_path(os.path.join(folder, "quillon.dll"))], folder)
        self.assertEqual(result.stdout.split()[:1], ["refused"], result.stdout + result.stderr)
        self.assertEqual(result.returncode, 0)


if __name__ == "__main__":
    unittest.main()
