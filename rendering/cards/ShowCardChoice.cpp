/*
 * Decides what a card pile shows for a card and a mode: a full or small face, a rank picture under
 * rank card styles, or a large or small back or empty picture, and whether a card sound plays.
 * ChooseFace and ChooseEmptyOrBack fill in the CardShown that ShowCardChoice returns. PictureKey
 * turns that choice into a text key naming the picture. ShowCardProblemText builds a multi-line
 * error report from an error number, a description, an object name and the pile and card numbers.
 */
#include "rendering/cards/ShowCardChoice.h"

#include "engine/Sounds.h"
#include "rendering/cards/CardSheet.h"
#include "base/text/VbText.h"

namespace zarle {

namespace {

constexpr int32_t NarrowScreenTwips = 9600;

// Display sizes below 2 count as large.
bool LargeDisplay(const CardLook& look) {
    return look.DisplaySize < 2;
}

// Whether a face is shown full size on this pile; otherwise it is drawn small.
bool FullSizeFace(Pics pics, int index, const CardLook& look) {
    // A large display still refuses full-size faces on a 9600-twip screen with large fonts. A file
    // picture is always roomy, and Picture8 never is.
    const bool largeFits = LargeDisplay(look) && !(look.ScreenTwips == NarrowScreenTwips && look.LargeFonts);
    const bool roomy = pics == Pics::FilePic || (pics != Pics::Picture8 && largeFits);
    // Picture1 counts as a large pile only for its first card (index 0), and only when PTurn is 1.
    const bool largePile = look.NumPlayers == 2 || pics == Pics::Picture7 || pics == Pics::PicCenter ||
                           pics == Pics::FilePic || (pics == Pics::Picture1 && look.PTurn == 1 && index == 0);
    return roomy && largePile;
}

void ChooseFace(CardShown& shown, Pics pics, int index, int card, const CardLook& look) {
    const bool full = FullSizeFace(pics, index, look);
    // Rank styles draw the card's rank on white with a single border instead of taking a face from
    // the sheet.
    if (IsRankStyle(EffectiveCardStyle(look.CardStyle))) {
        shown.picture = full ? CardPicture::RankPicture : CardPicture::SmallRankPicture;
        shown.rank = CardRank(card);
        shown.singleBorder = true;
        shown.backColor = BackFill::White;
        return;
    }
    shown.picture = full ? CardPicture::Face : CardPicture::SmallFace;
    shown.SheetCard = FoldCardId(card);
}

void ChooseEmptyOrBack(CardShown& shown, Pics pics, int mode, const CardLook& look) {
    if (mode == EmptyPileMode) {
        // The centers are large piles in every board: a small empty picture would leave a band of
        // the pile's colour around it.
        const bool largePile = pics == Pics::Picture7 || pics == Pics::PicCenter;
        const bool large = LargeDisplay(look) && (look.NumPlayers == 2 || largePile || look.PTurn == 1);
        shown.picture = large ? CardPicture::LargeEmpty : CardPicture::SmallEmpty;
        return;
    }
    const bool large = LargeDisplay(look) && (look.NumPlayers == 2 || pics == Pics::Picture7);
    shown.picture = large ? CardPicture::LargeBack : CardPicture::SmallBack;
    if (EffectiveBackDesign(look.BackDesign) == 0) {
        // The plain back is a pattern over the deck colour.
        shown.singleBorder = true;
        shown.backColor = BackFill::DeckColor;
    }
}

} // namespace

CardShown ShowCardChoice(Pics pics, int index, int card, int mode, const CardLook& look) {
    CardShown shown;
    // A negative card only marks the result bad and returns before any picture or sound is chosen.
    if (card < 0) {
        shown.badCard = true;
        return shown;
    }
    // Card 0 has no face, so the mode then picks an empty pile or a back.
    if (card != 0)
        ChooseFace(shown, pics, index, card, look);
    else
        ChooseEmptyOrBack(shown, pics, mode, look);
    // Only modes 1 to 5 carry a sound, and none plays when sounds are off. For example, mode 3
    // with sounds on sets cardSound to 3.
    if (mode >= 1 && mode <= 5 && look.SoundLevel != NoSounds) shown.cardSound = mode;
    return shown;
}

std::string PictureKey(const CardShown& shown) {
    switch (shown.picture) {
    case CardPicture::None: return "";
    case CardPicture::Face: return "face:" + CStr(shown.SheetCard);
    case CardPicture::SmallFace: return "smallface:" + CStr(shown.SheetCard);
    case CardPicture::RankPicture: return "rank:" + CStr(shown.rank);
    case CardPicture::SmallRankPicture: return "smallrank:" + CStr(shown.rank);
    case CardPicture::LargeBack: return "back:large";
    case CardPicture::SmallBack: return "back:small";
    case CardPicture::LargeEmpty: return "empty:large";
    case CardPicture::SmallEmpty: return "empty:small";
    }
    // Reached only by a picture value outside the listed cases.
    return "";
}

std::string ShowCardProblemText(int errorNumber, std::string_view description, std::string_view objectName,
                                int index, int card, int sheetCard) {
    // The lines are joined with CRLF, and the last line has none.
    std::string text = "Houston, we have a problem:";
    text += CRLF;
    text += "Error " + Str(errorNumber);
    text += CRLF;
    text += ": ";
    text += description;
    text += CRLF;
    text += "Object is: ";
    text += objectName;
    text += CRLF;
    text += "ToPicNum: " + Str(index) + "  FromPicNum: " + Str(card) + "  adjusted (From): " + Str(sheetCard);
    return text;
}

} // namespace zarle
