/*
 * Checks UTF-8 text against what a single-byte Latin-1 field can hold, and names a character for a
 * box. FirstCharacterNotKept judges each character by what Utf8ToLatin1 makes of it.
 * NamedCharacter decodes with CodePoint instead, because the converter turns anything above 0xFF
 * into '?'.
 */
#include "base/text/Latin1Letters.h"

#include "base/text/VbText.h"

#include <algorithm>
#include <cstdio>

namespace zarle {

namespace {

bool IsControl(unsigned char latin1) {
    // C0 controls below 0x20, plus DEL and the C1 range 0x7F to 0x9F, count as control characters;
    // 0xA0 and above are printable.
    return latin1 < 0x20 || (latin1 >= 0x7F && latin1 < 0xA0);
}

// The code point of one UTF-8 character; -1 for a byte that starts none.
long CodePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    const size_t length = Utf8CharacterBytes(lead);
    if (length == 1) return lead < 0x80 ? lead : -1;
    if (character.size() != length) return -1;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for two, three or four bytes.
    long code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(character[k]);
        if ((next >> 6) != 0x2) return -1;
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

} // namespace

size_t Utf8CharacterBytes(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    return lead < 0xF0 ? 3 : 4;
}

std::string_view FirstCharacterNotKept(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length =
            std::min(text.size() - i, Utf8CharacterBytes(static_cast<unsigned char>(text[i])));
        const std::string_view character = text.substr(i, length);
        const std::string kept = Utf8ToLatin1(character);
        // A character is not kept in three cases. A broken sequence converts to more than one byte
        // ("\xC3A" gives "?A"). A control character would arrive unseen. A '?' that was not typed
        // as '?' marks a character outside Latin-1, such as U+039D.
        if (kept.size() != 1 || IsControl(static_cast<unsigned char>(kept[0])) ||
            (kept == "?" && character != "?"))
            return character;
        i += length;
    }
    return {};
}

bool IsControlCharacter(std::string_view character) {
    const std::string kept = Utf8ToLatin1(character);
    return kept.size() == 1 && IsControl(static_cast<unsigned char>(kept[0]));
}

std::string NamedCharacter(std::string_view character) {
    if (character.empty()) return {};
    const long code = CodePoint(character);
    char number[16];
    if (code < 0)
        std::snprintf(number, sizeof number, "byte 0x%02X", static_cast<unsigned char>(character.front()));
    else
        std::snprintf(number, sizeof number, "U+%04lX", code);
    return "\"" + std::string(character) + "\" (" + number + ")";
}

} // namespace zarle
