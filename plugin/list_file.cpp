#include "list_file.h"

#include <cstdio>
#include <new>
#include <vector>

#include "local_file.h"

std::optional<CString> ReadListFile(const CString& path, int size)
{
    try {
        // Two zero bytes behind what was read.
        std::vector<char> buffer(static_cast<std::size_t>(size) + 2, '\0');
        const LocalFile file(std::fopen(path, "rb"));
        if (!file) return std::nullopt;
        std::fread(buffer.data(), 1, static_cast<std::size_t>(size), file.get());
        return CString(buffer.data());
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
