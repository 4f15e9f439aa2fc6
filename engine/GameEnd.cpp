// A new game on request, and the end of a game with its result, margin and scores.

#include "engine/Engine.h"
#include "engine/Rules.h"
#include "engine/Saturating.h"

#include "base/text/VbText.h"

namespace zarle {

namespace {

// Kept below the 16-bit limit of 32767, so the warning comes while TotGames can still grow.
constexpr int WarnGamesAbove = 32000;

} // namespace

void Engine::Game_New() {
    if (Local() && s_.FlowRunning) {
        // The new game is marked as waiting; Command2_Click then only asks the animation to stop.
        s_.FlowNewGame = true;
        Command2_Click();
        return;
    }
    s_.FlowNewGame = false;
    Show(Ctl::Command2, 0, false);
    // In a local game where the opponent is down to 1 or 2 side cards, the opponent protests. For
    // example, SideCount 15 against 2 (ahead by 10 or more) gives an OK-only box and the new game
    // goes on. SideCount 5 against 2 asks Yes/No, and No cancels. SideCount 2 or less against 2
    // asks nothing.
    if (Local() && (s_.WorkSideCount == 1 || s_.WorkSideCount == 2)) {
        const std::string& title = s_.SeatRec1.Name;
        if (s_.SideCount >= s_.WorkSideCount + 10) {
            s_.MsgAnswer = static_cast<int16_t>(
                p_.Box.MsgBox("Sure, go ahead, start a new game when I'm winning!", MbOkOnly, title));
        } else if (s_.SideCount > s_.WorkSideCount) {
            s_.MsgAnswer = static_cast<int16_t>(p_.Box.MsgBox(
                "Are you serious?!" + Crlf + "I'm about to win and you want to start a new game???", MbYesNo,
                title));
            if (s_.MsgAnswer == AnswerNo) return;
        }
    }
    s_.TurnCounter = 0;
    Caption(Ctl::Label9, StatusLine, "");
    Caption(Ctl::Label9, CommentLine, "");
    if (!Local()) {
        AnnounceNetGame();
        return;
    }
    StartNewGame();
}

void Engine::StartNewGame() {
    p_.Board.UnloadForm("frmHold");
    // Only a local game clears here; a network game was cleared in AnnounceNetGame before the
    // wait.
    if (Local()) ClearBoard();
    PlaySound(SoundId::NewGame);
    // Card styles above 5 lose the border of the human's and the first opponent picture, on the
    // first game only.
    if (!s_.GameStarted && s_.CardStyle > 5) {
        p_.Board.SetBorderStyle({Ctl::Picture7, 1}, 0);
        p_.Board.SetBorderStyle({Ctl::Picture1, 1}, 0);
    }
    if (Local() && s_.GameStarted) p_.Persistence.ShowWelcome();
    s_.GameStarted = true;
    if (SetUp()) GoDeal();
}

void Engine::AnnounceNetGame() {
    ClearBoard();
    // The seats must equal the joined remotes plus this host: 2 remotes need NumPlayers 3.
    // Otherwise the board stays cleared and no game is announced.
    if (s_.NumPlayers != s_.NetMode + 1) {
        p_.Box.MsgBox(
            "You have" + Str(s_.NetMode) + " opponent(s)." + Crlf +
                "Use the Internet Menu, Internet Players Setup option to change the setup to match the "
                "number of players.",
            MbOkOnly, "");
        return;
    }
    p_.Board.EnablePic(Pics::Picture7, false, 1, SlotCount);
    Show(Ctl::StatusMsg, 0, false);
    p_.Net.AwaitPeersThen(
        {"GS", NetNewGame, PeerWait::By::Person, "WAITING for Opponent", "Waiting for opponent(s)"},
        [this] { StartNewGame(); });
}

void Engine::Game_End() {
    // A network game that ends meanwhile is still this one's.
    const bool local = Local();
    s_.GameBusy = true;
    s_.AwaitHuman = false;
    s_.GameEnding = true;
    p_.Board.EnablePic(Pics::Picture7, false, 2, 6);
    if (s_.PTurn == 0 || (s_.SideCount == 0 && s_.WorkSideCount == 0)) {
        // The game has ended already, or no side pile has just been emptied: there is no game to
        // end, and none to count again.
        s_.GameBusy = false;
        s_.GameEnding = false;
        return;
    }
    // The human won only if his side pile is empty; otherwise the seat on the move emptied its
    // own.
    const bool humanWon = s_.SideCount == 0;
    std::string winnerName;
    int winner = 0;
    if (!humanWon) {
        // The working copy is written back first, so the seat record's name is current.
        GoUpdateOpponents();
        winnerName = s_.PTurn >= 2 && s_.PTurn <= s_.NumPlayers ? s_.Seat(s_.PTurn).Name : s_.WorkName;
        // The winner's index is its place among the trimmed personality names. With no match it
        // ends at the list's size, and that is what Flash receives.
        const auto& names = s_.Personalities[1];
        while (winner < static_cast<int>(names.size()) && Trim(names[winner]) != winnerName) ++winner;
    }
    if (humanWon)
        p_.Persistence.StatsCk(HumanTurnRow, HumanGameRow);
    else
        p_.Persistence.StatsCk(OpponentTurnRow, OpponentGameRow);
    // A network game is counted before anything can arrive: a player who leaves meanwhile clears
    // the board, and the scores are those of the game as it ended.
    if (!Local()) {
        CountNetGame(humanWon, winnerName);
        p_.Persistence.ClearTurnCopies();
    }

    // PTurn 0 marks the game as over, so a later Game_End returns at the first check.
    s_.PTurn = 0;
    Caption(Ctl::Label9, StatusLine, " ");
    if (Local()) Caption(Ctl::Label9, CommentLine, " ");
    s_.ResultText = " ";
    s_.PeekOn = true;
    Peek();
    // The hands are shown, not peeked at: the next game, a restore and the Help menu start blind.
    s_.PeekOn = false;
    // The margin is taken before any score update and is used in the result text.
    const int margin = DoTheMargin(s_);
    SetResultText(humanWon, margin);
    Caption(Ctl::Label9, StatusLine, s_.ResultText);

    if (local)
        UpdateLocalScores();
    else
        ShowNetScores();

    s_.GameBusy = false;
    if (s_.StopWait) return;
    // The hold tops (7..SlotCount) are enabled again, and the side top only while the human still
    // has side cards.
    p_.Board.EnablePic(Pics::Picture7, true, 7, SlotCount);
    if (s_.SideCount != 0) p_.Board.SetEnabled({Ctl::Picture7, 1}, true);
    s_.TurnCounter = 0;
    p_.Board.GetImgHoldpic();
    if (local) {
        if (!humanWon && !s_.NoWinAnimation) {
            PlayPersonalitySound(s_.Sounds[13], SoundPlay::Async);
            p_.Board.Flash(winner);
            if (s_.StopWait) return;
        }
        Caption(Ctl::Label9, CommentLine, s_.MsgText);
        Show(Ctl::Command2, 0, true);
        // RndInt(2) + 1 picks animation 1 or 2.
        if (humanWon && !s_.NoLoseAnimation) p_.Board.AnimateCardsFlow(RndInt(2) + 1);
    }
    if (s_.StopWait) return;
    s_.GameEnding = false;
    // A game played while the internet window was connecting leaves NetMode as a local game.
    if (s_.NetMode == 99) s_.NetMode = 0;
}

void Engine::SetResultText(bool humanWon, int margin) {
    const std::string& name = s_.WorkName;
    std::string& text = s_.ResultText;
    if (humanWon) {
        PlayPersonalitySound(s_.Sounds[14], SoundPlay::Async);
        text = "That was your LAST CARD! OK, so you won!!!  ";
        // If the opponent was left with one card, the text ends here without the count of cards
        // left.
        if (s_.WorkSideCount == 1) {
            text += "You beat " + name + " by one card!";
            if (Local()) text += " I DEMAND a rematch!";
            return;
        }
        // Remarks are for local games only: margin 5 is close, margin 11 or more mocks the
        // opponent, and margin 8 adds nothing.
        if (Local() && margin < 6)
            text += "Whew, that was close!";
        else if (Local() && margin >= 11)
            text += name + " needs" + " more memory...";
        // With more than two players the line gives the margin; with two it gives the opponent's
        // own side count.
        if (s_.NumPlayers > 2)
            text += Crlf + "(Your opponents had" + Str(margin) + " cards left.)";
        else
            text += Crlf + "(" + name + " had" + Str(s_.WorkSideCount) + " cards left.)";
        return;
    }
    text = "That was the last card, " + name + " WON with a margin of " + Str(margin) + " ! ";
    if (s_.SideCount == 1) {
        text += "You ONLY had 1 card left! That was CLOSE!";
    } else {
        // In a local game, SideCount 2..5 is close and 12 or more asks if the player slept; 6..11
        // adds no remark.
        if (Local() && s_.SideCount < 6)
            text += "That was pretty close!";
        else if (Local() && s_.SideCount > 11)
            text += "Were you SLEEPING?";
        text += Crlf + "You had" + Str(s_.SideCount) + " cards left!";
    }
    // The board is allowed to repaint before the loss sound plays to its end.
    p_.Waiter.DoEvents();
    PlayPersonalitySound(s_.Sounds[15], SoundPlay::ToEnd);
}

// Adds the game to three categories: 0 overall, the level + 1 (1..3) and NumPlayers + 2 (4..6; two
// players give 4). MsgText takes the overall totals right after category 0, before the other
// categories overwrite TotGames and TotWins.
void Engine::UpdateLocalScores() {
    s_.TotWins = 0;
    s_.TotGames = 0;
    // An unreadable profile is left alone rather than overwritten with made-up totals, and no
    // summary is shown for it; the game's statistics are kept all the same.
    const bool readable = p_.Persistence.ReadPlayerScores(s_.PlayerScores);
    s_.MsgText.clear();
    if (readable) {
        DoTheUpdate(0);
        s_.MsgText = s_.PlayerName + Crlf + "Games Won:" + Str(s_.TotWins) + Crlf +
                     "Games Lost:" + Str(s_.TotGames - s_.TotWins);
        DoTheUpdate(s_.SeatRec1.Level + 1);
        DoTheUpdate(s_.NumPlayers + 2);
    }
    // The ranked lists, the records, the games counted and the turn-start copies emptied must agree
    // after a kill at any point.
    p_.Persistence.BeginScoreUpdate();
    p_.Persistence.ClearTurnCopies();
    p_.Persistence.StatsSave(HumanGameRow, PlayerRecordsRow);
    p_.Persistence.StatsSave(OpponentGameRow, ComputerRecordsRow);
    if (readable) p_.Persistence.WritePlayerScores(s_.PlayerScores);
    // Totals that were not saved are not shown as the player's.
    if (!p_.Persistence.EndScoreUpdate()) s_.MsgText.clear();
}

void Engine::CountNetGame(bool humanWon, const std::string& winnerName) {
    // The session counters saturate rather than wrap. Scores_Net gets a blank name when the human
    // won.
    if (humanWon) AddSaturating(s_.NetWins, 1);
    AddSaturating(s_.NetGames, 1);
    p_.Net.Scores_Net(humanWon ? "" : winnerName);
}

void Engine::ShowNetScores() {
    s_.ResultText = "Your scores this NET session:" + Crlf + CStr(s_.NetGames) + " games played" + Crlf +
                    Str(s_.NetWins) + " wins, " + Str(s_.NetMargin) + " margin";
    const ControlId line{Ctl::Label9, CommentLine};
    const int fontSize = p_.Board.FontSize(line);
    // The summary is set two font sizes smaller, and the size is then put back for later lines.
    p_.Board.SetFontSize(line, fontSize - 2);
    p_.Board.SetCaption(line, s_.ResultText);
    p_.Board.SetFontSize(line, fontSize);
    s_.GameEnding = false;
    s_.GameBusy = false;
}

void Engine::DoTheUpdate(int category) {
    // A category outside 0..6 is ignored, so a bad level or player count touches no totals.
    if (category < 0 || category >= ScoreCategories) return;
    ScoreTotals& totals = s_.PlayerScores[category];
    s_.TotGames = totals.Games;
    s_.TotWins = totals.Wins;
    s_.TotMargin = totals.Margin;
    DoTheMath();
    totals = {s_.TotGames, s_.TotWins, s_.TotMargin};
}

// Each game adds 1 to TotGames. A win adds the margin and a loss subtracts it: a loss by 7 takes
// TotMargin from 20 to 13. All sums saturate at 16 bits, and every game past 32000 shows the
// warning again.
void Engine::DoTheMath() {
    AddSaturating(s_.TotGames, 1);
    if (s_.TotGames > WarnGamesAbove) {
        p_.Box.MsgBox("The number of games you've played will soon exceed my memory." + Crlf +
                          "Please clear your score file and start fresh!",
                      MbInformation, "Score file overflowing");
    }
    s_.LastMargin = DoTheMargin(s_);
    if (s_.SideCount == 0) {
        AddSaturating(s_.TotWins, 1);
        AddSaturating(s_.TotMargin, s_.LastMargin);
    } else {
        AddSaturating(s_.TotMargin, -s_.LastMargin);
    }
}

} // namespace zarle
