#pragma once

#include <cstddef>
#include <string>
#include <utility>

// The class library's 8-bit string for paths, URLs and messages. Failing allocations
// raise std::bad_alloc, the library's out-of-memory error.
class CString {
public:
    CString() = default;
    CString(const char* text);  // implicit, as the library's string; null reads as empty
    CString(const char* text, int length);

    CString& operator=(const char* text);
    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char c);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    operator const char*() const { return m_text.c_str(); }

    char GetAt(int index) const { return m_text.at(static_cast<std::size_t>(index)); }
    char operator[](int index) const { return GetAt(index); }

    CString Left(int count) const;
    CString Mid(int first, int count) const;
    // Position of the last c, -1 when there is none.
    int ReverseFind(char c) const;

    // printf syntax.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    int Compare(const char* text) const;

private:
    explicit CString(std::string text) : m_text(std::move(text)) {}

    std::string m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
