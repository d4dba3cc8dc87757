"""The progress dialog during a real update run, seen from the host: its text and bars at
every file start, Cancel, and the host's window and queue while files download. The host
reacts at fixed calls of the plug-in (--on-server, --on-write), so no case depends on timing."""

import unittest

from harness import (CAPTION, OWN_VERSION, UPGRADED, WARNING_STYLE, Response, requested_names, serve_package)
from update_case import UpdateCase

CANCELLED = ("Quillon install cancelled", CAPTION, WARNING_STYLE)
TOTAL_BAR, FILE_BAR = "4000", "4001"
NAMES = ["a.dic", "b.aff", "c.dic"]


def observations(result, call):
    """What the host saw at each of its calls of that name: (dialog, hostwindow, staging)."""
    seen, log = [], result.log
    for i, entry in enumerate(log):
        if entry[0] == call:
            fields = {e[0]: e[1:] for e in log[i + 1:i + 4]}
            dialog = fields["dialog"]
            dialog = None if dialog == ["none"] else (dialog[1], int(dialog[2]), int(dialog[3]))
            seen.append((dialog, fields["hostwindow"][0], fields["staging"][0]))
    return seen


def file_starts(result):
    """The dialog's (status, total bar, file bar) as each listed file is requested."""
    return [dialog for dialog, _, _ in observations(result, "OVGetCurrentServer")[1:]]


def bar_trace(result):
    """Every bar move in order, with "server" where a file is requested."""
    trace = []
    for entry in result.log:
        if entry[0] == "OVGetCurrentServer":
            trace.append("server")
        elif entry[0] == "PBM_SETPOS":
            trace.append(("total" if entry[1] == TOTAL_BAR else "file", int(entry[2])))
    return trace


def with_window(s, *options):
    s.host_options = ["--window", *options]


class DialogCase(UpdateCase):
    workers = 1  # each run's own window must stay the active one


class Progress(DialogCase):
    def test_status_and_bars_follow_the_list(self):
        sized = {"a.dic": Response(size=200000), "b.aff": Response(size=131072),
                 "c.dic": Response(size=1000, length=None)}
        lf_trace = ["server",
                    ("total", 25), "server", ("file", 32), ("file", 65), ("file", 98), ("file", 100),
                    ("file", 0), ("total", 50), "server", ("file", 50), ("file", 100),
                    ("file", 0), ("total", 75), "server"]
        unsized = {name: Response(body=b"x", length=None) for name in NAMES}
        # Three names ended by CR alone count as two lines: 50, 100, then 150 shown as 100.
        cr_trace = ["server", ("total", 50), "server", ("total", 100), "server", "server"]
        cases = [  # list, files, the total bar at each file start, every bar move
            ("\n".join(NAMES) + "\n", sized, [25, 50, 75], lf_trace),
            ("\r".join(NAMES) + "\r", unsized, [50, 100, 100], cr_trace),
        ]

        def prepare(case, s):
            serve_package(s.server, case[0], case[1])
            with_window(s)

        for (text, _, totals, trace), s, result in self.run_cases(cases, prepare):
            with self.subTest(list=text):
                self.assertEqual(file_starts(result),
                                 [("Downloading " + name, total, 0) for name, total in zip(NAMES, totals)])
                self.assertEqual(bar_trace(result), trace)
                # The dialog disables the host's window from before the list until it goes,
                # and it is gone before the upgrade message.
                self.assertEqual({window for _, window, _ in observations(result, "OVGetCurrentServer")},
                                 {"disabled"})
                self.assertEqual(observations(result, "OVMessageBox"), [(None, "enabled", "absent")])
                self.assertEqual(result.messages, [(UPGRADED, CAPTION, WARNING_STYLE)])
                self.assertEqual(result.entries("hostwindow")[-1], ["enabled"])


class Cancel(DialogCase):
    def test_cancel_is_noticed_only_through_a_failed_download(self):
        slow = Response(size=400000, delay=0.01)
        cases = [  # what b.aff is, the host's reaction, message, staged package
            ("slow", slow, ["--on-server", "3:cancel"], CANCELLED, None),
            ("not found", Response(status=404), ["--on-server", "3:cancel"], CANCELLED, None),
            # The run pumps no more once the files are in: the click stays unseen.
            ("after the last test", Response(body=b"b"), ["--on-write", "cancel"],
             (UPGRADED, CAPTION, WARNING_STYLE), {"files.txt", *NAMES}),
        ]

        def prepare(case, s):
            serve_package(s.server, "\n".join(NAMES) + "\n", {"a.dic": b"a", "b.aff": case[1], "c.dic": b"c"})
            with_window(s, *case[2])

        for (what, _, _, message, staged), s, result in self.run_cases(cases, prepare):
            with self.subTest(b_aff=what):
                self.assertEqual(result.entries("cancel"), [["posted"]], result.log)
                self.assertEqual(result.messages, [message])
                if staged is None:
                    self.assertEqual(requested_names(s.server), ["files.txt", "a.dic", "b.aff"])
                    # Shown over the dialog, before the staging folder goes.
                    self.assertEqual(observations(result, "OVMessageBox"),
                                     [(("Downloading b.aff", 50, 0), "disabled", "present")])
                    self.assertOnlyPackageFolders(s.host)
                    self.assertEqual(result.written_settings, [])
                else:
                    self.assertEqual(set(s.host.tree("Quillon_New")), staged)
                    self.assertEqual(result.written_settings, list(OWN_VERSION.items()))


class Pump(DialogCase):
    def test_the_host_queue_is_served_while_files_download(self):
        def prepare(s):
            serve_package(s.server, "\n".join(NAMES) + "\n", {name: b"words" for name in NAMES})
            with_window(s, "--on-server", "2:post-own,quit", "--on-server", "3:post-own")
            s.calls = ["init", "quitpending"]

        _, result = self.run_one(prepare)
        order = [e[0] + (" " + e[1] if e[0] == "own-message" else "") for e in result.log
                 if e[0] in ("OVGetCurrentServer", "own-message", "OVMessageBox")]
        # Each message arrives during the download that follows its posting.
        self.assertEqual(order, ["OVGetCurrentServer", "OVGetCurrentServer", "own-message 1",
                                 "OVGetCurrentServer", "own-message 2", "OVGetCurrentServer", "OVMessageBox"])
        # The quit message was consumed by the plug-in's pump; the run went on.
        self.assertEqual(result.entries("quitpending"), [["no"]])
        self.assertEqual(result.messages, [(UPGRADED, CAPTION, WARNING_STYLE)])


if __name__ == "__main__":
    unittest.main()
