#include "plain_name.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

bool HasForbiddenCharacter(const std::string& name)
{
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 32 || std::strchr("\\/:<>\"|?*", c)) return true;
    }
    return false;
}

// Windows drops a trailing dot or space, so the stored file would not have the name asked for.
bool HasTrailingDotOrSpace(const std::string& name) { return name.back() == '.' || name.back() == ' '; }

// What Windows compares with the device names: the part before the first dot, without its
// trailing spaces, in capitals.
std::string DeviceStem(const std::string& name)
{
    std::string stem = name.substr(0, name.find('.'));
    stem.erase(stem.find_last_not_of(' ') + 1);
    for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return stem;
}

// COM and LPT take the digits 1-9 and, in the 8-bit text, the superscripts one, two, three.
bool IsPortNumber(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= '1' && u <= '9') || u == 0xB9 || u == 0xB2 || u == 0xB3;
}

bool IsDeviceName(const std::string& name)
{
    const std::string stem = DeviceStem(name);
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (stem == device) return true;
    }
    return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
           IsPortNumber(stem[3]);
}

}  // namespace

bool IsPlainFileName(const char* name)
{
    if (!name || !*name) return false;
    const std::string text(name);
    // "." and ".." also end in a dot.
    return !HasForbiddenCharacter(text) && !HasTrailingDotOrSpace(text) && !IsDeviceName(text);
}
