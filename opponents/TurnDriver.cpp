// The opponents' turn loop, one computer seat's whole turn, and the end of a seat's turn.

#include "opponents/ComputerPlayer.h"

#include "base/text/VbText.h"
#include "engine/HoldPiles.h"
#include "engine/Rules.h"
#include "engine/SeatPictures.h"
#include "engine/UndoLog.h"

#include <algorithm>
#include <utility>

namespace zarle {

namespace {

// Picture1 is shrunk to the small size whenever three or more seats play. On the player's turn it
// is grown back to the large size when DisplaySize is below 2.
constexpr int SmallCardWidth = 59, SmallCardHeight = 80;
constexpr int LargeCardWidth = 71, LargeCardHeight = 96;
// A discard looks for another pile below this depth when the chosen one is full.
constexpr int RoomyPileDepth = 29;

} // namespace

// The ports struct holds references, so the board, sound, timer and other services it names must
// outlive this player.
ComputerPlayer::ComputerPlayer(GameState& state, Engine& engine, OpponentsPorts ports)
    : s_(state), engine_(engine), p_(ports) {}

// The picture set of the seat now on turn. Discard takes it before Move_End_Turn changes PTurn, so
// the discard animates at the seat that made it.
Pics ComputerPlayer::MovingPics() const {
    return SeatPics(s_.PTurn);
}

// Runs the computer seats' turns one after another until the turn reaches seat 1, a stop comes or
// a new game is queued. A network game instead hands the turns to the remote seats and returns.
// Afterwards the turn goes to the player, and any Game menu entry queued meanwhile is run, with
// New taking precedence.
void ComputerPlayer::ComputerTurn() {
    // The human has acted: a wait for him from an earlier turn is over.
    p_.Timer.StopOneShot();
    if (s_.StopWait) {
        s_.GameBusy = false;
        return;
    }
    // GameBusy is set only in local play, because the network branch returns while remote moves
    // are still to arrive.
    s_.GameBusy = s_.NetMode == 0;
    if (s_.NumPlayers > 2) p_.Window.SetPictureSize({Ctl::Picture1, 0}, SmallCardWidth, SmallCardHeight);
    if (s_.NetMode != 0) {
        // The seats played by people elsewhere take their turns as their moves arrive, and hand the
        // turn on to the player in the end.
        if (p_.Remote) p_.Remote->PlayRemoteTurns();
        return;
    }

    // Seats 2..NumPlayers are computer seats. With 3 players and PTurn 2, seat 2 plays and
    // Move_End_Turn advances TurnPos. Seat 3 then plays, unless the order brings the turn to seat
    // 1 first.
    while (s_.PTurn >= 2 && s_.PTurn <= s_.NumPlayers && !s_.StopWait && !s_.NewGameQueued) {
        const int seat = s_.PTurn;
        SeatTurnBegins();
        if (s_.NumPlayers > 2) p_.Board.SetCaption({Ctl::lblLevel, 0}, s_.LevelNames[s_.Level]);
        Computer();
        // Every turn hands the move on or ends the game; a seat that still holds it would only
        // be asked again and again.
        if (s_.PTurn == seat) break;
    }
    s_.GameBusy = false;
    TurnComesToPlayer();
    // A queued new game overrides any other queued entry: both are cleared, PTurn is set to 0, and
    // Game entry 0 (New) runs.
    if (s_.NewGameQueued) {
        s_.NewGameQueued = false;
        s_.GameEntryAfterTurn = 0;
        s_.PTurn = 0;
        p_.Window.MenuGame(0);
    } else if (s_.GameEntryAfterTurn != 0 && !s_.StopWait) {
        p_.Window.MenuGame(std::exchange(s_.GameEntryAfterTurn, int16_t{0}));
    }
}

// The seat's record is swapped into the working fields first, so the status bar and the caption
// built from WorkName show this seat.
void ComputerPlayer::SeatTurnBegins() {
    SeatRecord& rec = s_.Seat(s_.PTurn);
    SwapOpponentData(rec, false);
    p_.Window.StatusBar_PlayerCounts(rec);
    Say(StatusLine, s_.WorkName + "'s turn");
    engine_.TurnBegins();
}

// Acts only when the turn truly reached seat 1 with no stop and no queued game. It starts the
// player's turn, restores the large card picture, marks that the human is awaited and, in local
// play, arms the impatience timer.
void ComputerPlayer::TurnComesToPlayer() {
    if (s_.PTurn == 1 && !s_.NewGameQueued && !s_.StopWait) {
        engine_.TurnBegins();
        if (s_.DisplaySize < 2) {
            // The spare card may still lie at a seat's small side pile; grown, it would stick out.
            p_.Board.SetVisible({Ctl::Picture1, 0}, false);
            p_.Window.SetPictureSize({Ctl::Picture1, 0}, LargeCardWidth, LargeCardHeight);
        }
        s_.AwaitHuman = true;
        // The avatar picture is cleared when there is no avatar file and NetMode is 3 or more.
        // When there is a file, it is shown again in network play or with three or more seats.
        if (s_.AvatarFile.empty() && s_.NetMode >= 3) {
            p_.Board.ClearPicture({Ctl::ImgAvatar, 0});
        } else if (!s_.AvatarFile.empty() && (s_.NetMode != 0 || s_.NumPlayers >= 3)) {
            p_.Board.ScaleAvatar(s_.AvatarFile);
        }
        if (s_.NetMode == 0) ImPatient();
    }
}

// One computer seat's turn. The hand is dealt anew when OppTurnSign is 0 and the missed-move
// remark is made. Passes then repeat until one ends the turn or asks for the discard.
void ComputerPlayer::Computer() {
    if (s_.PTurn == 1) return;
    if (s_.OppTurnSign == 0) {
        engine_.Deal_Players(MovingPics(), s_.WorkSlots);
        // A StaleState of 1 after the deal ends the turn at once, while 2 is only reset to 0.
        if (s_.StaleState == 1) return;
        if (s_.StaleState == 2) s_.StaleState = 0;
    }
    // Counts the filled hand slots 2..6; slots holding 5, 0, 9, 0 and 3 give a HandCount of 3.
    s_.HandCount = static_cast<int16_t>(std::count_if(s_.WorkSlots.begin() + 2, s_.WorkSlots.begin() + 7,
                                                      [](CardRec c) { return c.Value != 0; }));
    if (s_.OwnTurnSign == 0) MissedMoveRemark();
    // The last seat clears OppTurnSign, so the next computer turn deals again.
    if (s_.PTurn == s_.NumPlayers) s_.OppTurnSign = 0;
    Pause(s_.MoveDelay);
    plan_.PlanKind = 0;
    plan_.BlockTries = 0;
    plan_.BlockCenter = 0;

    for (;;) {
        const Pass next = PlayPass();
        if (next == Pass::TurnOver) return;
        if (next == Pass::Discard) break;
    }
    Discard();
}

void ComputerPlayer::MissedMoveRemark() {
    const int human = s_.PlayerCards[1].Value;
    const int own = s_.WorkSlots[1].Value;
    for (int c = 1; c <= s_.NumCenters; ++c) {
        const int v = s_.CenterCount[c] + 1;
        if (v == human && s_.MissedMove) {
            const bool holds = std::any_of(s_.WorkSlots.begin() + 2, s_.WorkSlots.end(),
                                           [v](CardRec card) { return card.Value == v; });
            if (!holds) continue;
            if (CommentsOn()) SayComment(21);
            s_.MissedMove = PlayerMissedMove(s_);
            if (s_.SoundLevel == AllSounds) p_.Sound.PlayResource(SoundId::Remark, SoundPlay::Async);
            if (CommentsOn()) Pause(0.75f);
            return;
        }
        if (v != own) continue;
        bool shared = false;
        for (int d = 1; d <= s_.NumCenters; ++d)
            shared = shared || (d != c && s_.CenterCount[d] == s_.CenterCount[c]);
        if (shared) continue;
        if (CommentsOn()) SayComment(22);
        p_.Waiter.DoEvents();
        PlayPersonality(12, SoundPlay::ToEnd);
        return;
    }
}

// One pass, in this order: the side card, then a plan from the best center, then the pre-drop
// check with its forced card or rebuilt plan, then the drop and the forced discard. After each
// stage the pass returns TurnOver once the seat lost the turn and Again once cards moved. Discard
// is returned only when nothing moved.
ComputerPlayer::Pass ComputerPlayer::PlayPass() {
    const int seat = s_.PTurn;
    const long before = cardsPlayed_;
    auto turnOver = [&] { return s_.PTurn != seat || s_.StaleState == 1 || s_.StopWait; };
    // A plan that moved no card would only be found again: the turn goes on to its next step.
    auto playedAgain = [&] { return plan_.PlanReady != 0 && cardsPlayed_ != before; };

    plan_.PlanReady = 0;
    Ck_Player(s_);
    const int side = s_.WorkSlots[1].Value;
    plan_.BestCenter = CenterBestToPlay(s_, side, true);
    plan_.SidePlay = SidePlayNow;
    plan_.SideBlocked = false;
    plan_.SideRetry = false;
    TrySideCard();
    if (turnOver()) return Pass::TurnOver;
    // SideRetry is turned into the restart value, so either flag starts a fresh pass.
    if (plan_.SideRetry) plan_.SidePlay = SideStartAgain;
    if (plan_.SidePlay == SideStartAgain) return Pass::Again;
    if (plan_.SidePlay != SideNotNow && PlaySideCard()) return turnOver() ? Pass::TurnOver : Pass::Again;

    // With no side cards left no plan is built, and the seat goes straight to its discard.
    if (s_.WorkSideCount == 0) return Pass::Discard;
    s_.CenterIdx = plan_.BestCenter = CenterBestToPlay(s_, side, true);
    plan_.FirstWildSlot = 2;
    plan_.PlanMode = PlanBuild;
    plan_.PlanStartCenter = s_.CenterIdx;
    Move_Comp();
    if (plan_.PlanReady == 1) Comp_Play();
    plan_.PlanKind = 0;
    if (turnOver()) return Pass::TurnOver;
    if (playedAgain()) return Pass::Again;

    Comp_BeforeDrop();
    if (turnOver()) return Pass::TurnOver;
    // The forced card is played for a forced Ace only when its plan is ready, and for a forced Two
    // regardless. Otherwise, unless the drop was already checked, a plan is built again from
    // PlanCenter.
    if ((plan_.PlanReady == 1 && plan_.PlanKind == PlanForcedAce) || plan_.PlanKind == PlanForcedTwo) {
        PlayForcedCard();
    } else if (plan_.DropChecked == 0) {
        s_.CenterIdx = s_.PlanCenter;
        plan_.PlanMode = PlanBuild;
        Move_Comp();
        if (plan_.PlanReady == 1) Comp_Play();
        plan_.BlockTries = 0;
        plan_.BlockCenter = 0;
        plan_.PlanKind = 0;
    }
    if (turnOver()) return Pass::TurnOver;
    if (playedAgain()) return Pass::Again;

    Comp_Drop();
    ForcedDiscard();
    if (turnOver()) return Pass::TurnOver;
    return playedAgain() ? Pass::Again : Pass::Discard;
}

// Decides whether and where the side card goes. A plain card takes the first center it fits, and
// SideNotNow is set when none fits. A wild goes through Move_Wild unless NoWildAce is set. In that
// case a seat below level 2 plays it on the blocking center at once, and otherwise some center
// must already be started.
void ComputerPlayer::TrySideCard() {
    const int side = s_.WorkSlots[1].Value;
    if (side != WildValue) {
        plan_.SidePlay = SideNotNow;
        for (int c = 1; c <= s_.NumCenters; ++c) {
            if (FitsCenter(s_, side, c)) {
                s_.CenterIdx = static_cast<int16_t>(c);
                plan_.SidePlay = SidePlayNow;
                return;
            }
        }
        return;
    }
    plan_.SideBlocked = true;
    FindWildBlockCenter();
    if (!s_.NoWildAce) {
        Move_Wild();
        return;
    }
    const int block = plan_.WildBlockCenter;
    if (block != 0 && s_.CenterCount[block] != 0) {
        plan_.SidePlay = SideWildBlock;
        if (s_.Level < 2) {
            plan_.SidePlay = SidePlayNow;
            s_.CenterIdx = static_cast<int16_t>(block);
            return;
        }
    }
    bool anyFilled = false;
    for (int c = 1; c <= s_.NumCenters; ++c) anyFilled = anyFilled || s_.CenterCount[c] != 0;
    if (anyFilled)
        Move_Wild();
    else
        plan_.SidePlay = SideNotNow; // a wild may not start a center
}

// Chooses the first center whose next value is the human's side card, so a wild there takes that
// play from the human; a human side card of 5 and a center at 4 is such a case. With NoWildAce
// set, a human side card of 1 is never blocked.
void ComputerPlayer::FindWildBlockCenter() {
    plan_.WildBlockCenter = 0;
    const int human = s_.PlayerCards[1].Value;
    if (human == 1 && s_.NoWildAce) return;
    for (int c = 1; c <= s_.NumCenters; ++c) {
        const int count = s_.CenterCount[c];
        if (count + 1 != human) continue;
        // The wild there would hand the next seat its side card.
        if (s_.NumPlayers >= 3 && s_.PTurn == 2 && count + 2 == s_.SeatRec2.Slots[1].Value) continue;
        if (s_.NumPlayers == 4 && s_.PTurn == 3 && count + 2 == s_.SeatRec3.Slots[1].Value) continue;
        plan_.WildBlockCenter = static_cast<int16_t>(c);
        return;
    }
}

// Plays the side card on CenterIdx. The best center is used instead when CenterIdx is out of range
// or when a wild would start a center. When the card does not fit, it returns false with
// SideNotNow and nothing moves.
bool ComputerPlayer::PlaySideCard() {
    const int side = s_.WorkSlots[1].Value;
    s_.MoveCard = s_.WorkSlots[1];
    plan_.BestCenter = CenterBestToPlay(s_, side, true);
    if (s_.CenterIdx < 1 || s_.CenterIdx > s_.NumCenters) s_.CenterIdx = plan_.BestCenter;
    const bool wild = side == WildValue;
    if (wild && plan_.SidePlay == SideWildChosen) {
        Ck_Player(s_);
        s_.CenterIdx = plan_.BestCenter = CenterBestToPlay(s_, side, true);
        plan_.SidePlay = SidePlayNow;
    }
    // A wild that may not start a center is tried on the best center for it instead.
    if (FitOnCenter(s_, side, s_.CenterIdx) == CenterFit::WildAsAce) s_.CenterIdx = plan_.BestCenter;
    if (!FitsCenter(s_, side, s_.CenterIdx)) {
        plan_.SidePlay = SideNotNow;
        return false;
    }

    // The side pile is indexed by its count, so the top card sits at WorkSideCount. With a count
    // of 3, entry 3 is cleared, the count drops to 2, and slot 1 takes entry 2.
    s_.WorkSideCards[s_.WorkSideCount] = CardRec{};
    --s_.WorkSideCount;
    if (s_.WorkSideCount > 0) {
        ++s_.WorkSidePos;
        if (s_.WorkSideCount == 1) p_.Board.SetVisible({Ctl::Stack, s_.WorkSidePos}, false);
    }
    s_.WorkSlots[1] = s_.WorkSideCards[s_.WorkSideCount];

    const int center = s_.CenterIdx;
    Comp_Flip(1, center, MovingPics());
    Pause(s_.MoveDelay);
    // CenterIdx is set back to the played center after Comp_Flip and the pause. A center that
    // reached CenterFull goes to the used pile, and an emptied side pile ends the game.
    s_.CenterIdx = static_cast<int16_t>(center);
    if (s_.CenterCount[center] == CenterFull) engine_.Add_Used();
    if (s_.WorkSideCount == 0) engine_.Game_End();
    return true;
}

// Resets the plan for the center, then plays the single card at PlanSlot through Move_Plan and
// Comp_Play. For a hold-pile slot, 7 and up with pile = slot - 6 (slot 8 is pile 2), the working
// depth is first set one below the pile's depth.
void ComputerPlayer::PlayForcedCard() {
    const int center = s_.CenterIdx;
    const int slot = plan_.PlanSlot;
    ResetPlan(center);
    if (slot >= 7) {
        const int pile = slot - 6;
        s_.WorkHoldInfo[pile][HoldWorkDepth] = static_cast<int16_t>(s_.WorkHoldInfo[pile][HoldDepthCol] - 1);
    }
    Move_Plan();
    s_.CenterIdx = static_cast<int16_t>(center);
    plan_.PlanReady = 1;
    Comp_Play();
}

// Here CenterIdx holds the hand slot chosen for the discard. When ForcedMask allows it, a Two goes
// to the first center showing 1, or an Ace to the first empty center, instead of being discarded.
// With no such center nothing changes.
void ComputerPlayer::ForcedDiscard() {
    const int slot = s_.CenterIdx;
    if (slot < 2 || slot > 6) return;
    const int value = s_.WorkSlots[slot].Value;
    const int mask = s_.ForcedMask;
    auto firstCenterHolding = [this](int count) {
        for (int c = 1; c <= s_.NumCenters; ++c) {
            if (s_.CenterCount[c] == count) return c;
        }
        return 0;
    };
    int kind = 0, center = 0;
    if (value == 2 && (mask == 6 || mask == 7)) {
        kind = PlanForcedTwo;
        center = firstCenterHolding(1);
    } else if (value == 1 && (mask == 5 || mask == 7)) {
        // A Ruthless seat keeps its Ace for later when the top of its hand is something else.
        if (s_.Level == 2 && s_.WorkSlots[2].Value != 1 && slot != 2) {
            // Slot 2 becomes the discard instead, and the Ace stays in the hand.
            s_.CenterIdx = 2;
            return;
        }
        kind = PlanForcedAce;
        center = firstCenterHolding(0);
    }
    if (center == 0) return;
    plan_.PlanReady = 1;
    plan_.PlanKind = static_cast<int16_t>(kind);
    plan_.PlanSlot = static_cast<int16_t>(slot);
    s_.CenterIdx = static_cast<int16_t>(center);
    PlayForcedCard();
}

// Tries the piles after `pile` in turn, wrapping round and ending with `pile` itself, and takes
// the first below RoomyPileDepth. If HoldPiles were 4 and pile 3 were full, piles 4, 1, 2 and 3
// would be tried in that order. It returns 0 when even the shallowest pile has reached HoldDepth.
int ComputerPlayer::FullPileDetour(int pile) const {
    int p = pile;
    for (int step = 0; step < HoldPiles; ++step) {
        p = p % HoldPiles + 1;
        if (s_.WorkHoldInfo[p][HoldDepthCol] < RoomyPileDepth) return p;
    }
    // Every pile is nearly full: the shallowest one takes it while it has room.
    int fewest = 1;
    for (int q = 2; q <= HoldPiles; ++q) {
        if (s_.WorkHoldInfo[q][HoldDepthCol] < s_.WorkHoldInfo[fewest][HoldDepthCol]) fewest = q;
    }
    return s_.WorkHoldInfo[fewest][HoldDepthCol] < HoldDepth ? fewest : 0;
}

// A pile or slot out of range is reported with two or three beeps and replaced by pile 1 or
// DropSlotSpare. CenterIdx 0 afterwards tells Move_End_Turn that no card moves.
void ComputerPlayer::Discard() {
    int16_t& pile = plan_.DropPile;
    if (pile <= 0 || pile > HoldPiles) {
        p_.Window.Beep();
        p_.Window.Beep();
        pile = 1;
    }
    if (s_.CenterIdx < 2 || s_.CenterIdx > 6) {
        for (int beep = 0; beep < 3; ++beep) p_.Window.Beep();
        s_.CenterIdx = plan_.DropSlotSpare;
    }
    // An empty slot is never put onto a pile: the first hand card stands in for it.
    if (s_.CenterIdx < 2 || s_.CenterIdx > 6 || s_.WorkSlots[s_.CenterIdx].Value == 0) {
        s_.CenterIdx = 0;
        for (int slot = 2; slot <= 6 && s_.CenterIdx == 0; ++slot) {
            if (s_.WorkSlots[slot].Value != 0) s_.CenterIdx = static_cast<int16_t>(slot);
        }
    }
    // A full pile is swapped for one with room before the card is placed.
    if (s_.CenterIdx != 0 && HoldPileFull(s_.WorkHoldInfo, pile))
        pile = static_cast<int16_t>(FullPileDetour(pile));
    if (s_.CenterIdx == 0 ||
        !PutOnHoldPile(s_.WorkHoldCards, s_.WorkHoldInfo, pile, s_.WorkSlots[s_.CenterIdx]))
        s_.CenterIdx = 0; // nothing can be discarded
    Say(CommentLine, "  ");
    Move_End_Turn(MovingPics());
}

// Shows the end message and animates the discard from hand slot CenterIdx to hold slot pile + 6.
// It then records the statistics, updates the opponents and advances TurnPos through the turn
// order. When seat 1 is next, the player's hand is refilled and the turn handed over.
void ComputerPlayer::Move_End_Turn(Pics seatPics) {
    if (s_.NetMode != 0)
        Say(StatusLine, s_.WorkName + "'s turn is over...");
    else if (s_.NumPlayers == 2)
        Say(StatusLine, "I'll drop a card now..." + Crlf + "     My Turn is over.");
    else
        Say(StatusLine,
            s_.WorkName + " will drop" + Crlf + " a card now..." + Crlf + s_.WorkName + "'s turn is over.");
    Pause(s_.MoveDelay / 2);

    const int from = s_.CenterIdx;
    const int pile = plan_.DropPile;
    const bool discarded =
        from >= 2 && from <= 6 && s_.WorkSlots[from].Value != 0 && pile >= 1 && pile <= HoldPiles;
    // Hold piles occupy slots 7 and up, so pile 1 is slot 7, and DropPile keeps this slot number
    // afterwards.
    const int slot = pile + 6;
    if (discarded) {
        plan_.DropPile = static_cast<int16_t>(slot);
        const CardRec card = s_.WorkSlots[from];
        s_.WorkSlots[slot] = card;
        s_.WorkSlots[from] = CardRec{};
        --s_.HandCount;
        s_.Deck.MarkSeen(card); // discarded face up
        if (p_.Board.IsFormLoaded("frmCounter")) p_.Board.CounterUpdate();
        const ControlId handPicture = PicControl(seatPics, from);
        p_.Board.BringToFront(handPicture);
        p_.Board.ShowCard(seatPics, from, card.Id, CardSoundFlip);
        Pause(s_.MoveDelay);
        p_.Board.SetVisible(handPicture, false);
        p_.Board.ClearPicture(handPicture);
        p_.Board.ShowCard(seatPics, slot, 0, CardSoundDiscard);
        Pause(s_.MoveDelay);
        p_.Board.ShowCard(seatPics, slot, card.Id, CardSilent);
    }

    // A remote seat's turn has ended with its "OK" exchange already.
    if (s_.NetMode == 0) Pause(s_.MoveDelay);
    p_.Persistence.StatsCk(OpponentTurnRow, OpponentGameRow);
    engine_.GoUpdateOpponents();

    // TurnPos wraps from NumPlayers back to 1. With 3 players, position 3 becomes 1 and PTurn
    // becomes TurnOrder[1].
    s_.HandCount = 5;
    s_.TurnPos = static_cast<int16_t>(s_.TurnPos >= s_.NumPlayers ? 1 : s_.TurnPos + 1);
    s_.PTurn = s_.TurnOrder[s_.TurnPos];
    // The turn is the player's from here, but his keys and clicks wait until it is handed over with
    // his hand filled again.
    const InputHold handOver(p_.Waiter, s_.PTurn == 1);
    if (s_.SoundLevel != NoSounds) {
        p_.Sound.PlayFile(s_.Sounds[2], SoundPlay::Async);
        Pause(0.2f);
    }
    Pause(s_.MoveDelay);
    if (discarded) p_.Board.Refresh(PicControl(seatPics, slot));
    if (s_.PTurn == 1) HandOver();

    // A StaleState of 1 leaves the turn markers and the player's pictures as they are, while 2 is
    // only reset.
    if (s_.StaleState == 1) return;
    if (s_.StaleState == 2) s_.StaleState = 0;
    plan_.DropChecked = 0;
    if (s_.PTurn != 1) return;
    s_.MissedMove = false;
    p_.Board.SetVisible({Ctl::ImgTurn1, 0}, true);
    p_.Board.SetVisible({Ctl::ImgTurn2, 0}, false);
    p_.Board.EnablePic(Pics::Picture7, true, 1, SlotCount);
}

// Refills the human's hand unless OwnTurnSign shows it was already dealt, in which case the sign
// is cleared. With TempMovesOpen set, it counts the turn, saves automatically and writes the undo
// record as record 1.
void ComputerPlayer::HandOver() {
    Say(StatusLine, Crlf + Crlf + "     It's your turn...");
    if (s_.OwnTurnSign == 0)
        engine_.Deal_Players(Pics::Picture7, s_.PlayerCards);
    else
        s_.OwnTurnSign = 0;
    if (!s_.TempMovesOpen) return;
    ++s_.TurnCounter;
    p_.Persistence.SaveAuto();
    if (UndoLog* log = engine_.UndoLogFile()) {
        log->Write(1, p_.Persistence.UndoRecord());
        s_.MoveRecNo = 1;
    }
}

} // namespace zarle
