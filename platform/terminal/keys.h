// The bytes a terminal sends for a key, as ordinary programs read them.
#pragma once

#include <cstdint>
#include <string>

namespace vlp::term {

// vk 0 with a character: a typed character (cp1252) with its modifiers;
// a virtual key with ch 0: a key that types no character. The answer is
// empty for a key that reaches the program as a character instead.
std::string EncodeKey(std::uint8_t vk, std::uint8_t ch, std::uint8_t mods, bool applicationCursor);

}  // namespace vlp::term
