/*
 * Strips from a peer's name every byte that is a separator, a path character or a control code,
 * then trims it and cuts it to the record's name width; ArrivingPeerName falls back to
 * NamelessPeer when nothing is left.
 */
#include "network/scores/PeerName.h"

#include "base/records/OpponentSlot.h"
#include "base/text/VbText.h"

namespace zarle {

std::string CleanPeerName(std::string_view name) {
    std::string kept;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127 || c == '|' || c == ':' || c == '/' || c == '\\') continue;
        // The control characters of Latin-1's upper half, U+0080..U+009F.
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        // In UTF-8 these code points are 0xC2 followed by 0x80..0x9F, so both bytes are skipped
        // together.
        if (u == 0xC2 && next >= 0x80 && next < 0xA0) {
            ++i;
            continue;
        }
        kept += c;
    }
    // Trimming before the cut keeps leading blanks from using up the width, and trimming after it
    // removes blanks at the cut's end.
    return Trim(FixedWidth(Trim(kept), OpponentSlot::NameWidth));
}

std::string ArrivingPeerName(std::string_view name) {
    const std::string clean = CleanPeerName(name);
    return clean.empty() ? std::string(NamelessPeer) : clean;
}

} // namespace zarle
