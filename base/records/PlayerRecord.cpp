/*
 * Gives every PlayerRecord field its byte offset in one generic lambda that both DecodeFields and
 * EncodeFields run, so reading and writing share one layout. Numbers take 4 or 2 bytes in declared
 * order up to offset 56. The arrays follow, then the four seats from SeatsAt.
 */
#include "base/records/PlayerRecord.h"

#include "base/records/RecordFields.h"

namespace zarle {

namespace {

// Takes the record as `auto&`, so one lambda serves the const record Encode hands over and the one
// Decode fills.
constexpr auto Fields = [](auto& r, const auto& io) {
    io.Int32(0, r.FontColor);
    io.Int32(4, r.MatColor);
    io.Int32(8, r.DeckColor);
    io.Int16(12, r.NumPlayers);
    io.Int16(14, r.NumCenters);
    io.Int16(16, r.MsgFontSize);
    io.Int16(18, r.TableBack);
    io.Int16(20, r.SpeedLevel);
    io.Int16(22, r.AnimSpeed);
    io.Int16(24, r.SoundLevel);
    io.Int16(26, r.BackgroundIdx);
    io.Int16(28, r.CardStyle);
    io.Int16(30, r.BackDesign);
    io.Int16(32, r.HoldWinLeft);
    io.Int16(34, r.HoldWinTop);
    io.Int16(36, r.FontBackdrop);
    io.Int16(38, r.StatusBarOn);
    io.Int16(40, r.AvatarOn);
    io.Int16(42, r.AutoSave);
    io.Int16(44, r.NoLoseAnimation);
    io.Int16(46, r.NoWinAnimation);
    io.Int16(48, r.SideSizeM1);
    io.Int16(50, r.ForcedMask);
    io.Int16(52, r.ShuffleApart);
    io.Int16(54, r.NoWildAce);
    // The best-run table is stored with its first index running fastest.
    for (size_t a = 0; a < 4; ++a)
        for (size_t k = 0; k < 3; ++k) io.Int16(56 + 2 * (a + 4 * k), r.BestRuns[a][k]);
    // The best-run block ends at 80 (BestRuns[3][2] sits at 56 + 2 * 11 = 78). The three 7-entry
    // arrays then lie end to end: Games 80..92, Wins 94..106, Margin 108..120, ending where
    // SeatsAt 122 begins.
    for (size_t c = 0; c < PlayerRecord::Categories; ++c) {
        io.Int16(80 + 2 * c, r.Games[c]);
        io.Int16(94 + 2 * c, r.Wins[c]);
        io.Int16(108 + 2 * c, r.Margin[c]);
    }
    // Seat s starts OpponentSlot::Size bytes after seat s - 1, so seat 0's first field, the
    // player's name, is at SeatsAt.
    for (size_t s = 0; s < 4; ++s) io.Embedded(PlayerRecord::SeatsAt + OpponentSlot::Size * s, r.Seats[s]);
};

} // namespace

PlayerRecord PlayerRecord::Decode(std::span<const uint8_t> bytes) {
    return DecodeFields<PlayerRecord>(bytes, Fields);
}

// Runs the same Fields as Decode, so a field added to the lambda is read and written at the same
// offset.
std::array<uint8_t, PlayerRecord::Size> PlayerRecord::Encode() const {
    return EncodeFields(*this, Fields);
}

} // namespace zarle
