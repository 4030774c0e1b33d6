// Colour reduction of the tty driver: the surface's 24-bit colours onto what
// the terminal offers. Pure functions, so that they can be tested alone.
#pragma once

#include <cstdint>

namespace vlp {

// The nearest of the xterm 256-colour palette (16 base colours, 6x6x6 cube,
// 24 greys) by squared distance; on a tie the cube and greys win, since
// colour schemes often redefine the base colours.
int NearestXterm256(std::uint32_t rgb);

// The nearest of the 16 base colours in ANSI order (black, red, green,
// yellow, blue, magenta, cyan, white, then the bright ones) taken at the
// values of the standard 16-colour VGA palette.
int NearestAnsi16(std::uint32_t rgb);

// The RGB value of an xterm palette entry (0..255).
std::uint32_t Xterm256Rgb(int index);

// What a terminal whose character set is not UTF-8 shows for the desktop's
// line-drawing, arrow and block glyphs: their ASCII stand-ins ("+-|", "^v<>",
// "#" for the scroll thumb). Any other character comes back as it is.
char32_t AsciiGlyph(char32_t ch);

}  // namespace vlp
