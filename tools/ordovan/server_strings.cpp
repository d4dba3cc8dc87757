#include "server_strings.h"

#include <cstring>

char* ServerStrings::HandOut(const std::string& text)
{
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    char* const block = copy.get();
    m_live.emplace(block, std::move(copy));
    ++m_handedOut;
    return block;
}

bool ServerStrings::TakeBack(const void* block)
{
    if (m_live.erase(block) == 0) {
        ++m_violations;
        return false;
    }
    ++m_returned;
    return true;
}
