"""How a listed file travels from the server into the staged package."""

import hashlib
import os
import tempfile
import unittest

from harness import (CAPTION, ERROR_STYLE, UPGRADED, WARNING_STYLE, PluginHost, Response, TestServer,
                     TrustedCertificate, make_certificate, pattern, requested_names, serve_package)
from update_case import UpdateCase

NAME = "words.dic"


def failed(result):
    return result.messages == [("Error downloading " + NAME, CAPTION, ERROR_STYLE)]


class Transfer(UpdateCase):
    def test_bodies_are_stored_byte_for_byte_and_incomplete_ones_fail(self):
        cases = [  # response, the stored body or None for a failed file
            (Response(size=200000), pattern(200000)),
            (Response(size=200000, length=None), pattern(200000)),
            (Response(size=131072), pattern(131072)),
            (Response(size=65536), pattern(65536)),
            (Response(size=65536, length=None), pattern(65536)),
            (Response(size=0), b""),
            (Response(size=0, length=None), b""),
            (Response(size=200000, delay=0.002), pattern(200000)),
            # Longer than announced: the platform hands on no more than announced.
            (Response(size=200000, length=100000), pattern(100000)),
            (Response(size=200000, close_after=70000), None),
            (Response(size=200000, reset_after=70000), None),
            (Response(status=404), None),
            (Response(status=301, headers={"Location": "/elsewhere"}), None),
            (Response(status=302, headers={"Location": "/elsewhere"}), None),
        ]

        def prepare(case, s):
            serve_package(s.server, NAME + "\n", {NAME: case[0]})
            s.server.route("/elsewhere", Response(body=b"redirected"))

        for (response, stored), s, result in self.run_cases(cases, prepare):
            with self.subTest(response=response):
                if stored is None:
                    self.assertTrue(failed(result), result.messages)
                    self.assertOnlyPackageFolders(s.host)
                else:
                    self.assertEqual(result.messages, [(UPGRADED, CAPTION, WARNING_STYLE)])
                    self.assertEqual(s.host.tree("Quillon_New").get(NAME), stored)
                self.assertNotIn("/elsewhere", [r.path for r in s.server.requests])

    def test_a_device_in_place_of_the_local_file_fails_the_download(self):
        # A plain name whose local file opens a device: the staging folder kept from an
        # earlier run holds it as a link to the null device.
        def prepare(s):
            s.host.make("Quillon_Tmp")
            os.symlink("/dev/null", os.path.join(s.host.path, "Quillon_Tmp", NAME))
            serve_package(s.server, NAME + "\n", {NAME: b"words"})

        s, result = self.run_one(prepare)
        self.assertEqual(requested_names(s.server), ["files.txt", NAME])
        self.assertTrue(failed(result), result.messages)
        self.assertEqual(result.written_settings, [])
        self.assertOnlyPackageFolders(s.host)

    def test_a_body_of_100_megabytes_arrives_whole(self):
        size = 100_000_000
        s, result = self.run_one(lambda s: serve_package(s.server, NAME + "\n", {NAME: Response(size=size)}))
        self.assertEqual(result.messages, [(UPGRADED, CAPTION, WARNING_STYLE)])
        expected, stored = hashlib.sha256(), hashlib.sha256()
        for offset in range(0, size, 1 << 20):
            expected.update(pattern(min(1 << 20, size - offset), offset))
        with open(os.path.join(s.host.path, "Quillon_New", NAME), "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                stored.update(block)
        self.assertEqual(stored.hexdigest(), expected.hexdigest())


class Requests(UpdateCase):
    def test_each_file_is_one_plain_get_under_the_server_prefix(self):
        def prepare(s):
            serve_package(s.server, "a.dic\nb.aff\n", {"a.dic": b"a", "b.aff": b"b"}, prefix="/mirror")

        s, result = self.run_one(prepare, url=lambda s: s.url + "/mirror")
        self.assertEqual(requested_names(s.server, prefix="/mirror"), ["files.txt", "a.dic", "b.aff"])
        for request in s.server.requests:
            self.assertEqual((request.method, request.version, request.header("User-Agent")),
                             ("GET", "HTTP/1.0", "quillon"))
            self.assertEqual(request.header("Host"), f"127.0.0.1:{s.server.port}")
        # The host is asked for its server anew for every file.
        self.assertEqual(result.server_account["handed"], 3)
        self.assertEqual(result.messages, [(UPGRADED, CAPTION, WARNING_STYLE)])

    def test_the_user_agent_follows_the_plug_in_file_name_on_disk(self):
        host = PluginHost(plugin_name="Speller.dll")
        self.addCleanup(host.close)
        with TestServer() as server:
            serve_package(server, "", {})
            result = host.initialize(f"http://127.0.0.1:{server.port}")
            agents = {request.header("User-Agent") for request in server.requests}
        self.assertValidRun(result)
        self.assertEqual(agents, {"Speller"})


class Tls(UpdateCase):
    @classmethod
    def setUpClass(cls):
        cls._folder = tempfile.TemporaryDirectory(prefix="quillon-tls-")
        cls._trusted = TrustedCertificate(cls._folder.name)
        cls.tls = (cls._trusted.cert, cls._trusted.key)

    @classmethod
    def tearDownClass(cls):
        cls._trusted.close()
        cls._folder.cleanup()

    def test_an_https_prefix_goes_over_tls_and_http_stays_plain(self):
        cases = [("https", True), ("http", False)]

        def prepare(case, s):
            serve_package(s.server, NAME + "\n", {NAME: b"over tls"})
            s.url = s.url.replace("https:", case[0] + ":", 1)

        for (scheme, works), s, result in self.run_cases(cases, prepare):
            with self.subTest(scheme=scheme):
                if works:
                    self.assertEqual(result.messages, [(UPGRADED, CAPTION, WARNING_STYLE)])
                    self.assertEqual(s.host.tree("Quillon_New").get(NAME), b"over tls")
                else:
                    self.assertEqual(result.messages, [("Error installing Quillon", CAPTION, ERROR_STYLE)])

    def test_a_certificate_the_platform_does_not_trust_fails_the_download(self):
        with tempfile.TemporaryDirectory(prefix="quillon-untrusted-") as folder:
            self.tls = make_certificate(folder)
            s, result = self.run_one(lambda s: serve_package(s.server, "", {}))
        self.assertEqual(result.messages, [("Error installing Quillon", CAPTION, ERROR_STYLE)])
        self.assertEqual(s.host.tree("Quillon_Tmp"), {})


if __name__ == "__main__":
    unittest.main()
