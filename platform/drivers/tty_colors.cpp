/*
 * Reduces 24-bit colours to palette indices, and drawing characters to ASCII, for terminals that
 * offer less. Both searches scan a palette, measure with Distance and replace the best entry only
 * when strictly nearer, so scan order decides ties. The 256-colour search takes its candidates
 * from Xterm256Rgb; the 16-colour one reads its own table, whose values differ from the xterm base
 * colours.
 */
#include "drivers/tty_colors.h"

namespace vlp {

namespace {

constexpr std::uint32_t kXtermBase[16] = {
    0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5,
    0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr std::uint32_t kVgaAnsi[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr int kCubeLevels[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

// Channels become signed before subtracting, so a difference may be negative without wrapping.
// Black against white gives the maximum, 3 * 255 * 255 = 195075.
int Distance(std::uint32_t a, std::uint32_t b) {
    int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

}  // namespace

std::uint32_t Xterm256Rgb(int index) {
    if (index < 0 || index > 255) return 0;
    if (index < 16) return kXtermBase[index];
    if (index < 232) {
        // The cube counts in base 6 with blue fastest: index 196 gives i = 180, digits 5, 0, 0,
        // hence 0xFF0000.
        int i = index - 16;
        return std::uint32_t(kCubeLevels[i / 36]) << 16 | std::uint32_t(kCubeLevels[i / 6 % 6]) << 8 |
               std::uint32_t(kCubeLevels[i % 6]);
    }
    std::uint32_t v = std::uint32_t(8 + 10 * (index - 232));
    return v << 16 | v << 8 | v;
}

int NearestXterm256(std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    int best = 16, bestDistance = Distance(rgb, Xterm256Rgb(16));
    // The cube and greys first, then the base colours only when strictly nearer.
    for (int i = 17; i < 256 + 16; ++i) {
        // Values 256..271 wrap to 0..15. Pure red 0xFF0000 is met at 196 first, so the equal base
        // entry 9 does not replace it.
        int index = i < 256 ? i : i - 256;
        int d = Distance(rgb, Xterm256Rgb(index));
        if (d < bestDistance) {
            best = index;
            bestDistance = d;
        }
    }
    return best;
}

int NearestAnsi16(std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    int best = 0, bestDistance = Distance(rgb, kVgaAnsi[0]);
    for (int i = 1; i < 16; ++i) {
        int d = Distance(rgb, kVgaAnsi[i]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

char32_t AsciiGlyph(char32_t ch) {
    // These cases must come before the range test below: U+2500 and U+2502 lie in that range and
    // would turn into '+'.
    switch (ch) {
    case U'─': case U'═': case U'▬': return U'-';
    case U'│': case U'║': return U'|';
    case U'┌': case U'┐': case U'└': case U'┘': case U'├': case U'┤': case U'┬': case U'┴': case U'┼':
    case U'╔': case U'╗': case U'╚': case U'╝': return U'+';
    case U'▲': case U'↑': return U'^';
    case U'▼': case U'↓': return U'v';
    case U'◄': case U'←': return U'<';
    case U'►': case U'→': return U'>';
    case U'↕': case U'↨': return U'=';
    case U'↔': return U'-';
    case U'█': case U'▒': return U'#';
    case U'░': return U'.';
    case U'■': return U'*';
    case U'√': return U'*';
    default: break;
    }
    // The rest of the box-drawing block by its shape: a corner, tee or cross.
    if (ch >= 0x2500 && ch <= 0x257F) return U'+';
    return ch;
}

}  // namespace vlp
