// Text helpers that the platform, the library and the program share. Header
// only, on top of the platform API: case rules touch the ASCII letters A to Z
// only, texts are ANSI (cp1252) on the Windows side and OEM (cp437) on DOS's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "vlplatform/dos.h"
#include "vlplatform/windows.h"

constexpr char LowerAZ(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
constexpr char UpperAZ(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

inline void LowerInPlace(char* s) {
    for (; *s != 0; ++s) *s = LowerAZ(*s);
}
inline void UpperInPlace(char* s) {
    for (; *s != 0; ++s) *s = UpperAZ(*s);
}
inline void LowerInPlace(std::string& s) {
    for (char& c : s) c = LowerAZ(c);
}
inline void UpperInPlace(std::string& s) {
    for (char& c : s) c = UpperAZ(c);
}

inline std::string ToLowerAZ(std::string_view s) {
    std::string out(s);
    LowerInPlace(out);
    return out;
}
inline std::string ToUpperAZ(std::string_view s) {
    std::string out(s);
    UpperInPlace(out);
    return out;
}

constexpr bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAZ(a[i]) != LowerAZ(b[i])) return false;
    return true;
}

// The same with a C string, read only as far as it needs: no length first.
constexpr bool EqualNoCase(const char* a, std::string_view b) {
    for (std::size_t i = 0; i < b.size(); ++i)
        if (a[i] == 0 || LowerAZ(a[i]) != LowerAZ(b[i])) return false;
    return a[b.size()] == 0;
}

constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// The text without its leading and trailing blanks and tabs.
constexpr std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlankOrTab(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlankOrTab(s.back())) s.remove_suffix(1);
    return s;
}

// Copies as much of `text` as fits into `buffer` of `capacity` bytes and a
// NUL; returns the characters copied (0 and nothing written for no buffer).
inline std::size_t CopyTruncated(std::string_view text, char* buffer, std::size_t capacity) {
    if (buffer == nullptr || capacity == 0) return 0;
    const std::size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
    text.copy(buffer, n);
    buffer[n] = '\0';
    return n;
}

// Byte for byte, so the length stays; a NUL ends the conversion.
inline std::string AnsiToOemText(std::string_view ansi) {
    std::string text(ansi);
    AnsiToOem(text.c_str(), text.data());
    return text;
}
inline std::string OemToAnsiText(std::string_view oem) {
    std::string text(oem);
    OemToAnsi(text.c_str(), text.data());
    return text;
}

// The current directory of the current drive, "C:\WORK", in ANSI.
inline std::string CurrentDirectory() {
    char dir[65] = {};
    dos::GetCurrentDir(0, dir);
    std::string full(1, char('A' + dos::CurrentDrive()));
    full += ":\\";
    full += dir;
    return OemToAnsiText(full);
}
