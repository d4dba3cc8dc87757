"""The built quillon.dll as a file: what it exports and imports, and its manifest and version."""

import os
import unittest
import xml.etree.ElementTree as ElementTree

from dialog_template import parse_dialog_template
from pe_image import PeImage
from version_info import parse_version_info

BIN = os.environ["KYR_BIN_DIR"]
RT_DIALOG, RT_VERSION, RT_MANIFEST = 5, 16, 24
LANG_EN_US, LANG_HU = 1033, 1038
BUTTON, STATIC = 0x0080, 0x0082

ENTRY_POINTS = {
    1: "OVPluginCreatePluginWindow",
    2: "OVPluginCreatePluginWindowState",
    3: "OVPluginDelete",
    4: "OVPluginFree",
    5: "OVPluginGetGlobalMessageWindow",
    6: "OVPluginGetHumanName",
    7: "OVPluginGetUniquePluginID",
    8: "OVPluginInitialize",
}
HOST_FUNCTIONS = {"OVFree", "OVGetCurrentServer", "OVGetProfileInt", "OVMessageBox", "OVWriteProfileInt"}
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "wininet.dll", "version.dll",
               "advapi32.dll", "shell32.dll", "ole32.dll", "msvcrt.dll", "ntdll.dll"}


class PluginImage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.image = PeImage(os.path.join(BIN, "quillon.dll"))
        cls.resources = cls.image.resources()

    def resources_of_type(self, resource_type):
        return {key[1:]: data for key, data in self.resources.items() if key[0] == resource_type}

    def test_is_a_32_bit_x86_library(self):
        self.assertEqual(self.image.machine, 0x14C)
        self.assertTrue(self.image.characteristics & 0x2000, "not a DLL")

    def test_exports_exactly_the_entry_points_by_name_and_ordinal(self):
        module_name, exports = self.image.exports()
        self.assertEqual(module_name, "quillon.dll")
        self.assertEqual(exports, ENTRY_POINTS)
        self.assertEqual(self.image.export_function_count, len(ENTRY_POINTS))

    def test_binds_the_five_host_functions_by_name_from_the_host_executable(self):
        imports = self.image.imports()
        self.assertEqual(set(imports.get("ordovan.exe", [])), HOST_FUNCTIONS)

    def test_needs_no_runtime_library_beside_the_system(self):
        modules = {name.lower() for name in self.image.imports()} - {"ordovan.exe"}
        self.assertLessEqual(modules, SYSTEM_DLLS)

    def test_manifest_asks_for_invoker_rights_and_dpi_awareness_and_names_no_dependency(self):
        self.assertEqual(set(self.resources_of_type(RT_MANIFEST)), {(2, LANG_EN_US)})
        root = ElementTree.fromstring(self.resources[(RT_MANIFEST, 2, LANG_EN_US)])
        self.assertEqual(root.tag, "{urn:schemas-microsoft-com:asm.v1}assembly")
        self.assertEqual(root.get("manifestVersion"), "1.0")
        levels = [e for e in root.iter() if e.tag.endswith("}requestedExecutionLevel")]
        self.assertEqual([(e.get("level"), e.get("uiAccess")) for e in levels], [("asInvoker", "false")])
        dpi = [e.text for e in root.iter() if e.tag.endswith("}dpiAware")]
        self.assertEqual(dpi, ["true"])
        self.assertFalse([e for e in root.iter() if e.tag.endswith("}dependency")])

    def test_version_resource_carries_the_package_version_and_names(self):
        self.assertEqual(set(self.resources_of_type(RT_VERSION)), {(1, LANG_EN_US)})
        info = parse_version_info(self.resources[(RT_VERSION, 1, LANG_EN_US)])
        self.assertEqual(info["key"], "VS_VERSION_INFO")
        fixed = info["fixed"]
        self.assertEqual(fixed["signature"], 0xFEEF04BD)
        self.assertEqual((fixed["file_version_ms"], fixed["file_version_ls"]), (0x00010000, 0x00000007))
        self.assertEqual((fixed["product_version_ms"], fixed["product_version_ls"]), (0x00010000, 0x00000007))
        self.assertEqual((fixed["file_flags_mask"], fixed["file_flags"]), (0x3F, 0))
        self.assertEqual((fixed["file_os"], fixed["file_type"], fixed["file_subtype"]), (4, 2, 0))
        self.assertEqual((fixed["file_date_ms"], fixed["file_date_ls"]), (0, 0))
        self.assertEqual(set(info["strings"]), {"040904B0"})
        strings = info["strings"]["040904B0"]
        expected = {
            "FileDescription": "quillon DLL",
            "FileVersion": "1.0.0.7",
            "InternalName": "Quillon",
            "OriginalFilename": "quillon.dll",
            "ProductName": "Quillon Spellchecker",
            "ProductVersion": "1.0.0.7",
        }
        self.assertEqual({k: strings.get(k) for k in expected}, expected)
        self.assertTrue(strings.get("CompanyName"))
        self.assertTrue(strings.get("LegalCopyright"))
        self.assertEqual(info["translations"], [0x0409, 0x04B0])

    def test_progress_dialog_template_is_the_classic_form_with_its_five_items(self):
        self.assertEqual(set(self.resources_of_type(RT_DIALOG)), {(4000, LANG_HU)})
        data = self.resources[(RT_DIALOG, 4000, LANG_HU)]
        self.assertEqual(len(data), 422)
        dialog = parse_dialog_template(data)
        header = {k: dialog[k] for k in ("style", "ex_style", "x", "y", "cx", "cy", "menu", "class", "caption",
                                         "font_size", "font")}
        self.assertEqual(header, {"style": 0x80C800C0, "ex_style": 0, "x": 0, "y": 0, "cx": 186, "cy": 98,
                                  "menu": None, "class": None, "caption": "Quillon Download progress",
                                  "font_size": 8, "font": "MS Sans Serif"})
        items = [(i["id"], i["class"], i["text"], i["style"], i["x"], i["y"], i["cx"], i["cy"])
                 for i in dialog["items"]]
        self.assertEqual(items, [
            (2, BUTTON, "Cancel", 0x50010000, 67, 77, 50, 14),
            (4000, "msctls_progress32", "Progress1", 0x50800000, 7, 21, 172, 14),
            (4001, "msctls_progress32", "Progress2", 0x50800000, 7, 55, 172, 14),
            (65535, STATIC, "Progress of installation", 0x50020000, 7, 7, 106, 8),
            (4004, STATIC, "Current file", 0x50020000, 7, 41, 172, 8),
        ])
        self.assertTrue(all(i["ex_style"] == 0 and i["creation_data"] == 0 for i in dialog["items"]))
        self.assertEqual(dialog["item_offsets"], [104, 144, 220, 296, 372])
        self.assertEqual(dialog["end"], len(data))


if __name__ == "__main__":
    unittest.main()
