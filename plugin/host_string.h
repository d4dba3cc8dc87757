// Owner of one string that the host allocated: hands it back to the host exactly once.
#pragma once

class HostString {
public:
    explicit HostString(char* text) : m_text(text) {}
    ~HostString();
    HostString(HostString&& other) noexcept;
    HostString& operator=(HostString&& other) noexcept;
    HostString(const HostString&) = delete;
    HostString& operator=(const HostString&) = delete;

    // The string, or null when the host gave none.
    const char* get() const { return m_text; }

private:
    void reset();

    char* m_text = nullptr;
};
