/*
 * Implements CString on top of std::string. Null text counts as empty when constructing,
 * assigning, appending or comparing, and out-of-range positions and counts are clamped instead of
 * rejected. The concatenation operators copy the left side and append with +=, and the equality
 * operators rest on Compare.
 */
#include "classlib/string.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

const char* OrEmpty(const char* text) { return text ? text : ""; }

// Clamps a caller's position or count to 0..limit, as the library's string does.
std::size_t Clamp(int value, std::size_t limit)
{
    // Must precede the cast, which would turn -1 into a huge value and clamp it to limit instead
    // of 0.
    if (value < 0) return 0;
    return std::min(static_cast<std::size_t>(value), limit);
}

}  // namespace

CString::CString(const char* text) : m_text(OrEmpty(text)) {}

// The length can only shorten: "abc" with 2 gives "ab", with 10 "abc", with -1 an empty string.
// strlen runs regardless, so text must be zero-terminated even when a length is given.
CString::CString(const char* text, int length)
    : m_text(OrEmpty(text), text ? Clamp(length, std::strlen(text)) : 0)
{
}

CString& CString::operator=(const char* text)
{
    m_text = OrEmpty(text);
    return *this;
}

CString& CString::operator+=(const CString& other)
{
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    m_text += OrEmpty(text);
    return *this;
}

CString& CString::operator+=(char c)
{
    m_text += c;
    return *this;
}

CString CString::Left(int count) const { return CString(m_text.substr(0, Clamp(count, m_text.size()))); }

CString CString::Mid(int first, int count) const
{
    const std::size_t start = Clamp(first, m_text.size());
    // The count is clamped to what remains after start: Mid(4, 5) of "abcdef" has 2 characters
    // left and gives "ef". A start past the end gives an empty string.
    return CString(m_text.substr(start, Clamp(count, m_text.size() - start)));
}

int CString::ReverseFind(char c) const
{
    const std::size_t at = m_text.rfind(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    // Formatting runs twice, first to measure and then to write; a va_list is used up by one pass,
    // so measuring works on a copy.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        va_end(args);
        throw std::bad_alloc();
    }
    // One extra character makes room for the terminating zero that vsnprintf writes; the resize
    // below drops it. A 5-character result uses a buffer of 6.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(&text[0], text.size(), format, args);
    va_end(args);
    text.resize(static_cast<std::size_t>(length));
    // Replacing m_text last lets an argument point into this string's own text while formatting.
    m_text = std::move(text);
}

int CString::Compare(const char* text) const { return std::strcmp(m_text.c_str(), OrEmpty(text)); }

CString operator+(const CString& a, const CString& b)
{
    CString sum(a);
    sum += b;
    return sum;
}

CString operator+(const CString& a, const char* b)
{
    CString sum(a);
    sum += b;
    return sum;
}

CString operator+(const char* a, const CString& b)
{
    CString sum(a);
    sum += b;
    return sum;
}

CString operator+(const CString& a, char b)
{
    CString sum(a);
    sum += b;
    return sum;
}

// Compare stops at the first zero character, so the lengths are checked too: "a" and a
// three-character string of a, zero, b compare as 0 but are not equal.
bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0 && a.GetLength() == b.GetLength(); }
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
