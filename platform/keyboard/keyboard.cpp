// KEYBOARD's character set services over cp1252 (ANSI) and cp437 (OEM).
#include <cstdint>

#include "keyboard/codepage.h"
#include "keyboard/tables.h"
#include "vlplatform/windows.h"

namespace {

// By the table itself, not a call a byte: every DOS name the program passes
// down is converted here, often more than once.
void MapText(const unsigned char (&map)[256], LPCSTR from, LPSTR to) {
    if (!from || !to) return;
    // Byte for byte, so from == to converts in place.
    std::size_t i = 0;
    for (; from[i]; ++i) to[i] = char(map[static_cast<unsigned char>(from[i])]);
    to[i] = '\0';
}

// As on the real system, a "pointer" whose high word is 0 carries one
// character in its low byte, and the converted character comes back the same way.
template <unsigned char (*Map)(unsigned char)>
LPSTR CaseText(LPSTR text) {
    const auto raw = reinterpret_cast<std::uintptr_t>(text);
    if ((raw >> 16) == 0)
        return reinterpret_cast<LPSTR>(std::uintptr_t(Map(static_cast<unsigned char>(raw & 0xFF))));
    for (char* p = text; *p; ++p) *p = char(Map(static_cast<unsigned char>(*p)));
    return text;
}

}  // namespace

void AnsiToOem(LPCSTR ansi, LPSTR oem) { MapText(vlp::kAnsiToOem, ansi, oem); }
void OemToAnsi(LPCSTR oem, LPSTR ansi) { MapText(vlp::kOemToAnsi, oem, ansi); }

BOOL IsCharAlpha(char c) { return vlp::AnsiIsAlpha(static_cast<unsigned char>(c)) ? TRUE : FALSE; }
BOOL IsCharAlphaNumeric(char c) {
    const auto b = static_cast<unsigned char>(c);
    return vlp::AnsiIsAlpha(b) || vlp::AnsiIsDigit(b) ? TRUE : FALSE;
}
BOOL IsCharUpper(char c) { return vlp::AnsiIsUpper(static_cast<unsigned char>(c)) ? TRUE : FALSE; }
BOOL IsCharLower(char c) { return vlp::AnsiIsLower(static_cast<unsigned char>(c)) ? TRUE : FALSE; }

LPSTR AnsiUpper(LPSTR text) { return CaseText<vlp::AnsiCharUpper>(text); }
LPSTR AnsiLower(LPSTR text) { return CaseText<vlp::AnsiCharLower>(text); }
