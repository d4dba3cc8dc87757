"""How a run stages its download beside the earlier package folders."""

import os
import stat
import unittest

from harness import CAPTION, OWN_VERSION, UPGRADED, WARNING_STYLE, serve_package
from update_case import UpdateCase

NEW = {"files.txt": b"en.dic\n", "en.dic": b"new words"}


def serve_new(s):
    serve_package(s.server, "en.dic\n", {"en.dic": b"new words"})


class Staging(UpdateCase):
    def test_earlier_folders_give_way_to_the_new_package(self):
        def earlier_tmp(s):
            s.host.make("Quillon_Tmp/old.dic", b"left over")

        def earlier_new(s):
            s.host.make("Quillon_New/old.dic", b"earlier package")
            s.host.make("Quillon_Del/older.dic", b"discarded package")
            s.host.make("Quillon_Del/sub/deeper.dic", b"discarded package")

        cases = [  # set-up, the staged package afterwards
            (earlier_tmp, dict(NEW, **{"old.dic": b"left over"})),
            (earlier_new, NEW),
        ]

        def prepare(case, s):
            case[0](s)
            serve_new(s)

        for (setup, staged), s, result in self.run_cases(cases, prepare):
            with self.subTest(setup=setup.__name__):
                self.assertEqual(s.host.tree("Quillon_New"), staged)
                self.assertOnlyPackageFolders(s.host, "Quillon_New")
                self.assertEqual(result.messages, [(UPGRADED, CAPTION, WARNING_STYLE)])
                self.assertEqual(result.written_settings, list(OWN_VERSION.items()))

    def test_a_failed_rename_keeps_the_earlier_package_silently(self):
        # A read-only file keeps "Quillon_Del" in place, so the earlier "Quillon_New" cannot
        # move aside and the rename finds its target taken.
        def prepare(s):
            s.host.make("Quillon_New/old.dic", b"earlier package")
            s.host.make("Quillon_Del/stuck.dic", b"read-only")
            os.chmod(os.path.join(s.host.path, "Quillon_Del/stuck.dic"), stat.S_IRUSR)
            serve_new(s)

        s, result = self.run_one(prepare)
        os.chmod(os.path.join(s.host.path, "Quillon_Del/stuck.dic"), stat.S_IRUSR | stat.S_IWUSR)
        self.assertEqual(s.host.tree("Quillon_New"), {"old.dic": b"earlier package"})
        self.assertEqual(s.host.tree("Quillon_Tmp"), NEW)
        self.assertEqual(s.host.tree("Quillon_Del"), {"stuck.dic": b"read-only"})
        self.assertEqual((result.messages, result.written_settings), ([], []))


if __name__ == "__main__":
    unittest.main()
