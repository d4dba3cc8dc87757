// Owner of a file opened through the runtime's buffered input and output: closed once, on
// every path.
#pragma once
#include <cstdio>
#include <memory>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using LocalFile = std::unique_ptr<std::FILE, FileCloser>;
