#pragma once
// The game's own sounds: the sound levels the player picks (SoundLevel), and the program's sound
// resources, ids 105..123, by what each is played for.

#include <cstdint>

namespace zarle {

inline constexpr int16_t AllSounds = 0;
inline constexpr int16_t FewerSounds = 1; // "Some Sound": the personalities' sounds are left out
inline constexpr int16_t NoSounds = 2;

inline constexpr int FirstSoundId = 105;
inline constexpr int LastSoundId = 123;

namespace SoundId {
inline constexpr int Remark = 105;    // an opponent's remark, a Help item, chat events
inline constexpr int MenuHover = 106; // the mouse over the drawn menu strip
inline constexpr int MenuClick = 107; // a click on the drawn menu strip
inline constexpr int Notice = 108;    // no play possible, end of the human's turn, network notice
inline constexpr int Alert = 109;     // stalemate, illegal move
inline constexpr int Chat = 110;      // a chat line from the other side
inline constexpr int Restore = 117;   // a restored game (also a card effect)
inline constexpr int Sweep = 118;     // piles cleared and redealt (also a card effect)
inline constexpr int AboutIcon = 119; // the about box's icon (also a card effect)
inline constexpr int Deal = 121;      // the deal, a received or restored game
inline constexpr int NewGame = 122;   // a new game, the used pile reshuffled
inline constexpr int FlipForFirst = 123;
} // namespace SoundId

} // namespace zarle
