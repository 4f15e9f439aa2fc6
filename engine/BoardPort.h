#pragma once
// What the engine asks of the board window and its rendering: control properties by name,
// cards drawn into pile pictures, card flights and a few whole-board operations.

#include "engine/BoardControls.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zarle {

// Colours are passed as the game stores them, &HBBGGRR.
// ShowCard modes: 1..5 also play card effect 1..5 (PlayCardSound's effects); 0 draws silently.
inline constexpr int CardSilent = 0;
inline constexpr int CardSoundFlip = 1;      // a card turned up or dealt
inline constexpr int CardSoundPlay = 2;      // a card played onto a pile
inline constexpr int CardSoundFirstDeal = 3; // the first cards of a game dealt
inline constexpr int CardSoundDiscard = 4;   // a card dropped on a hold pile
inline constexpr int ShowEmptyPile = 88; // with card 0: the empty-pile picture

// The status bar's panels: the human's last run, Undo, and the opponent's name, last run, plays by
// source and wild cards.
inline constexpr int HumanRunPanel = 2;
inline constexpr int UndoPanel = 3;
inline constexpr int OpponentNamePanel = 5;
inline constexpr int OpponentRunPanel = 6;
inline constexpr int OpponentPlaysPanel = 7;
inline constexpr int OpponentWildPanel = 8;

// The back colour of a card picture under the styles that show one.
inline constexpr uint32_t CardBackWhite = 0xFFFFFF;

class BoardPort {
  public:
    virtual ~BoardPort() = default;

    // Properties of the named controls.
    virtual void SetCaption(ControlId control, std::string_view text) = 0;
    // What the control reads now, whoever wrote it.
    virtual std::string CaptionOf(ControlId control) const = 0;
    virtual void SetVisible(ControlId control, bool visible) = 0;
    virtual void SetEnabled(ControlId control, bool enabled) = 0;
    virtual void SetBackColor(ControlId control, uint32_t color) = 0;
    virtual void SetToolTip(ControlId control, std::string_view text) = 0;
    virtual void SetBorderStyle(ControlId control, int style) = 0;
    virtual void SetFontSize(ControlId control, int points) = 0;
    virtual int FontSize(ControlId control) = 0;
    virtual void ClearPicture(ControlId control) = 0;
    virtual void Refresh(ControlId control) = 0;
    virtual void BringToFront(ControlId control) = 0;
    virtual void MoveTo(ControlId control, int left, int top) = 0;
    // Status bar panels 1..8 (the ...Panel numbers below).
    virtual void SetPanelText(int panel, std::string_view text) = 0;
    // What the game last wrote into a panel.
    virtual std::string PanelText(int panel) const = 0;
    virtual void SetPanelToolTip(int panel, std::string_view text) = 0;

    // Cards: a face (card > 0), a back (card 0) or the empty pile (card 0, mode 88).
    virtual void ShowCard(Pics pics, int index, int card, int mode) = 0;
    virtual void AnimateCard(Pics srcPics, int srcIndex, Pics dstPics, int dstIndex) = 0;
    // The flight of one dealt card from the stock to a slot, drawn there with the given mode.
    // The engine has already moved the card in the game state.
    virtual void DealCardFlight(Pics pics, int slot, int card, int mode) = 0;

    // Whole-board operations.
    virtual void Redraw() = 0;
    virtual void RefreshBoard() = 0;
    virtual void WildUpdate() = 0;
    virtual void EnablePic(Pics pics, bool enable, int first, int last) = 0;
    virtual void LayoutValues() = 0;
    virtual void LayoutPlayer() = 0;
    virtual void GetImgHoldpic() = 0;
    virtual void ScaleAvatar(std::string_view fileName) = 0;
    virtual void ShowFrames(bool visible) = 0;
    virtual void DebugShowDeck() = 0;
    virtual void CounterUpdate() = 0;
    virtual bool IsFormLoaded(std::string_view formName) = 0;
    virtual void UnloadForm(std::string_view formName) = 0;
    virtual void UnloadBoard() = 0;
    // End-of-game animations: the winning personality's frames, and the card-back flow.
    virtual void Flash(int winner) = 0;
    virtual void AnimateCardsFlow(int variant) = 0;
};

} // namespace zarle
