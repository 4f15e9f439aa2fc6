#pragma once
// Typed text against the single-byte (Latin-1) fields the game's files and the wire keep: which
// character such a field cannot keep, and how a box names it so that the player knows it for sure.

#include <cstddef>
#include <string>
#include <string_view>

namespace zarle {

// The bytes of the UTF-8 character that starts with `lead`; a stray byte stands alone.
size_t Utf8CharacterBytes(unsigned char lead);

// The first character of UTF-8 `text` that a Latin-1 field cannot keep, or would keep as a control
// character no one sees; empty when there is none.
std::string_view FirstCharacterNotKept(std::string_view text);

// Whether the one UTF-8 character is a control character (Latin-1 keeps it, unseen).
bool IsControlCharacter(std::string_view character);

// One UTF-8 character as a box names it: in quotes and with its code, since a letter of another
// alphabet can look like a Latin one (the Greek capital Nu like N): "Ν" (U+039D).
std::string NamedCharacter(std::string_view character);

} // namespace zarle
