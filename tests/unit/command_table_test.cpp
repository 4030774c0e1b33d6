// The command names live in the menu resource; the handlers in the program's
// table. The two must name the same commands in the same order.
#include <gtest/gtest.h>

#include <string>

#include "interpreter/dispatch.h"
#include "vlplatform/windows.h"
#include "vllib/vllib.h"

TEST(CommandTable, MatchesTheMenusCommandItems) {
    const HMENU menu = LoadMenu(GETDLLINSTANCE(), "VLMENU");
    ASSERT_NE(menu, 0);
    for (int index = 0; index < kCommandCount; ++index) {
        char name[10] = {};
        GetMenuString(menu, UINT(100 + index), name, 9, MF_BYCOMMAND);
        EXPECT_EQ(std::string(name), kCommandTable[index].name) << "command id " << 100 + index;
    }
    char beyond[10] = {};
    EXPECT_EQ(GetMenuString(menu, 100 + kCommandCount, beyond, 9, MF_BYCOMMAND), 0);
    DestroyMenu(menu);
}
