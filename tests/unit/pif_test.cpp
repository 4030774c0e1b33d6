/*
 * Checks how a program information text is turned into a ProgramInfo and how %NAME% is replaced in
 * a command. The texts are literals and the variables come from a lookup function passed in, so
 * neither files nor the real environment take part.
 */
#include <gtest/gtest.h>

#include <map>

#include "launch/pif.h"

namespace {

TEST(ProgramInfo, ReadsTheProgramSectionOnly) {
    // Commands before [Program] and after [other] are left out, an empty one adds nothing, and the
    // rest gather in file order with outer blanks removed.
    const vlp::ProgramInfo info = vlp::ParseProgramInfo(
        "; comment\r\ncommand=outside\r\n[Program]\r\n  Command = vi -n \r\ncommand=\r\ncommand=nano\r\n"
        "directory=C:\\TMP\r\nwindow=Maximized\r\nclose=YES\r\ncloseonexit = Yes\r\nnewkey=x\r\n[other]\r\ncommand=after\r\n");
    EXPECT_EQ(info.commands, (std::vector<std::string>{"vi -n", "nano"}));
    EXPECT_EQ(info.directory, "C:\\TMP");
    EXPECT_EQ(info.show, UINT(SW_SHOWMAXIMIZED));
    EXPECT_TRUE(info.closeOnEnd);
    EXPECT_TRUE(info.closeOnExit);
}

TEST(ProgramInfo, DefaultsAndUnknownValues) {
    const vlp::ProgramInfo none = vlp::ParseProgramInfo("");
    EXPECT_TRUE(none.commands.empty());
    EXPECT_EQ(none.show, 0u);
    EXPECT_FALSE(none.closeOnEnd);
    EXPECT_FALSE(none.closeOnExit);
    // Unknown values leave the defaults; for closeonexit even "1" is not a yes.
    const vlp::ProgramInfo odd = vlp::ParseProgramInfo("[program]\nwindow=sideways\nclose=maybe\nCloseOnExit=1\ncommand=x\n");
    EXPECT_EQ(odd.show, 0u);
    EXPECT_FALSE(odd.closeOnEnd);
    EXPECT_FALSE(odd.closeOnExit);
    EXPECT_EQ(odd.commands, std::vector<std::string>{"x"});
    EXPECT_EQ(vlp::ParseProgramInfo("[program]\nwindow=minimized").show, UINT(SW_MINIMIZE));
}

TEST(ProgramInfo, ExpandsVariables) {
    const std::map<std::string, std::string> env{{"EDITOR", "vim -u NONE"}, {"E", "e"}};
    // An unknown name gives empty text, so %UNSET% vanishes.
    const auto value = [&](const std::string& name) {
        const auto it = env.find(name);
        return it == env.end() ? std::string() : it->second;
    };
    struct Case {
        const char* text;
        const char* expanded;
    };
    // "%%" gives one "%", and a "%" without a partner stays as written.
    for (const Case& c : {Case{"%EDITOR% -n", "vim -u NONE -n"}, Case{"%UNSET%", ""}, Case{"100%% %E%", "100% e"},
                          Case{"a%E%b%E%", "aebe"}, Case{"half %E", "half %E"}, Case{"plain", "plain"}})
        EXPECT_EQ(vlp::ExpandVariables(c.text, value), c.expanded) << c.text;
}

}  // namespace
