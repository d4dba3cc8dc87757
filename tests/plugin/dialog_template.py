"""Reads a classic dialog template (DLGTEMPLATE followed by DLGITEMTEMPLATE items)."""

import struct


class _Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.data, self.at)
        self.at += struct.calcsize("<" + fmt)
        return values

    def word(self):
        return self.take("H")[0]

    def text(self):
        end = self.at
        while self.data[end:end + 2] != b"\0\0":
            end += 2
        value = self.data[self.at:end].decode("utf-16-le")
        self.at = end + 2
        return value

    def name_or_ordinal(self):
        """None for none, an int for an ordinal, a str for a name."""
        first = struct.unpack_from("<H", self.data, self.at)[0]
        if first == 0x0000:
            self.at += 2
            return None
        if first == 0xFFFF:
            self.at += 4
            return struct.unpack_from("<H", self.data, self.at - 2)[0]
        return self.text()


def parse_dialog_template(data):
    """A dict of the dialog's fields with 'items', a list of dicts; 'item_offsets' for the alignment."""
    reader = _Reader(data)
    style, ex_style, count, x, y, cx, cy = reader.take("IIHhhhh")
    dialog = {"style": style, "ex_style": ex_style, "x": x, "y": y, "cx": cx, "cy": cy,
              "menu": reader.name_or_ordinal(), "class": reader.name_or_ordinal(), "caption": reader.text()}
    if style & 0x40:  # DS_SETFONT
        dialog["font_size"] = reader.word()
        dialog["font"] = reader.text()
    dialog["items"], dialog["item_offsets"] = [], []
    for _ in range(count):
        reader.at = (reader.at + 3) & ~3
        dialog["item_offsets"].append(reader.at)
        item_style, item_ex_style, ix, iy, icx, icy, item_id = reader.take("IIhhhhH")
        item = {"style": item_style, "ex_style": item_ex_style, "x": ix, "y": iy, "cx": icx, "cy": icy,
                "id": item_id, "class": reader.name_or_ordinal(), "text": reader.name_or_ordinal()}
        item["creation_data"] = reader.word()
        dialog["items"].append(item)
    dialog["end"] = reader.at
    return dialog
