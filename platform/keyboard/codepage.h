// Conversions between the code pages the platform meets and UTF-8 on the host.
// cp1252 is the Windows (ANSI) side, cp437 the DOS (OEM) side.
#pragma once

#include <string>
#include <string_view>

namespace vlp {

// Bytes that cp1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the
// C1 control of the same number, so the round trip is lossless.
std::string Cp1252ToUtf8(std::string_view cp1252);
// Characters without a cp1252 byte, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// 0x00-0x1F are kept as controls (not the glyphs), 0x7F as DEL.
std::string Cp437ToUtf8(std::string_view cp437);
// Characters without a cp437 byte, and malformed UTF-8, become '?'.
std::string Utf8ToCp437(std::string_view utf8);

// Decodes one UTF-8 sequence at `i`, advancing it; malformed input (a bad
// sequence, an overlong form, a surrogate) yields U+FFFD and consumes one
// byte, so decoding always makes progress.
char32_t NextUtf8(std::string_view s, std::size_t& i);
// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t u);

// Single characters: the Unicode code point of a byte, and back (-1 when unmapped).
char32_t Cp1252ToUnicode(unsigned char c);
char32_t Cp437ToUnicode(unsigned char c);
int UnicodeToCp1252(char32_t u);
int UnicodeToCp437(char32_t u);

// Byte maps behind AnsiToOem, OemToAnsi, AnsiUpper, AnsiLower and IsChar*.
// Bytes without a counterpart map to the nearest plain letter or to '?'.
unsigned char AnsiCharToOem(unsigned char c);
unsigned char OemCharToAnsi(unsigned char c);
unsigned char AnsiCharUpper(unsigned char c);
unsigned char AnsiCharLower(unsigned char c);
bool AnsiIsAlpha(unsigned char c);
bool AnsiIsUpper(unsigned char c);
bool AnsiIsLower(unsigned char c);
bool AnsiIsDigit(unsigned char c);

}  // namespace vlp
