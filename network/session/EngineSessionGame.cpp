/*
 * Each SessionGamePort call is forwarded to one of three places: the engine, the computer player,
 * or a board hook. Hooks are reached through Call or an explicit check, so a BoardHooks member
 * left empty does nothing. Comp_Flip hands the held top card to the computer player before the
 * flip itself. The first deal happens only after the engine's setup succeeds.
 */
#include "network/session/EngineSessionGame.h"

#include "opponents/ComputerPlayer.h"
#include "engine/Engine.h"

namespace zarle {

namespace {
// Invokes the hook only when it holds a target, so an unset std::function is skipped instead of
// throwing std::bad_function_call.
template <typename F, typename... A> void Call(const F& hook, const A&... args) {
    if (hook) hook(args...);
}
} // namespace

void EngineSessionGame::ClearBoard() {
    engine_.ClearBoard();
}
void EngineSessionGame::ChangeLayout(int previousPlayers, int previousCenters) {
    Call(hooks_.ChangeLayout, previousPlayers, previousCenters);
}
// The status bar starts anew for the new table too: its opponent panel names who sits across.
void EngineSessionGame::NameCaptions() {
    Call(hooks_.NameCaptions);
    engine_.StatusBar_Clear();
}
void EngineSessionGame::RulesRefresh() {
    engine_.RulesRefresh();
}
void EngineSessionGame::StoreSeatAtPlay() {
    engine_.GoUpdateOpponents();
}
void EngineSessionGame::SaveGame(const GameState& ended) {
    if (hooks_.SaveGame) hooks_.SaveGame(ended);
}
bool EngineSessionGame::UndoLogOpen() {
    // The undo log counts as open exactly while the engine's file pointer is non-null.
    return engine_.UndoLogFile() != nullptr;
}
void EngineSessionGame::OpenUndoLog(bool open) {
    engine_.TempMoves_Open(open);
}
void EngineSessionGame::RestoreLocalOpponents() {
    Call(hooks_.RestoreLocalOpponents);
}
void EngineSessionGame::TakeBackLocalGame() {
    Call(hooks_.TakeBackLocalGame);
}
void EngineSessionGame::Beep() {
    Call(hooks_.Beep);
}
void EngineSessionGame::BeginSeatTurn() {
    opponents_.SeatTurnBegins();
}
void EngineSessionGame::TurnComesToPlayer() {
    opponents_.TurnComesToPlayer();
}
void EngineSessionGame::Deal_Players(Pics pics, SlotRow& cards) {
    engine_.Deal_Players(pics, cards);
}
void EngineSessionGame::Hand_Sort(SlotRow& cards, Pics pics, int from, int to) {
    engine_.Hand_Sort(cards, pics, from, to);
}
void EngineSessionGame::Comp_Flip(int slot, int target, Pics pics, CardRec holdTopNext) {
    // The held top card is set on the computer player first, so it is already in place when
    // Comp_Flip runs.
    opponents_.SetHoldTopNext(holdTopNext);
    opponents_.Comp_Flip(slot, target, pics);
}
void EngineSessionGame::Move_End_Turn(Pics pics) {
    opponents_.Move_End_Turn(pics);
}
void EngineSessionGame::Add_Used() {
    engine_.Add_Used();
}
void EngineSessionGame::Game_End() {
    engine_.Game_End();
}
void EngineSessionGame::ComputerTurn() {
    opponents_.ComputerTurn();
}

void EngineSessionGame::DealFirstGame() {
    // When SetUp reports failure, nothing is dealt and the board stays as it was.
    if (engine_.SetUp()) engine_.GoDeal();
}

} // namespace zarle
