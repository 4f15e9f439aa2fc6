#include "persistence/profiles/PlayerPlaces.h"

#include "base/records/DamagedFile.h"
#include "base/records/PlayerRecord.h"

#include <algorithm>

namespace zarle {

PlayerPlace PlaceOf(std::span<const uint8_t> bytes) {
    if (std::ranges::all_of(bytes, [](uint8_t b) { return b == 0; })) return PlayerPlace::Nothing;
    const PlayerRecord rec = PlayerRecord::Decode(bytes);
    // Every text the game writes is text, blank-padded; a field of zero bytes reads as empty.
    for (const OpponentSlot& seat : rec.Seats)
        if (HasControlCharacters(seat.Name) || HasControlCharacters(seat.Avatar) ||
            HasControlCharacters(seat.Comments))
            return PlayerPlace::Nothing;
    // The player's name is written blank-padded over its whole field, a deleted player's as blanks
    // alone: zero bytes in it (a record cut short there, bytes the game never wrote) hold no one.
    const auto name = bytes.subspan(PlayerRecord::SeatsAt, OpponentSlot::NameWidth);
    if (std::ranges::find(name, uint8_t{0}) != name.end()) return PlayerPlace::Nothing;
    return rec.Seats[0].Name.empty() ? PlayerPlace::Empty : PlayerPlace::Player;
}

int64_t LastPlaceFrom(RecordFile& players, int64_t from, int64_t last) {
    int64_t n = from;
    while (n <= last && PlaceOf(players.Read(n)) != PlayerPlace::Nothing) ++n;
    return n - 1;
}

} // namespace zarle
