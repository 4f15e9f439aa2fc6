/*
 * Implements every board, sound, wait, message-box, turn-window and timer port the engine calls,
 * with bodies that do nothing or return fixed values, so a match runner can drive the engine with
 * no window at all. The only behaviour kept is YesBox's choice of answer and WatchingWindow's
 * hook, which the runner sets to learn when a computer seat's turn begins. NullTimer's clock
 * stands at zero and its one-shot callback is dropped, so no timed callback ever runs.
 */
#pragma once
// Ports that draw nothing, play nothing and never wait, so that whole games run at full speed.
// Message boxes answer Yes (a stalemate is reshuffled) and random numbers come from one seeded
// generator.

#include "engine/BoardPort.h"
#include "engine/IdleServices.h"
#include "opponents/OpponentsPorts.h"
#include "engine/SeededRandom.h"
#include "engine/ServicePorts.h"

#include <cstdint>
#include <functional>

namespace zarle::selfplay {

class NullBoard : public BoardPort {
  public:
    void SetCaption(ControlId, std::string_view) override {}
    // Captions are not stored, so reading one back gives an empty string even right after
    // SetCaption.
    std::string CaptionOf(ControlId) const override { return {}; }
    void SetVisible(ControlId, bool) override {}
    void SetEnabled(ControlId, bool) override {}
    void SetBackColor(ControlId, uint32_t) override {}
    void SetToolTip(ControlId, std::string_view) override {}
    void SetBorderStyle(ControlId, int) override {}
    void SetFontSize(ControlId, int) override {}
    // A fixed 10 points whatever size was set, since SetFontSize keeps nothing.
    int FontSize(ControlId) override { return 10; }
    void ClearPicture(ControlId) override {}
    void Refresh(ControlId) override {}
    void BringToFront(ControlId) override {}
    void MoveTo(ControlId, int, int) override {}
    void SetPanelText(int, std::string_view) override {}
    // Panel text is not kept either; every panel reads back empty.
    std::string PanelText(int) const override { return {}; }
    void SetPanelToolTip(int, std::string_view) override {}
    void ShowCard(Pics, int, int, int) override {}
    void AnimateCard(Pics, int, Pics, int) override {}
    void DealCardFlight(Pics, int, int, int) override {}
    void Redraw() override {}
    void RefreshBoard() override {}
    void WildUpdate() override {}
    void EnablePic(Pics, bool, int, int) override {}
    void LayoutValues() override {}
    void LayoutPlayer() override {}
    void GetImgHoldpic() override {}
    void ScaleAvatar(std::string_view) override {}
    void ShowFrames(bool) override {}
    void DebugShowDeck() override {}
    void CounterUpdate() override {}
    // No side window ever counts as loaded, whatever the form name.
    bool IsFormLoaded(std::string_view) override { return false; }
    void UnloadForm(std::string_view) override {}
    void UnloadBoard() override {}
    void Flash(int) override {}
    void AnimateCardsFlow(int) override {}
};

class NullSound : public SoundPort {
  public:
    void PlayResource(int, SoundPlay) override {}
    void PlayFile(std::string_view, SoundPlay) override {}
    void PlayCardSound(int) override {}
};

class NullWaiter : public WaitPort {
  public:
    // Returns at once, so no time passes in a wait and no events are pumped.
    void Wait(float) override {}
    void DoEvents() override {}
};

class YesBox : public MessageBoxPort {
  public:
    int MsgBox(std::string_view, int style, std::string_view) override {
        // The low four bits of style pick the button set: only a Yes/No box gets Yes, and every
        // other style gets Ok.
        return (style & 0xF) == MbYesNo ? AnswerYes : AnswerOk;
    }
};

// Tells the match runner when a computer seat's turn starts.
class WatchingWindow : public TurnWindowPort {
  public:
    // Left empty, the status-bar call below does nothing.
    std::function<void()> OnSeatTurn;
    // The status-bar update of a seat's counts stands in as the turn signal; the seat record
    // itself is not looked at.
    void StatusBar_PlayerCounts(const SeatRecord&) override {
        if (OnSeatTurn) OnSeatTurn();
    }
    void MenuGame(int) override {}
    void Beep() override {}
    void SetPictureSize(ControlId, int, int) override {}
};

class NullTimer : public TimerPort {
  public:
    // Time never advances here.
    double Now() override { return 0; }
    // The callback is discarded, so it never runs.
    void StartOneShot(double, std::function<void()>) override {}
    void StopOneShot() override {}
};

} // namespace zarle::selfplay
