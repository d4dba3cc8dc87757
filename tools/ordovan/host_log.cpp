/*
 * Turns each event into one escaped, tab-separated line and sends it to standard output and the
 * log file. Both are flushed after every line, so the record up to that point survives if the
 * process ends abruptly.
 */
#include "host_log.h"

#include <cstdint>

namespace {

std::string Escaped(const std::string& field)
{
    std::string text;
    for (const char c : field) {
        switch (c) {
        // Escaping the backslash itself keeps the text reversible: a tab becomes \t, while a
        // backslash followed by t becomes \\t.
        case '\\': text += "\\\\"; break;
        case '\t': text += "\\t"; break;
        case '\r': text += "\\r"; break;
        case '\n': text += "\\n"; break;
        default: text += c; break;
        }
    }
    return text;
}

}  // namespace

// Appends to an existing file. If opening fails, m_file stays null and lines go to standard output
// only.
HostLog::HostLog(const std::string& path) : m_file(std::fopen(path.c_str(), "ab")) {}

void HostLog::Write(std::initializer_list<std::string> fields)
{
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty())
            line += '\t';
        line += Escaped(field);
    }
    line += '\n';
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
    if (m_file) {
        std::fputs(line.c_str(), m_file.get());
        std::fflush(m_file.get());
    }
}

std::string PointerText(const void* pointer)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(pointer)));
    return text;
}

std::string HexText(unsigned int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}
