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

// CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an extension, any case.
bool IsDeviceName(const std::string& name)
{
    std::string stem = name.substr(0, name.find('.'));
    for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
    return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) && stem[3] >= '1' &&
           stem[3] <= '9';
}

}  // namespace

bool IsPlainFileName(const char* name)
{
    if (!name || !*name) return false;
    const std::string text(name);
    // "." and ".." also end in a dot.
    return !HasForbiddenCharacter(text) && !HasTrailingDotOrSpace(text) && !IsDeviceName(text);
}
