// The display-size commands: card rows up and down, the display made smaller and larger, and the
// drop zone that follows the card size.

#include "tests/rendering/layout/LayoutFixture.h"

#include <gmock/gmock.h>

namespace zarle::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A board chosen by player count and number of centers.
struct RowsCase {
    int players, centers;
};

class CardRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(CardRowsTest, RowsMoveUpAndBackDown) {
    LaidOutBoard b(GetParam().players, GetParam().centers);
    const bool twoPlayers = GetParam().players == 2;

    // ChangeDisplay(0) toggles the rows. From the large board it raises them to DisplaySize 1, and
    // the menu then offers to move them down.
    b.layout.ChangeDisplay(0);
    EXPECT_EQ(b.game.DisplaySize, 1);
    EXPECT_EQ(b.layout.State().DisplayMenu.RowsCaption, "Move Cards Down");
    // Raised, the hand row goes from 392 to 352 and the hold row from 273 to 230; on two-player
    // boards seat two's hold row goes from 128 to 113.
    EXPECT_THAT(b.Tops(Ctl::Picture7, 1, 6), ElementsAre(352, 352, 352, 352, 352, 352));
    EXPECT_THAT(b.Tops(Ctl::Picture7, 7, 10), ElementsAre(230, 230, 230, 230));
    if (twoPlayers) {
        EXPECT_THAT(b.Tops(Ctl::Picture1, 7, 10), ElementsAre(113, 113, 113, 113));
    }
    // The board model holds twips, so the 100-twip gap is checked on the raw control rather than
    // through the pixel accessors.
    EXPECT_EQ(b.board.Get(Ctl::Label3, 0).Top, ToTwips(230) - 100)
        << "the HOLD box sits 100 twips above its row";
    EXPECT_EQ(b.Top(Ctl::Stack, 25), 352) << "the side frames follow the side pile";
    // The hold image takes the highest frame's place, so it rises with the side pile.
    EXPECT_EQ(b.Left(Ctl::ImgHold), b.Left(Ctl::Stack, 25));
    EXPECT_EQ(b.Top(Ctl::ImgHold), 352);
    if (!twoPlayers) {
        // On panel boards Label9(2) starts at the box's right edge and is 142 wide while the rows
        // are up.
        EXPECT_EQ(b.Left(Ctl::Label9, 2), b.Left(Ctl::Label10) + b.Width(Ctl::Label10));
        EXPECT_EQ(b.Width(Ctl::Label9, 2), 142);
    }

    // The second toggle puts every row back to the large board's tops.
    b.layout.ChangeDisplay(0);
    EXPECT_EQ(b.game.DisplaySize, 0);
    EXPECT_EQ(b.layout.State().DisplayMenu.RowsCaption, "Move Cards Up");
    EXPECT_THAT(b.Tops(Ctl::Picture7, 1, 6), ElementsAre(392, 392, 392, 392, 392, 392));
    EXPECT_THAT(b.Tops(Ctl::Picture7, 7, 10), ElementsAre(273, 273, 273, 273));
    if (twoPlayers) {
        EXPECT_THAT(b.Tops(Ctl::Picture1, 7, 10), ElementsAre(128, 128, 128, 128));
    }
    EXPECT_EQ(b.Top(Ctl::Stack, 25), 392);
}

INSTANTIATE_TEST_SUITE_P(Boards, CardRowsTest,
                         ::testing::Values(RowsCase{2, 3}, RowsCase{2, 4}, RowsCase{3, 4}, RowsCase{4, 4}));

// From raised rows a size change first lowers them. The shrunk hand Top is therefore 392 x 0.8,
// not 352 x 0.8, and the rows command is off while the display is small.
TEST(DisplaySize, ARowsChangeFromTheRaisedRowsLowersThemBeforeShrinking) {
    LaidOutBoard b(2, 3);
    b.layout.ChangeDisplay(0);
    b.layout.ChangeDisplay(1);
    EXPECT_EQ(b.game.DisplaySize, 2);
    EXPECT_EQ(b.layout.State().DisplayMenu.RowsCaption, "Move Cards Up");
    EXPECT_FALSE(b.layout.State().DisplayMenu.RowsEnabled);
    EXPECT_EQ(b.layout.State().DisplayMenu.SizeCaption, "Make Display Larger");
    EXPECT_DOUBLE_EQ(b.Top(Ctl::Picture7, 2), 392 * 0.8) << "the hand row came down before the shrink";
}

TEST(DisplaySize, OnlyTheFinalStepsRunForOtherActions) {
    LaidOutBoard b(2, 3);
    b.host.Calls.clear();
    // Action 5 changes neither size nor rows: ApplyTableLook is not called and painting is back
    // on. Label9(3) sits 100 twips under the hand row's bottom, 392 + 96.
    b.layout.ChangeDisplay(5);
    EXPECT_EQ(b.game.DisplaySize, 0);
    EXPECT_EQ(b.layout.State().DisplayMenu.SizeCaption, "Make Display Smaller");
    EXPECT_FALSE(b.host.Called("ApplyTableLook"));
    EXPECT_EQ(b.Top(Ctl::Label9, 3), 392 + 96 + 100.0 / 15);
    EXPECT_TRUE(b.board.Window().PaintingOn);
}

TEST(DisplaySize, ShrinkingTheTwoPlayerBoardScalesItByFourFifths) {
    LaidOutBoard b(2, 3);
    // Positions scale by 0.8, such as 266 x 0.8 for the second hand card, while cards switch to 59
    // by 80 rather than 71 x 0.8.
    b.layout.ChangeDisplay(1);
    EXPECT_EQ(b.game.DisplaySize, 2);
    EXPECT_TRUE(b.Visible(Ctl::Label1));
    EXPECT_EQ(b.layout.State().CardW, 59);
    for (int slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(b.Width(Ctl::Picture7, slot), 59);
        EXPECT_EQ(b.Height(Ctl::Picture1, slot), 80);
    }
    EXPECT_EQ(b.Width(Ctl::Stack, 50), 59);
    EXPECT_EQ(b.Width(Ctl::ImgHold), 59);
    // The hold image switches to the small card back as well.
    EXPECT_EQ(b.board.Get(Ctl::ImgHold).Picture, "back:small");
    const std::vector<double> hand{266 * 0.8, 346 * 0.8, 426 * 0.8, 506 * 0.8, 586 * 0.8};
    for (int k = 2; k <= 6; ++k) EXPECT_DOUBLE_EQ(b.Left(Ctl::Picture7, k), hand[k - 2]);
    EXPECT_DOUBLE_EQ(b.Left(Ctl::PicCenter, 3), 293 * 0.8);
    EXPECT_DOUBLE_EQ(b.board.Get(Ctl::Label9, 1).FontSize, 8.0) << "message fonts shrink too";
    EXPECT_DOUBLE_EQ(b.board.Get(Ctl::Label9, 2).FontSize, 0.8 * b.layout.State().LabelFontSize)
        << "the comment line shrinks with the other message lines";
}

// Expected drop-zone span and half-span on the shrunk board for a player count.
struct DropSpanCase {
    int players;
    int shrunkSpan, shrunkHalf;
};

class DropSpanTest : public ::testing::TestWithParam<DropSpanCase> {};

// The drop zone follows the two-player board through its size steps and comes back to the
// large board's 82 / 41 after every enlarge.
TEST_P(DropSpanTest, DropZoneFollowsTheSizeSteps) {
    LaidOutBoard b(GetParam().players);
    const LayoutState& st = b.layout.State();
    // Two cycles show that the second shrink gives the same zone as the first and that enlarging
    // leaves no trace.
    for (int cycle = 0; cycle < 2; ++cycle) {
        b.layout.ChangeDisplay(1);
        EXPECT_EQ(st.DropSpan, GetParam().shrunkSpan);
        EXPECT_EQ(st.DropSpanHalf, GetParam().shrunkHalf);
        b.layout.ChangeDisplay(1);
        EXPECT_EQ(st.DropSpan, 82);
        EXPECT_EQ(st.DropSpanHalf, 41);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, DropSpanTest,
                         ::testing::Values(DropSpanCase{2, 66, 33}, DropSpanCase{3, 82, 41},
                                           DropSpanCase{4, 82, 41}));

// The defaulted == compares every field exactly, so any difference in a stored value fails.
struct Geometry {
    bool loaded;
    double left, top, width, height, fontSize;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

// Only loaded controls get a key, made of family name and index, so a control loaded or unloaded
// by the round trip changes the map's size. The window and the board size are added under their
// own names.
std::map<std::string, Geometry> Snapshot(const BoardModel& board) {
    std::map<std::string, Geometry> out;
    for (const ControlFamily& f : BoardFamilies)
        for (int i = 0; i < f.Capacity; ++i) {
            const Control& c = board.Get(f.Family, i);
            if (c.Loaded)
                out[std::string(ControlName(f.Family)) + "(" + std::to_string(i) + ")"] =
                    Geometry{true, c.Left, c.Top, c.Width, c.Height, c.FontSize};
        }
    const BoardWindow& w = board.Window();
    out["window"] = Geometry{true, w.Left, w.Top, w.Width, w.Height, w.FontSize};
    // Board width and height go in the size fields of a Geometry with zero position and zero font.
    out["board size"] = Geometry{true, 0, 0, double(w.BoardWidth), double(w.BoardHeight), 0};
    return out;
}

class RoundTripTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(RoundTripTest, ShrinkThenEnlargeGivesBackTheSameBoard) {
    LaidOutBoard b(GetParam().players, GetParam().centers);
    b.layout.ChangeDisplay(5); // the window fitted to the board, as start-up leaves it
    const auto before = Snapshot(b.board);
    b.layout.ChangeDisplay(1);
    ASSERT_EQ(b.game.DisplaySize, 2);
    // The shrink must change something, or equality after enlarging would prove nothing.
    ASSERT_NE(Snapshot(b.board), before);
    b.layout.ChangeDisplay(1);
    EXPECT_EQ(b.game.DisplaySize, 0);
    EXPECT_EQ(b.layout.State().CardW, 71);
    EXPECT_EQ(b.layout.State().DisplayMenu.SizeCaption, "Make Display Smaller");
    EXPECT_TRUE(b.layout.State().DisplayMenu.RowsEnabled);
    const auto after = Snapshot(b.board);
    // Each control present before must be back with the same geometry; the size check afterwards
    // catches controls that appear only after.
    for (const auto& [name, geometry] : before) {
        const auto found = after.find(name);
        ASSERT_NE(found, after.end()) << name;
        // The message shows positions in pixels for reading; the comparison itself is on the
        // stored values.
        EXPECT_EQ(found->second, geometry)
            << name << " left " << ToPixels(found->second.left) << " vs " << ToPixels(geometry.left)
            << ", top " << ToPixels(found->second.top) << " vs " << ToPixels(geometry.top);
    }
    EXPECT_EQ(after.size(), before.size());
}

INSTANTIATE_TEST_SUITE_P(Boards, RoundTripTest,
                         ::testing::Values(RowsCase{2, 3}, RowsCase{2, 4}, RowsCase{3, 4}, RowsCase{4, 4}));

TEST(DisplaySize, EnlargingOnASmallScreenKeepsTheRowsCommandOff) {
    LaidOutBoard b(2, 3, 9600);
    b.layout.ChangeDisplay(1);
    // The window is moved while small. Enlarging puts it back at 0, 0 and keeps the rows command
    // off.
    b.board.EditWindow().Left = 300;
    b.layout.ChangeDisplay(1);
    EXPECT_FALSE(b.layout.State().DisplayMenu.RowsEnabled);
    EXPECT_EQ(b.board.Window().Left, 0);
    EXPECT_EQ(b.board.Window().Top, 0);
}

// Small cards beside the opponents: the human's side pile rises by a third of a card, the hand
// cards touch and the hold piles stand 3 pixels apart; the second center column closes up.
TEST(SmallMultiPlayerBoard, HumanRowTurnsCompact) {
    for (const int players : {3, 4}) {
        LaidOutBoard b(players);
        b.layout.ChangeDisplay(1);
        // The side pile keeps Left 344.25 but rises by 80 / 3. Hand cards are 59 apart, touching
        // at width 59, and hold piles 62 = 59 + 3 apart. Center columns are 66 apart and rows 86
        // apart, and the highest frame stays 3 left of the side pile.
        EXPECT_EQ(b.Left(Ctl::Picture7, 1), 344.25);
        EXPECT_DOUBLE_EQ(b.Top(Ctl::Picture7, 1), 392 - 80.0 / 3);
        EXPECT_THAT(b.Lefts(Ctl::Picture7, 2, 6), ElementsAre(439, 498, 557, 616, 675));
        for (int k = 2; k <= 6; ++k) EXPECT_DOUBLE_EQ(b.Top(Ctl::Picture7, k), 392 - 80.0 / 3);
        EXPECT_THAT(b.Lefts(Ctl::Picture7, 7, 10), ElementsAre(433, 495, 557, 619));
        EXPECT_EQ(b.Width(Ctl::Picture7, 7), 59);
        EXPECT_EQ(b.Width(Ctl::Label3, 0), 262);
        EXPECT_EQ(b.Height(Ctl::Label3, 0), 93);
        EXPECT_THAT(b.Lefts(Ctl::PicCenter, 1, 4), ElementsAre(126, 192, 126, 192));
        EXPECT_THAT(b.Tops(Ctl::PicCenter, 1, 4), ElementsAre(213, 213, 299, 299));
        EXPECT_EQ(b.Width(Ctl::PicCenter, 4), 59);
        EXPECT_EQ(b.Left(Ctl::Stack, 25), 341.25);
    }
}

struct SmallPanel {
    int players;
    Ctl pictures;
    std::vector<double> hand;
};

class SmallPanelTest : public ::testing::TestWithParam<SmallPanel> {};

// Laid out again with small human cards (as a change of preferences does), the human's row
// keeps its anchors and the opponents' hands fan in 15-pixel steps.
TEST_P(SmallPanelTest, OpponentHandsFanByAQuarterOfASmallCard) {
    const SmallPanel& p = GetParam();
    // The board is built with three players and shrunk, then NumPlayers is set and LayoutMulti is
    // run again for the case's count. Even the four-player case therefore starts from a small
    // three-player board.
    LaidOutBoard b(3);
    b.layout.ChangeDisplay(1);
    b.game.NumPlayers = static_cast<int16_t>(p.players);
    b.layout.LayoutMulti(p.players);
    // Here the side pile lands at 359.25, not at the compact 344.25 that the shrink itself gives.
    EXPECT_EQ(b.Left(Ctl::Picture7, 1), 359.25);
    EXPECT_THAT(b.Lefts(p.pictures, 2, 6), ElementsAreArray(p.hand));
    // The hold row sits a small card's 80 pixels below 8.
    EXPECT_EQ(b.Top(p.pictures, 7), 8 + 80);
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, SmallPanelTest,
                         ::testing::Values(SmallPanel{3, Ctl::Picture1, {305, 320, 335, 350, 365}},
                                           SmallPanel{3, Ctl::Picture2, {635, 650, 665, 680, 695}},
                                           SmallPanel{4, Ctl::Picture1, {117, 132, 147, 162, 177}},
                                           SmallPanel{4, Ctl::Picture2, {381, 396, 411, 426, 441}},
                                           SmallPanel{4, Ctl::Picture3, {645, 660, 675, 690, 705}}));

TEST(SmallDisplay, ANewLayoutKeepsTheDisplaySmall) {
    LaidOutBoard b(2, 3);
    b.layout.ChangeDisplay(1);
    // Relayout to four centers stays small: the large four-center numbers 333 and 255 appear times
    // 0.8.
    b.Relayout(2, 4);
    EXPECT_EQ(b.game.DisplaySize, 2);
    EXPECT_EQ(b.layout.State().DisplayMenu.SizeCaption, "Make Display Larger");
    EXPECT_EQ(b.Width(Ctl::Picture7, 2), 59);
    EXPECT_DOUBLE_EQ(b.Left(Ctl::Picture7, 2), 333 * 0.8) << "the four-center board, shrunk";
    EXPECT_DOUBLE_EQ(b.Top(Ctl::PicCenter, 3), 255 * 0.8);

    // On four players the hand takes the compact small multi-player row.
    b.Relayout(4, 4);
    EXPECT_EQ(b.game.DisplaySize, 2);
    EXPECT_THAT(b.Lefts(Ctl::Picture7, 2, 6), ElementsAre(439, 498, 557, 616, 675));
    EXPECT_EQ(b.Width(Ctl::Picture3, 2), 59);
}

TEST(RaisedRows, ANewLayoutKeepsTheRowsUp) {
    for (const RowsCase to : {RowsCase{2, 3}, RowsCase{2, 4}, RowsCase{4, 4}}) {
        // The trace shows players and centers as one number, for example 23 for two players and
        // three centers.
        SCOPED_TRACE(to.players * 10 + to.centers);
        LaidOutBoard b(2, 3);
        // The rows are raised on the two-player, three-center board before each relayout.
        b.layout.ChangeDisplay(0);
        b.Relayout(to.players, to.centers);
        EXPECT_EQ(b.game.DisplaySize, 1);
        EXPECT_EQ(b.layout.State().DisplayMenu.RowsCaption, "Move Cards Down");
        EXPECT_THAT(b.Tops(Ctl::Picture7, 1, 6), ElementsAre(352, 352, 352, 352, 352, 352));
        EXPECT_THAT(b.Tops(Ctl::Picture7, 7, 10), ElementsAre(230, 230, 230, 230));
    }
}

} // namespace
} // namespace zarle::test
