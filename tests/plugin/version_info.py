"""Reads a version resource: its fixed block, its string tables and its translations."""

import struct

FIXED_FIELDS = ("signature", "struc_version", "file_version_ms", "file_version_ls", "product_version_ms",
                "product_version_ls", "file_flags_mask", "file_flags", "file_os", "file_type", "file_subtype",
                "file_date_ms", "file_date_ls")


def _align(offset):
    return (offset + 3) & ~3


def _node(data, start):
    """(key, value bytes, value type, children) of the version block at start."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, start)
    end = start + length
    key_end = start + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[start + 6:key_end].decode("utf-16-le")
    value_start = _align(key_end + 2)
    value_bytes = value_length * 2 if value_type == 1 else value_length
    value = data[value_start:value_start + value_bytes]
    children = []
    child = _align(value_start + value_bytes)
    while child < end:
        children.append(_node(data, child))
        child = _align(child + struct.unpack_from("<H", data, child)[0])
    return key, value, value_type, children


def parse_version_info(data):
    """A dict with 'key', 'fixed' (field -> int), 'strings' (table -> {name: text}) and 'translations'."""
    key, value, _, children = _node(data, 0)
    info = {"key": key, "fixed": dict(zip(FIXED_FIELDS, struct.unpack("<13I", value))), "strings": {},
            "translations": []}
    for child_key, _, _, blocks in children:
        if child_key == "StringFileInfo":
            for table, _, _, strings in blocks:
                info["strings"][table] = {name: text.decode("utf-16-le").rstrip("\0") for name, text, _, _ in strings}
        elif child_key == "VarFileInfo":
            for name, words, _, _ in blocks:
                if name == "Translation":
                    info["translations"] = list(struct.unpack(f"<{len(words) // 2}H", words))
    return info
