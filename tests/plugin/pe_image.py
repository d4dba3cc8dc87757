"""Reads what the tests check in a 32-bit Windows image: exports, imports and resources."""

import struct

IMAGE_DIRECTORY_EXPORT = 0
IMAGE_DIRECTORY_IMPORT = 1
IMAGE_DIRECTORY_RESOURCE = 2


class PeImage:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise ValueError(f"{path}: not a PE image")
        self.machine, section_count = struct.unpack_from("<HH", self.data, pe + 4)
        optional_size, self.characteristics = struct.unpack_from("<HH", self.data, pe + 20)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", self.data, optional)[0]
        if self.magic != 0x10B:
            raise ValueError(f"{path}: not a PE32 image")
        self.directories = [struct.unpack_from("<II", self.data, optional + 96 + 8 * i) for i in range(16)]
        self.sections = []
        for i in range(section_count):
            header = optional + optional_size + 40 * i
            virtual_size, virtual_address, raw_size, raw_offset = struct.unpack_from("<IIII", self.data, header + 8)
            self.sections.append((virtual_address, max(virtual_size, raw_size), raw_offset))

    def offset(self, rva):
        for virtual_address, size, raw_offset in self.sections:
            if virtual_address <= rva < virtual_address + size:
                return raw_offset + rva - virtual_address
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def c_string(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("latin-1")

    def exports(self):
        """The directory's module name and a dict ordinal -> name of the named exports."""
        rva, size = self.directories[IMAGE_DIRECTORY_EXPORT]
        if size == 0:
            return None, {}
        (name_rva, base, function_count, name_count, functions, names,
         ordinals) = struct.unpack_from("<IIIIIII", self.data, self.offset(rva) + 12)
        named = {}
        for i in range(name_count):
            name = self.c_string(struct.unpack_from("<I", self.data, self.offset(names) + 4 * i)[0])
            index = struct.unpack_from("<H", self.data, self.offset(ordinals) + 2 * i)[0]
            named[base + index] = name
        self.export_function_count = function_count
        return self.c_string(name_rva), named

    def imports(self):
        """A dict module name -> list of imported names (or ordinals)."""
        rva, size = self.directories[IMAGE_DIRECTORY_IMPORT]
        modules = {}
        descriptor = self.offset(rva) if size else None
        while descriptor is not None:
            lookup, _, _, name_rva, first_thunk = struct.unpack_from("<IIIII", self.data, descriptor)
            if name_rva == 0:
                break
            entries = []
            thunk = self.offset(lookup or first_thunk)
            while True:
                value = struct.unpack_from("<I", self.data, thunk)[0]
                if value == 0:
                    break
                entries.append(value & 0xFFFF if value & 0x80000000 else self.c_string(value + 2))
                thunk += 4
            modules[self.c_string(name_rva)] = entries
            descriptor += 20
        return modules

    def resources(self):
        """A dict (type, name, language) -> bytes; named entries are keyed by their string."""
        rva, size = self.directories[IMAGE_DIRECTORY_RESOURCE]
        found = {}
        if size:
            self._walk_resources(self.offset(rva), 0, (), found)
        return found

    def _walk_resources(self, root, directory, path, found):
        named, numbered = struct.unpack_from("<HH", self.data, root + directory + 12)
        for i in range(named + numbered):
            key, target = struct.unpack_from("<II", self.data, root + directory + 16 + 8 * i)
            if key & 0x80000000:
                at = root + (key & 0x7FFFFFFF)
                length = struct.unpack_from("<H", self.data, at)[0]
                key = self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            if target & 0x80000000:
                self._walk_resources(root, target & 0x7FFFFFFF, path + (key,), found)
            else:
                data_rva, data_size = struct.unpack_from("<II", self.data, root + target)
                start = self.offset(data_rva)
                found[path + (key,)] = self.data[start:start + data_size]
