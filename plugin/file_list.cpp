/*
 * Estimates the line count of a list text and splits the text into names.
 */
#include "file_list.h"

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

int CountListLines(const CString& text)
{
    // "a\nb" gives 1, plus 1 for the LF, plus 1 for the unended last line, so 3; "a\nb\n" also
    // gives 3.
    int count = 1;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '\n') ++count;
    }
    if (!text.IsEmpty() && text[text.GetLength() - 1] != '\n') ++count;
    return count;
}

std::vector<CString> ListedNames(const CString& text)
{
    std::vector<CString> names;
    const int end = text.GetLength();
    int start = 0;
    while (start < end) {
        int stop = start;
        while (stop < end && !IsLineBreak(text[stop])) ++stop;
        // Two breaks in a row leave stop equal to start, which adds an empty name.
        names.push_back(text.Mid(start, stop - start));
        if (stop < end) {
            // CR LF is one line break.
            const bool crlf = text[stop] == '\r' && stop + 1 < end && text[stop + 1] == '\n';
            stop += crlf ? 2 : 1;
        }
        start = stop;
    }
    return names;
}
