// Small text helpers with the interpreter's rules: case is folded for the
// ASCII letters A to Z only.
#pragma once

#include <cstddef>

inline char LowerAZ(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
inline char UpperAZ(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

inline bool EqualsNoCase(const char* a, const char* b) {
    for (; *a != 0 && *b != 0; ++a, ++b)
        if (LowerAZ(*a) != LowerAZ(*b)) return false;
    return *a == *b;
}

inline void LowerInPlace(char* s) {
    for (; *s != 0; ++s) *s = LowerAZ(*s);
}

inline void UpperInPlace(char* s) {
    for (; *s != 0; ++s) *s = UpperAZ(*s);
}
