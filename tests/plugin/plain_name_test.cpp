#include "plain_name.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainFileName, AcceptsOnlyNamesThatStayInTheirFolder)
{
    struct Case {
        const char* name;
        bool plain;
    };
    const Case cases[] = {
        {"files.txt", true},
        {"en_GB.dic", true},
        {"a", true},
        {".hidden", true},
        {"two words.aff", true},
        {"..x", true},
        {"console.txt", true},
        {"COM0", true},
        {"COM10", true},
        {"LPT", true},
        {"COM\xb4", true},
        {"CONIN", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a\\b", false},
        {"a/b", false},
        {"c:x", false},
        {"..\\evil", false},
        {"a<b", false},
        {"a>b", false},
        {"a\"b", false},
        {"a|b", false},
        {"a?b", false},
        {"a*b", false},
        {"tab\there", false},
        {"\x1f", false},
        {"name.", false},
        {"name ", false},
        {"CON", false},
        {"con.txt", false},
        {"Nul", false},
        {"PRN.dic", false},
        {"aux", false},
        {"COM1", false},
        {"com9.aff", false},
        {"LPT1", false},
        {"lpt9.x.y", false},
        {"COM1  .log", false},
        {"NUL .x", false},
        {"CON .txt", false},
        {"CONOUT$", false},
        {"conin$", false},
        {"conin$.log", false},
        {"COM\xb9", false},
        {"com\xb2.dic", false},
        {"LPT\xb3", false},
        {"lpt\xb9 .x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << '"' << c.name << '"';
    EXPECT_FALSE(IsPlainFileName(nullptr));
}

}  // namespace
