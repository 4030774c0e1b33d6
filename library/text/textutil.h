// Small text helpers shared by the library's routines. Texts are Windows ANSI;
// the case rules of file names touch the letters A to Z only.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "vllib/ids.h"

namespace vllib {

inline char LowerAZ(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
inline char UpperAZ(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

inline void LowerAZ(std::string& s) {
    for (char& c : s) c = LowerAZ(c);
}

inline bool EqualNoCaseAZ(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (LowerAZ(*a) != LowerAZ(*b)) return false;
    return *a == *b;
}

// Copies at most `limit` characters of `src` and a NUL into `dst`.
inline void CopyText(char* dst, const std::string& src, std::size_t limit) {
    std::size_t n = src.size() < limit ? src.size() : limit;
    std::memcpy(dst, src.data(), n);
    dst[n] = '\0';
}

// The DOS side sees OEM names of at most 79 characters.
std::string ToOem(const std::string& ansi);
std::string ToAnsi(const std::string& oem);
// The current directory of the current drive, "C:\\WORK", as DOS gives it.
std::string CurrentDirectory();

// Loads a string of the library's table with the LoadString limit `size`.
std::string LoadLibraryString(Msg id, int size = 80);

}  // namespace vllib
