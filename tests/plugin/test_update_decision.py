"""When an update run is due, and what a run does with the file list."""

import unittest

from harness import (CAPTION, ERROR_STYLE, OWN_VERSION, UPGRADED, WARNING_STYLE, Response, pattern,
                     requested_names, serve_package)
from update_case import UpdateCase


class Decision(UpdateCase):
    def test_update_is_due_when_the_package_is_missing_or_older_than_1_0_0_7(self):
        cases = [  # installed folder present, CurrentVersionMS, CurrentVersionLS, update due
            (False, None, None, True),
            (False, 0x00010000, 8, True),
            (True, None, None, True),
            (True, 0x00010000, 6, True),
            (True, 0x00010000, 7, False),
            (True, 0x00010000, 8, False),
            (True, 0, 0xFFFFFFFF, True),
            (True, 0x80000000, 0, False),
        ]

        def prepare(case, s):
            installed, ms, ls, _ = case
            if installed:
                s.host.make("Quillon")
            s.host.set_installed_version(ms, ls)
            serve_package(s.server, "", {})

        for (installed, ms, ls, due), s, result in self.run_cases(cases, prepare):
            with self.subTest(installed=installed, ms=ms, ls=ls):
                if due:
                    self.assertEqual(requested_names(s.server), ["files.txt"])
                    self.assertEqual(result.messages, [(UPGRADED, CAPTION, WARNING_STYLE)])
                    self.assertEqual(result.written_settings, list(OWN_VERSION.items()))
                else:
                    self.assertEqual(s.server.requests, [])
                    self.assertEqual((result.messages, result.written_settings), ([], []))
                    self.assertOnlyPackageFolders(s.host, *(["Quillon"] if installed else []))


class FileList(UpdateCase):
    NAMES = ["en.dic", "en.aff", "read me.txt"]
    FILES = {name: f"contents of {name}\r\n".encode() for name in NAMES}

    def test_an_empty_list_stages_a_package_holding_only_the_list(self):
        s, result = self.run_one(lambda s: serve_package(s.server, "", {}))
        self.assertEqual(s.host.tree("Quillon_New"), {"files.txt": b""})
        self.assertEqual(result.messages, [(UPGRADED, CAPTION, WARNING_STYLE)])
        self.assertEqual(result.written_settings, list(OWN_VERSION.items()))
        self.assertOnlyPackageFolders(s.host, "Quillon_New")

    def test_every_line_ending_requests_the_same_names_in_order(self):
        texts = [ending.join(self.NAMES) + (ending if final else "")
                 for ending, final in (("\n", True), ("\r\n", True), ("\r", True), ("\n", False))]
        for text, s, result in self.run_cases(texts, lambda text, s: serve_package(s.server, text, self.FILES)):
            with self.subTest(text=text):
                self.assertEqual(requested_names(s.server), ["files.txt"] + self.NAMES)
                self.assertEqual(s.host.tree("Quillon_New"), dict(self.FILES, **{"files.txt": text.encode()}))
                self.assertEqual(result.messages, [(UPGRADED, CAPTION, WARNING_STYLE)])

    def test_an_unfit_name_ends_the_run_unrequested_and_discards_the_staging_folder(self):
        names = ["a\\b", "a/b", "c:x", ".", "..", "..\\escape", "CON", "lpt1.txt", "x?y", "x*y", "x<y",
                 "x|y", "trailing.", "trailing ",
                 # Device names as Windows also reads them: spaces before the extension, the
                 # console's own names, superscript port numbers.
                 "COM1  .log", "NUL .x", "CON .txt", "CONOUT$", "conin$", "COM\xb9", "lpt\xb2.txt", "LPT\xb3"]

        def prepare(bad, s):
            serve_package(s.server, "en.dic\n" + bad + "\nen.aff\n", self.FILES)
            s.server.route("/download/plugins/escape", Response(body=b"outside"))

        for bad, s, result in self.run_cases(names, prepare):
            with self.subTest(name=bad):
                self.assertEqual(requested_names(s.server), ["files.txt", "en.dic"])
                self.assertEqual(result.messages, [("Error downloading " + bad, CAPTION, ERROR_STYLE)])
                self.assertEqual(result.written_settings, [])
                self.assertOnlyPackageFolders(s.host)

    def test_an_empty_line_requests_the_package_folder_and_fails_the_run(self):
        def prepare(s):
            serve_package(s.server, "en.dic\n\nen.aff\n", self.FILES)
            s.server.route("/download/plugins/quillon/", Response(body=b"a folder listing"))

        s, result = self.run_one(prepare)
        # Even answered with 200, the folder's download cannot be stored as a file.
        self.assertEqual(requested_names(s.server), ["files.txt", "en.dic", ""])
        self.assertEqual(result.messages, [("Error downloading ", CAPTION, ERROR_STYLE)])
        self.assertEqual(result.written_settings, [])
        self.assertOnlyPackageFolders(s.host)

    def test_a_list_that_cannot_be_fetched_leaves_the_staging_folder_without_a_list(self):
        responses = [Response(status=404), Response(status=301, headers={"Location": "/moved"}),
                     Response(status=302, headers={"Location": "/moved"}),
                     Response(status=200, size=70000, length=200000, close_after=70000),
                     Response(status=200, size=200000, reset_after=70000)]

        def prepare(response, s):
            s.server.route("/moved", Response(body=b"en.dic\n"))
            s.server.route("/download/plugins/quillon/files.txt", response)

        for response, s, result in self.run_cases(responses, prepare):
            with self.subTest(status=response.status, close=response.close_after, reset=response.reset_after):
                self.assertEqual(result.messages, [("Error installing Quillon", CAPTION, ERROR_STYLE)])
                # No redirect is followed.
                self.assertEqual([r.path for r in s.server.requests], ["/download/plugins/quillon/files.txt"])
                staged = s.host.tree("Quillon_Tmp")
                if response.close_after:
                    self.assertEqual(staged, {"files.txt": pattern(70000)})  # kept as far as it came
                elif response.status != 200:
                    self.assertEqual(staged, {})  # no local file without status 200
                self.assertOnlyPackageFolders(s.host, "Quillon_Tmp")


if __name__ == "__main__":
    unittest.main()
