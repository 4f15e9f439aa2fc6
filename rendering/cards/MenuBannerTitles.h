#pragma once
// The menu strip's banner and its four menu titles, in the banner's pixels. The artwork generator
// paints each title's plate across its columns, and the strip takes a press there as a click on
// that title; the strip shows the banner at its own size, so these are the strip's pixels too.

#include <array>

namespace zarle::art {

inline constexpr int BannerWidth = 1024;
inline constexpr int BannerHeight = 64;

struct BannerTitle {
    const char* Text;
    int Left, Right; // the columns a press on the title takes, both included
    constexpr double MiddleX() const { return (Left + Right) / 2.0; }
};

// Game, Options, Internet and Help: menus 1 to 4.
inline constexpr std::array<BannerTitle, 4> BannerTitles{
    {{"Game", 32, 182}, {"Options", 196, 334}, {"Internet", 349, 490}, {"Help", 501, 648}}};
// The rows a press on a title takes, both included.
inline constexpr int BannerTitleTop = 23;
inline constexpr int BannerTitleBottom = 59;
inline constexpr double BannerTitleMiddleY = (BannerTitleTop + BannerTitleBottom) / 2.0;

} // namespace zarle::art
