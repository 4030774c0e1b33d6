#include "drivers/tty_colors.h"

#include <gtest/gtest.h>

namespace vlp {
namespace {

TEST(TtyColors, PaletteValuesOfTheXtermTable) {
    EXPECT_EQ(Xterm256Rgb(16), 0x000000u);
    EXPECT_EQ(Xterm256Rgb(18), 0x000087u);
    EXPECT_EQ(Xterm256Rgb(196), 0xFF0000u);
    EXPECT_EQ(Xterm256Rgb(231), 0xFFFFFFu);
    EXPECT_EQ(Xterm256Rgb(232), 0x080808u);
    EXPECT_EQ(Xterm256Rgb(255), 0xEEEEEEu);
    EXPECT_EQ(Xterm256Rgb(-1), 0u);
    EXPECT_EQ(Xterm256Rgb(256), 0u);
}

TEST(TtyColors, NearestOf256) {
    struct { std::uint32_t rgb; int index; } cases[] = {
        {0x000000, 16},   // exact in the cube and among the base colours: the cube wins
        {0xFFFFFF, 231},
        {0xFF0000, 196},
        {0x808080, 244},  // a grey of the ramp
        {0xC0C0C0, 250},
        {0x000080, 18},
        {0x008080, 30},
        {0xCD0000, 1},    // a base colour when it is strictly nearer
        {0x5C5CFF, 12},
        {0xFF000000, 16}, // bits above the colour are ignored
    };
    for (const auto& c : cases) EXPECT_EQ(NearestXterm256(c.rgb), c.index) << std::hex << c.rgb;
}

TEST(TtyColors, NearestOf16) {
    const std::uint32_t vga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(NearestAnsi16(vga[i]), i) << i;
    EXPECT_EQ(NearestAnsi16(0x101010), 0);
    EXPECT_EQ(NearestAnsi16(0xF0F0F0), 15);
    EXPECT_EQ(NearestAnsi16(0x0000E0), 12);
}

// Without UTF-8 every frame, scroll-bar and arrow glyph has an ASCII stand-in
// of its shape; text keeps its characters.
TEST(TtyGlyphs, AsciiStandIns) {
    const struct {
        char32_t glyph, ascii;
    } cases[] = {
        {U'─', U'-'}, {U'═', U'-'}, {U'│', U'|'}, {U'║', U'|'}, {U'┌', U'+'}, {U'╝', U'+'},
        {U'├', U'+'}, {U'┤', U'+'}, {U'╬', U'+'}, {U'▲', U'^'}, {U'▼', U'v'}, {U'◄', U'<'},
        {U'►', U'>'}, {U'█', U'#'}, {U'░', U'.'}, {U'■', U'*'}, {U'↕', U'='},
        {U'a', U'a'}, {U' ', U' '}, {U'é', U'é'}, {U'€', U'€'},
    };
    for (const auto& c : cases) EXPECT_EQ(AsciiGlyph(c.glyph), c.ascii) << std::hex << std::uint32_t(c.glyph);
    for (char32_t ch = 0x2500; ch <= 0x257F; ++ch) EXPECT_LT(AsciiGlyph(ch), 0x80u) << std::hex << std::uint32_t(ch);
}

}  // namespace
}  // namespace vlp
