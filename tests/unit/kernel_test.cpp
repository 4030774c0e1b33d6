// Kernel services: global memory, module table, versions and wsprintf.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/modules.h"
#include "vlplatform/resources.h"
#include "vlplatform/windows.h"

namespace {

// Calls the kernel functions as a Win16 program would and judges them by their return values and
// the memory they fill. The memory tests follow handles from allocation through nested locks to
// release. The module test registers two modules and looks one of them up under several spellings.
// The formatting tests lay out argument bytes by hand for wvsprintf, first as 16-bit words and
// then with a pointer among them, before wsprintf is given ordinary arguments.
TEST(KernelMemoryTest, AllocLockUnlockFree) {
    const HGLOBAL h = GlobalAlloc(GHND, 100);
    ASSERT_NE(h, 0);
    EXPECT_EQ(GlobalSize(h), 100u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(p[i], 0) << i;  // zero-filled
    std::memcpy(p, "hello", 6);
    EXPECT_EQ(GlobalLock(h), p);    // second lock, same block
    EXPECT_TRUE(GlobalUnlock(h));   // still locked once
    EXPECT_FALSE(GlobalUnlock(h));  // now unlocked
    // The lock count has fallen to zero by now, so this new lock shows that unlocking keeps the
    // contents.
    EXPECT_STREQ(static_cast<char*>(GlobalLock(h)), "hello");
    GlobalUnlock(h);
    EXPECT_EQ(GlobalFree(h), 0);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalFree(h), h);  // a freed handle is refused
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0x7FFFFFFF), 0);  // beyond what one block may be
}

TEST(KernelMemoryTest, HandlesAreDistinct) {
    std::vector<HGLOBAL> handles;
    for (int i = 0; i < 50; ++i) handles.push_back(GlobalAlloc(GMEM_MOVEABLE, 8));
    // Sorting puts equal handles side by side, which adjacent_find needs. All 50 blocks are still
    // allocated, so a repeated value would mean two live blocks under one handle.
    std::sort(handles.begin(), handles.end());
    EXPECT_EQ(std::adjacent_find(handles.begin(), handles.end()), handles.end());
    EXPECT_NE(handles.front(), 0);
    for (HGLOBAL h : handles) GlobalFree(h);
}

TEST(KernelTest, VersionsAndFlags) {
    const DWORD v = GetVersion();
    // The major version is in the low byte and the minor in the high byte, so 3.10 has the low
    // word 0x0A03. The high word is the DOS version the other way round, and 0x0500 is 5.0.
    EXPECT_EQ(LOBYTE(LOWORD(v)), 3);
    EXPECT_EQ(HIBYTE(LOWORD(v)), 10);
    EXPECT_EQ(HIWORD(v), 0x0500);
    const DWORD flags = GetWinFlags();
    EXPECT_TRUE(flags & WF_PMODE);
    EXPECT_TRUE(flags & WF_ENHANCED);
    EXPECT_FALSE(flags & WF_STANDARD);
    EXPECT_TRUE(flags & (WF_CPU386 | WF_CPU486));
    EXPECT_GT(GetFreeSpace(0), 0u);
    // The bound keeps the amount positive for a program that stores it in a signed 32-bit LONG.
    EXPECT_LE(GetFreeSpace(0), 0x7FFFFFFFu);
}

TEST(KernelTest, ErrorModeReturnsThePreviousOne) {
    const UINT original = SetErrorMode(SEM_FAILCRITICALERRORS);
    EXPECT_EQ(SetErrorMode(0), SEM_FAILCRITICALERRORS);
    SetErrorMode(original);
}

TEST(KernelTest, ModulesByNameAndResources) {
    // Static, because the module table must hand back this very address and the registration
    // outlasts the test body.
    static const vlres::StringResource strings[] = {{1, "one"}};
    static const vlres::ModuleResources resources{strings, {}, {}, {}, {}};
    const HINSTANCE a = RegisterModule("KTESTMOD", &resources);
    // Win16 keeps instance values up to 32 for error codes.
    ASSERT_GT(a, 32);
    // The null resources given here must not replace the first ones, as the next check shows.
    EXPECT_EQ(RegisterModule("ktestmod", nullptr), a);  // the same module again
    EXPECT_EQ(vlp::ModuleResourcesOf(a), &resources);
    EXPECT_EQ(GetModuleHandle("KTestMod"), a);
    EXPECT_EQ(GetModuleHandle("C:\\SOME\\DIR\\KTESTMOD.DLL"), a);
    EXPECT_EQ(GetModuleHandle("nosuchmodule"), 0);

    const HINSTANCE b = RegisterModule("KTESTOTHER", nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(vlp::ModuleResourcesOf(b), nullptr);
    EXPECT_EQ(vlp::ModuleResourcesOf(0x7777), nullptr);

    char name[128];
    EXPECT_GT(GetModuleFileName(b, name, sizeof name), 0);
    char tiny[4];
    // Four bytes hold three characters and the terminator, and the result counts the characters
    // alone.
    EXPECT_EQ(GetModuleFileName(b, tiny, sizeof tiny), 3);
    EXPECT_EQ(GetModuleFileName(0x7777, name, sizeof name), 0);
}

struct FormatCase {
    const char* format;
    std::vector<std::uint32_t> words;  // the packed arguments, 16 bits each
    const char* expected;
};

TEST(KernelTest, WvsprintfReadsPackedWords) {
    const FormatCase cases[] = {
        {"%d", {WORD(-5)}, "-5"},
        {"[%5d][%-5d][%05d]", {42, 42, WORD(-42)}, "[   42][42   ][-0042]"},
        {"%u %d", {65535, 65535}, "65535 -1"},
        {"%x %X %04X %#x", {0xBEEF, 0xBEEF, 0xA, 0xFF}, "beef BEEF 000A 0xff"},
        {"%ld %lu", {0x86A0, 0x0001, 0xFFFF, 0xFFFF}, "100000 4294967295"},
        {"%lx/%lX", {0x5678, 0x1234, 0xBEEF, 0xDEAD}, "12345678/DEADBEEF"},
        {"%c%c 100%%", {'o', 'k'}, "ok 100%"},
        {"%.3d", {7}, "007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // Narrows each value to one 16-bit word. A long takes two words, low word first: 0x86A0
        // and 0x0001 make 0x186A0, which prints as 100000.
        std::vector<WORD> packed(c.words.begin(), c.words.end());
        char out[256];
        const int n = wvsprintf(out, c.format, packed.data());
        EXPECT_STREQ(out, c.expected);
        EXPECT_EQ(n, int(std::strlen(c.expected)));
    }
}

TEST(KernelTest, WvsprintfTakesStringsAtPointerAlignment) {
    // WORD 7, then a pointer at the next pointer-aligned offset, then a long.
    alignas(alignof(const char*)) unsigned char args[32] = {};
    const WORD seven = 7;
    const char* text = "abcdef";
    const WORD low = 0x1234, high = 0x0001;
    std::memcpy(args, &seven, 2);
    std::memcpy(args + sizeof(const char*), &text, sizeof text);
    // The two words make 0x00011234, which %lX prints without leading zeros.
    std::memcpy(args + 2 * sizeof(const char*), &low, 2);
    std::memcpy(args + 2 * sizeof(const char*) + 2, &high, 2);
    char out[64];
    wvsprintf(out, "%d:%-8.3s|%lX", args);
    EXPECT_STREQ(out, "7:abc     |11234");
}

TEST(KernelTest, WsprintfTakesCallerArguments) {
    // Larger than the 1024 bytes that 1023 characters and a terminator take, so the 2000-character
    // string can be cut at the limit inside this buffer.
    char out[1100];
    EXPECT_EQ(wsprintf(out, "%04X %s %ld %c", 0x2A, "task", LONG(-70000), 'z'), 18);
    EXPECT_STREQ(out, "002A task -70000 z");
    EXPECT_EQ(wsprintf(out, "%s", nullptr), 6);
    const std::string big(2000, 'x');
    EXPECT_EQ(wsprintf(out, "%s", big.c_str()), 1023);  // the real limit
}

}  // namespace
