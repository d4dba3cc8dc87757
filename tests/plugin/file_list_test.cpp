/*
 * Runs one table of texts through CountListLines and ListedNames, which treat line breaks
 * differently, and checks both results for each text.
 */
#include "file_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FileList, LinesAreCountedByLineFeedAndNamesSplitAtEveryBreak)
{
    struct Case {
        const char* text;
        int lines;
        std::vector<std::string> names;
    };
    // The count is the line feeds plus one, and one more if a text that is not empty lacks a final
    // line feed: "a\nb\nc" gives 2 + 1 + 1 = 4. For names, "\r\n" is one break but "\n\r" is two,
    // with an empty name between.
    const Case cases[] = {
        {"", 1, {}},
        {"a\nb\nc\n", 4, {"a", "b", "c"}},
        {"a\r\nb\r\nc\r\n", 4, {"a", "b", "c"}},
        {"a\rb\rc\r", 2, {"a", "b", "c"}},
        {"a\nb\nc", 4, {"a", "b", "c"}},
        {"a\n\nb\n", 4, {"a", "", "b"}},
        {"a\n\n", 3, {"a", ""}},
        {"\n", 2, {""}},
        {"a\n\rb", 3, {"a", "", "b"}},
        {" a b \n", 2, {" a b "}},
    };
    for (const Case& c : cases) {
        const CString text(c.text);
        EXPECT_EQ(CountListLines(text), c.lines) << '"' << c.text << '"';
        std::vector<std::string> names;
        for (const CString& name : ListedNames(text)) names.emplace_back(name);
        EXPECT_EQ(names, c.names) << '"' << c.text << '"';
    }
}

}  // namespace
