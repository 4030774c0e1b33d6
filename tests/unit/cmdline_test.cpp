// The split of a host program's command line: the Windows C runtime's own
// examples first, then the cases the interpreter's users meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/cmdline.h"

namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, ByTheRulesOfTheWindowsRuntime) {
    struct Case {
        const char* line;
        Words words;
    };
    const Case cases[] = {
        // The runtime's documented examples (argv[1] on).
        {R"(p "a b c" d e)", {"p", "a b c", "d", "e"}},
        {R"(p "ab\"c" "\\" d)", {"p", "ab\"c", "\\", "d"}},
        {R"(p a\\\b d"e f"g h)", {"p", "a\\\\\\b", "de fg", "h"}},
        {R"(p a\\\"b c d)", {"p", "a\\\"b", "c", "d"}},
        {R"(p a\\\\"b c" d e)", {"p", "a\\\\b c", "d", "e"}},
        // Two quotes inside a quoted part give one and the part goes on.
        {R"(p a"b"" c d)", {"p", "ab\" c d"}},
        {R"(p "x""y" z)", {"p", "x\"y", "z"}},
        // Blanks, tabs and empty arguments.
        {"  p\t a  \t b  ", {"p", "a", "b"}},
        {R"(p "" x "")", {"p", "", "x", ""}},
        {R"(p "unclosed part)", {"p", "unclosed part"}},
        // Backslashes not before a quote stay, however many; a trailing one too.
        {R"(p c:\dir\ \\srv\share\ x\)", {"p", "c:\\dir\\", "\\\\srv\\share\\", "x\\"}},
        {R"(p "c:\dir\\" next)", {"p", "c:\\dir\\", "next"}},
        // Nothing else is special: no globbing, no variables, no single quotes.
        {R"(p 'single q' *.txt a?b $HOME %PATH% ^ ; , < |)",
         {"p", "'single", "q'", "*.txt", "a?b", "$HOME", "%PATH%", "^", ";", ",", "<", "|"}},
        // The program's name: quotes group it and go; backslashes are literal.
        {R"("c:\my progs\x.exe" a)", {"c:\\my progs\\x.exe", "a"}},
        {R"(c:\bin\tool\ "a")", {"c:\\bin\\tool\\", "a"}},
        {R"("x"y\"z w)", {"xy\\z w"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(vlp::SplitCommandLine(c.line), c.words);
    }
}

}  // namespace
