#pragma once
// The running program at a network table with a peer scripted by hand on a real socket, on a
// virtual screen with a window manager: its waits are the program's own, so that keys and clicks
// the player makes during a network exchange go through the input holds as they would at home.

#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/netplay/NetSide.h"

#include "base/records/SavedGameRecord.h"

#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

namespace zarle::test {

// The limit the tests of a peer that reads a window give a peer's program; an answer that comes
// at once comes well within AnswerMs.
inline constexpr int ShortLimitMs = 2000;
inline constexpr int AnswerMs = 1000;

class NetTableTest : public ProgramFolderTest {
  protected:
    void SetUp() override;

    // The program started on real waits, the board framed by the window manager; a peer's program
    // is given `exchangeMs` to answer where that is given.
    void StartOnRealWaits(int exchangeMs = 0);
    // Options, Display Size, Make Display Smaller, by the pointer.
    void MakeDisplaySmaller();
    // F10 while hosting: the internet players setup, the table of `players` chosen and Done, by
    // clicks.
    void SetTableByKey(int players);
    // F11 and the connect dialog: the program joins the peer listening on `port`, or hosts.
    void Join(int port);
    // The program joins `host`, which seats it at a table of two.
    void JoinSeated(testing::ScriptedPeer& host);
    void Host();
    // The program hosts, and `joiner` connects as soon as it listens; it is seated.
    void HostFor(testing::ScriptedPeer& joiner);
    // The program joins `host` at the table its `layout` line makes, scripted to deal an Ace and a
    // Two into each hand and give the first turn to the seat `firstTurn` names (in the host's
    // numbering; the program's own by default), and deals on its DEAL button; `more` answers the
    // lines after that. Returns once the hands are dealt and the first seat is on turn.
    void JoinAndDealAcesAndTwos(testing::ScriptedPeer& host, std::function<void(const std::string&)> more,
                                const std::string& layout = "LO  2  1", const std::string& firstTurn = "TR  1",
                                bool programFirst = true);

    // The host presses F2 until `dealt` holds: a deal that is not the one wanted leaves the host
    // to move (the joiner ends its own turn first).
    void DealUntil(const std::function<bool()>& dealt);

    // The program hosts Ann, whose program answers the host's lines as a remote's does and whose
    // player presses DEAL at once unless AnnDeals is false; AnnOnNewGame goes out before her
    // answer to a new game. `more` sees every line after that. Returns once she is seated.
    void HostAnn(testing::ScriptedPeer& ann,
                 std::function<void(const std::string&)> more = [](const std::string&) {});
    // The host deals until Ann has the first turn.
    void DealUntilAnnMoves();
    // HostAnn and DealUntilAnnMoves: Ann is on turn at a table of two.
    void HostAnnOnTurn(testing::ScriptedPeer& ann);
    bool AnnDeals = true;
    std::string AnnOnNewGame;
    bool AnnFirst = false;
    // The other seat of a table of two is on turn: the program hosts Ann, or joins Hal, who has an
    // Ace in hand slot 2 and a Two in slot 3.
    void OtherSeatOnTurn(testing::ScriptedPeer& peer, bool hosting);
    // The player discards the card in hand slot 2 onto the first hold pile, by the keypad.
    void DiscardByKeypad();

    // The save window, filled in as the player does when it shows (slot 1, named `name`); the board
    // as it stood then is AtSave.
    void SaveWhenAsked(const QString& name = "silent");
    std::optional<GameState> AtSave;
    SavedGameRecord SavedSlot(int slot) const;

    QWidget& Picture(Ctl family, int index);
    // What message line Label9(line) reads on the board.
    std::string Caption(int line);
    // The peer's lines from `from` on, joined by "|", for messages.
    static std::string LinesFrom(const testing::ScriptedPeer& peer, size_t from = 0);
    // The peer sends `lines` (the last line feed is added); the program's `answer` must follow at
    // once.
    static ::testing::AssertionResult Answered(testing::ScriptedPeer& peer, const std::string& lines,
                                               const std::string& answer);

    int HostPort() const { return hostPort_; }

  private:
    void Connect(bool host, int port);
    int hostPort_ = 0;
    QTimer saveAnswer_;
};

// A "DK" line whose stock deals each side an Ace in hand slot 2 and a Two in slot 3.
std::string AcesAndTwosDeck(const GameState& remote);

// The host's hello, as soon as the program has connected to it.
void SayHelloOnceConnected(testing::ScriptedPeer& host);

// The host's side of the handshake: it says hello, names itself Hal and seats the program at the
// table its `layout` line makes; `more` answers every line as well.
void SeatsTheProgram(testing::ScriptedPeer& host, const std::string& layout = "LO  2  1",
                     std::function<void(const std::string&)> more = [](const std::string&) {});

// Runs `act` `delayMs` from now, as a peer over a slow link answers.
void Later(int delayMs, std::function<void()> act);

} // namespace zarle::test
