// The server strings that the host hands out: a fresh copy for every request, each of
// which must come back exactly once.
#pragma once
#include <map>
#include <memory>
#include <string>

class ServerStrings {
public:
    // A new copy of the text; the caller hands it back with TakeBack.
    char* HandOut(const std::string& text);

    // Releases a copy that HandOut gave; false (and nothing released) for any other pointer,
    // a copy that came back before among them.
    bool TakeBack(const void* block);

    int handedOut() const { return m_handedOut; }
    int returned() const { return m_returned; }
    int violations() const { return m_violations; }
    int outstanding() const { return static_cast<int>(m_live.size()); }

private:
    std::map<const void*, std::unique_ptr<char[]>> m_live;
    int m_handedOut = 0;
    int m_returned = 0;
    int m_violations = 0;
};
