// A seat's ten slots drawn from the game state, and the table's look: the empty piles, backs and
// the menu strip of a skin.

#include "tests/support/board/BoardTable.h"
#include "rendering/cards/CardArtPaths.h"
#include "tests/support/board/PixmapOf.h"
#include "engine/SeatPictures.h"

#include <gtest/gtest.h>

#include <array>

namespace zarle::test {
namespace {

// Marks a slot that the case expects to be hidden, as opposed to one that shows a picture.
constexpr const char* Hidden = nullptr;
// Written both as the game's deck colour and as the expected BackColor, so one value checks that
// the colour travels through ApplyCardLook.
constexpr uint32_t DeckColor = 0x2040C0;

// The slots every case deals: side pile, a hand with slot 4 played out, one hold pile in use.
constexpr std::array<int, 11> SlotIds{0, 14, 2, 68, 0, 26, 43, 5, 0, 0, 0};

// One seat's look: who plays, which row of pictures (Pics) is drawn, the card style and back
// design, and whether peeking is on, with the picture key and border each slot must end up with.
struct SeatCase {
    const char* name;
    int players;
    Pics pics;
    int cardStyle;
    int backDesign;
    bool peekOn;
    // Index 0 is a placeholder: the test reads only 1..10, where slot 1 is the side pile, 2..6 the
    // hand and 7..10 the hold piles.
    std::array<const char*, 11> keys; // slot 1..10; Hidden: not shown
    // Expected BorderStyle of the side pile and of hand slots 2..6; hold slots 7..10 always expect
    // 1.
    int sideBorder, handBorder;
};

// The opponent cases differ only in peeking and card style: backs (back:small) in the hand without
// peeking, smallrank keys with style 2 and peeking on.
const SeatCase SeatCases[] = {
    {"the human's hand face up",
     3,
     Pics::Picture7,
     6,
     0,
     false,
     {"", "face:14", "face:2", "face:16", Hidden, "face:26", "face:43", "face:5", "empty:large",
      "empty:large", "empty:large"},
     0,
     0},
    {"an opponent's hand as backs",
     3,
     Pics::Picture2,
     6,
     3,
     false,
     {"", "smallface:14", "back:small", "back:small", Hidden, "back:small", "back:small", "smallface:5",
      "empty:small", "empty:small", "empty:small"},
     0,
     0},
    {"an opponent's hand face up while peeking",
     3,
     Pics::Picture2,
     2,
     3,
     true,
     {"", "smallrank:1", "smallrank:2", "smallrank:3", Hidden, "smallrank:13", "smallrank:4", "smallrank:5",
      "empty:small", "empty:small", "empty:small"},
     1,
     1},
    {"the plain back has an outline",
     2,
     Pics::Picture1,
     6,
     0,
     false,
     {"", "face:14", "back:large", "back:large", Hidden, "back:large", "back:large", "face:5", "empty:large",
      "empty:large", "empty:large"},
     0,
     1},
};

TEST(SeatSlots, EachSlotShowsItsCardBackOrEmptyPile) {
    for (const SeatCase& c : SeatCases) {
        SCOPED_TRACE(c.name);
        BoardTable t(TableSetting{c.players, 4});
        t.Game.CardStyle = static_cast<int16_t>(c.cardStyle);
        t.Profile.BackDesign = static_cast<int16_t>(c.backDesign);
        t.Game.DeckColor = DeckColor;
        t.Game.PeekOn = c.peekOn;
        t.Game.PTurn = 2;
        t.Board().ApplyCardLook();
        // Picture7 is the human's own row, Picture1 is seat 2's slots and any other Pics is seat
        // 3's.
        SlotRow& row = c.pics == Pics::Picture7 ? t.Game.PlayerCards
                                                : t.Game.Seat(c.pics == Pics::Picture1 ? 2 : 3).Slots;
        for (int k = 1; k <= 10; ++k) {
            // SlotIds holds 0 at slot 4 and at 8..10, so those slots get an empty CardRec. Slot 4
            // must then be hidden, while 8..10 show the empty-pile picture.
            row[k] = SlotIds[k] ? CardOfId(SlotIds[k]) : CardRec{};
            // Every slot is made visible first, so a hidden slot after RefreshPileBorders shows
            // that the board itself hid it.
            t.Board().SetVisible(PicControl(c.pics, k), true);
        }

        t.Board().RefreshPileBorders(c.pics);

        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(::testing::Message() << "slot " << k);
            const Control& slot = t.Model(PicControl(c.pics, k));
            QWidget* w = t.Widget(PicControl(c.pics, k));
            ASSERT_NE(w, nullptr);
            if (c.keys[k] == Hidden) {
                EXPECT_TRUE(w->isHidden());
                continue;
            }
            EXPECT_FALSE(w->isHidden());
            EXPECT_EQ(slot.Picture, c.keys[k]);
            // Example: the peek case has sideBorder 1 and handBorder 1, so slots 1..10 all expect
            // 1. The face-up human case expects 0 on slots 1..6 and 1 on 7..10.
            const int border = k == 1 ? c.sideBorder : k <= 6 ? c.handBorder : 1;
            EXPECT_EQ(slot.BorderStyle, border);
        }
        // Only the plain back (design 0) is coloured with the deck colour, so BackColor is checked
        // just when such a back also carries a border.
        if (c.handBorder == 1 && c.backDesign == 0) {
            EXPECT_EQ(t.Model(PicControl(c.pics, 2)).BackColor, DeckColor);
        }
    }
}

TEST(TableLook, EmptyPilesAndBacksFollowTheSkin) {
    // Skin 0 and skin 1 are chosen through BackgroundIdx before ApplyCardLook.
    for (const int skin : {0, 1}) {
        SCOPED_TRACE(skin);
        BoardTable t;
        t.Profile.BackgroundIdx = static_cast<int16_t>(skin);
        t.Game.DeckColor = DeckColor;
        t.Board().ApplyCardLook();

        // The stock (center 0) shares the deck colour with the three centers.
        for (int c = 0; c <= 3; ++c) EXPECT_EQ(t.Model({Ctl::PicCenter, c}).BackColor, DeckColor) << c;
        // An empty center must show the key empty:large and also draw the same pixels as BackPicA.
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(t.Model({Ctl::PicCenter, c}).Picture, "empty:large");
            EXPECT_TRUE(
                SamePixels(PictureOf(t.Widget({Ctl::PicCenter, c})), t.Window->Pictures().BackPicA()));
        }
        for (const Pics seat : {Pics::Picture7, Pics::Picture1}) {
            EXPECT_EQ(t.Model(PicControl(seat, 1)).Picture, "back:large");
            for (int slot = 7; slot <= 10; ++slot)
                EXPECT_EQ(t.Model(PicControl(seat, slot)).Picture, "empty:large");
        }
        // BackPicA must be ImgEmpty2 on skin 1 and ImgEmpty3 on skin 0.
        const QImage& wantEmpty =
            skin == 1 ? t.Window->Pictures().ImgEmpty2() : t.Window->Pictures().ImgEmpty3();
        EXPECT_TRUE(SamePixels(t.Window->Pictures().BackPicA(), wantEmpty));

        // The rules and level captions end the skin's margin short of the menu strip's right edge.
        EXPECT_EQ(t.Model({Ctl::picPanel, 0}).Picture, art::MenuBanner(skin));
        const Control& panel = t.Model({Ctl::picPanel, 0});
        // The margin is 5 pixels on skin 1 and 8 on skin 0. It is turned into twips because the
        // model keeps Left and Width in twips.
        const double margin = ToTwips(skin == 1 ? 5 : 8);
        for (const Ctl caption : {Ctl::lblLevel, Ctl::lblRules}) {
            const Control& label = t.Model({caption, 0});
            EXPECT_DOUBLE_EQ(label.Left + label.Width, panel.Left + panel.Width - margin)
                << ControlName(caption);
        }
    }
}

} // namespace
} // namespace zarle::test
