// Repainting the whole board from the game state, the human's side-pile backing picture, the
// count labels over the hold piles, and the compact human row of the small multi-player board.

#include "rendering/layout/BoardLayout.h"
#include "rendering/model/VbRound.h"
#include "base/text/VbText.h"
#include "rendering/layout/LayoutMeasures.h"

#include <algorithm>

namespace zarle {

namespace {

constexpr int32_t SmallStockScreenTwips = 12001;
constexpr const char* LargeBack = "back:large";
constexpr const char* SmallBack = "back:small";

} // namespace

// Repaints from the state in gs_ and profile_: pile borders for the seats in play, each center's
// top card, the stock, the frame fill colors, the side-pile picture and the window mat. It writes
// only through m_ and host_ and moves nothing.
void BoardLayout::Redraw() {
    host_.RefreshPileBorders(Pics::Picture7);
    host_.RefreshPileBorders(Pics::Picture1);
    // With 2 players only Picture7 and Picture1 are refreshed; Picture2 joins from 3 players and
    // Picture3 only at exactly 4.
    if (gs_.NumPlayers > 2) host_.RefreshPileBorders(Pics::Picture2);
    if (gs_.NumPlayers == 4) host_.RefreshPileBorders(Pics::Picture3);

    // Index 0 of PicCenter is the stock and is handled below. Clamping to MaxCenters keeps c
    // inside the per-center arrays even when NumCenters is larger.
    for (int c = 1; c <= std::min<int>(gs_.NumCenters, MaxCenters); ++c) {
        // Card slots are 1-based, so the top card is at index count; e.g. 3 cards gives
        // CenterCards[c][3]. The clamp to CenterFull keeps that index in range.
        const int count = std::min<int>(gs_.CenterCount[c], CenterFull);
        if (count > 0) {
            const CardRec top = gs_.CenterCards[c][count];
            host_.ShowCard(Pics::PicCenter, c, top.Id, 0);
            // A wild on top shows the value it stands for.
            const bool wild = top.Value == WildValue;
            Control& label = m_.Edit(Ctl::LblWild, c);
            label.Visible = wild;
            if (wild) label.Caption = CStr(count);
            m_.Edit(Ctl::PicCenter, c).ToolTip = wild ? Str(count) : "";
        } else {
            // An empty center shows BackPicA and hides its wild label, so no label is left over
            // from a card that has gone.
            m_.Edit(Ctl::PicCenter, c).Picture = st_.BackPicA;
            Show(Ctl::LblWild, c, false);
        }
    }

    Control& stock = m_.Edit(Ctl::PicCenter, 0);
    stock.BorderStyle = 1;
    stock.BackColor = gs_.DeckColor;
    // The small back is used below the SmallStockScreenTwips threshold or when DisplaySize is 2 or
    // more. For example, 12000 twips gives the small back at any size, and 12001 twips with
    // DisplaySize 1 gives the large one.
    stock.Picture = gs_.ScreenTwips < SmallStockScreenTwips || gs_.DisplaySize >= 2 ? SmallBack : LargeBack;

    // Only loaded Stack frames are recolored, so indices that were never loaded are skipped.
    for (int k = 4 * FramesPerSeat; k >= 1; --k)
        if (m_.IsLoaded(Ctl::Stack, k)) m_.Edit(Ctl::Stack, k).FillColor = gs_.DeckColor;

    // With fewer than two side cards the backing picture is hidden; nothing in this method shows
    // it again.
    if (gs_.SideCount < 2) Show(Ctl::ImgHold, 0, false);
    m_.Edit(Ctl::ImgHold).BorderStyle = profile_.BackDesign != 0 ? 0 : 1;
    if (!gs_.GameStarted && profile_.BackDesign == 0) {
        m_.Edit(Ctl::Picture7, 1).BorderStyle = 1;
        m_.Edit(Ctl::Picture1, 1).BorderStyle = 1;
    }
    // This applies only when BackIdx is one past BackCount. The comparison avoids rewriting the
    // window when the mat color already matches.
    if (profile_.BackIdx == profile_.BackCount + 1 && m_.Window().BackColor != profile_.MatColor)
        m_.EditWindow().BackColor = profile_.MatColor;
}

// Switches to pixels before sizing, and SetCardSize must run first because every SizePx call below
// reads st_.CardW and st_.CardH. Normal cards then get the full layout; small cards get the
// compact row.
void BoardLayout::ReSizePlayerAndCenters(bool small) {
    SetScale(ScaleMode::Pixels);
    SetCardSize(small);
    for (int i = 1; i <= SlotCount; ++i) SizePx(Ctl::Picture7, i, st_.CardW, st_.CardH);
    SizeFrames(1, FramesPerSeat);
    for (int c = 1; c <= gs_.NumCenters; ++c) SizePx(Ctl::PicCenter, c, st_.CardW, st_.CardH);
    if (!small) {
        LayoutPlayer();
        // The hold frames are anchored at slot 7's top-left corner, rounded to whole pixels.
        LayOutHoldCardFrames(VbRound(TopPx(Ctl::Picture7, 7)), VbRound(LeftPx(Ctl::Picture7, 7)), 0);
        LayoutImgHold();
        LayoutCenters();
        return;
    }
    CompactPlayerRow();
}

// Small cards beside the opponents' panels: the side pile rises by a third of a card, the hand
// cards touch, and the hold piles stand 3 pixels apart.
void BoardLayout::CompactPlayerRow() {
    // For example, CardW 71 with slot 1 at left 177 gives 35.5 + 177 + 6 = 218.5 before rounding.
    const int base = VbRound(st_.CardW / 2.0 + LeftPx(Ctl::Picture7, 1) + 6);
    SetTopPx(Ctl::Picture7, 1, TopPx(Ctl::Picture7, 1) - st_.CardH / 3.0);
    // Slot 2 takes slot 1's raised top, and each later hand slot copies the top of the one before
    // it.
    SetTopPx(Ctl::Picture7, 2, TopPx(Ctl::Picture7, 1));
    int k = 0;
    // Slots 2..6 sit at base + CardW·k with k from 1 to 5, so they touch. Slot 7 keeps its place
    // and resets k. Slots 8 and up stand CardW + 3 pixels to the right of the previous slot.
    for (int j = 2; j <= SlotCount; ++j) {
        ++k;
        if (j <= 6) {
            MovePx(Ctl::Picture7, j, st_.CardW * k + base, TopPx(Ctl::Picture7, j - 1));
        } else if (j == 7) {
            k = 1;
        } else {
            SetLeftPx(Ctl::Picture7, j, LeftPx(Ctl::Picture7, j - 1) + st_.CardW + 3);
        }
        Show(Ctl::Picture7, j, true);
    }
    SizePx(Ctl::Label3, 0, 262, 93);
    // Order matters: LayoutImgHold reads the position of Stack(FramesPerSeat), so PlaceFrame must
    // run before it.
    PlaceFrame(FramesPerSeat, Ctl::Picture7);
    LayoutImgHold();
    ReSizelblHold();
    LayoutCenters();
}

void BoardLayout::ReSizelblHold() {
    SetScale(ScaleMode::Pixels);
    // The extra labels 2..2·HoldCountLabels are loaded once only; the flag stops a second Load on
    // later resizes. Label 1 already exists.
    if (!st_.HoldCountLabelsLoaded) {
        for (int i = 2; i <= 2 * HoldCountLabels; ++i) {
            m_.Load(Ctl::lblHoldCard, i);
            Show(Ctl::lblHoldCard, i, true);
        }
        st_.HoldCountLabelsLoaded = true;
    }
    // Slots 7..10 are the hold piles. Each pile gets two labels, k and k + HoldCountLabels, at the
    // same spot. For example, j = 7 gives labels 1 and 1 + HoldCountLabels, placed 1 pixel left
    // and 2 pixels up, and made 2 pixels wider and 3 pixels taller than a card.
    for (int j = 7; j <= 10; ++j) {
        const int k = j - 6;
        for (const int label : {k, k + HoldCountLabels}) {
            MovePx(Ctl::lblHoldCard, label, LeftPx(Ctl::Picture7, j) - 1, TopPx(Ctl::Picture7, j) - 2);
            SizePx(Ctl::lblHoldCard, label, st_.CardW + 2, st_.CardH + 3);
        }
    }
    // The highlight is 10 pixels larger than a card in each direction.
    SizePx(Ctl::lblHighlight, 0, st_.CardW + 10, st_.CardH + 10);
    host_.RefreshPileBorders(Pics::Picture7);
}

void BoardLayout::LayoutImgHold() {
    SetScale(ScaleMode::Pixels);
    // The backing picture is placed over the last frame of the human seat, so that frame must
    // already be placed.
    MovePx(Ctl::ImgHold, 0, LeftPx(Ctl::Stack, FramesPerSeat), TopPx(Ctl::Stack, FramesPerSeat));
    SizePx(Ctl::ImgHold, 0, st_.CardW, st_.CardH);
    GetImgHoldpic();
}

void BoardLayout::GetImgHoldpic() {
    // Unlike the stock, this choice looks only at DisplaySize: below 2 it uses the large back,
    // otherwise the small one.
    m_.Edit(Ctl::ImgHold).Picture = gs_.DisplaySize < 2 ? LargeBack : SmallBack;
}

} // namespace zarle
