// The host's record of what happened: one line per event, fields separated by tabs, with
// backslash, tab, CR and LF inside a field written as \\, \t, \r and \n. Every line is
// also printed to standard output.
#pragma once
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

class HostLog {
public:
    explicit HostLog(const std::string& path);

    void Write(std::initializer_list<std::string> fields);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> m_file;
};

// A pointer as the log shows it: 0x followed by eight hexadecimal digits.
std::string PointerText(const void* pointer);

// A 32-bit value in hexadecimal, as the log shows message styles.
std::string HexText(unsigned int value);
