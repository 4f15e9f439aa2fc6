// What every side says and shows of the others: single-byte text on the wire both ways, the peek
// notice older peers read, names cleaned where they arrive, avatars and beeps on arrival, the
// announcement of a secure saved game, the first-turn notice, and the clean-up after the game.

#include "tests/network/session/ScriptedTables.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/TestDecks.h"

#include "network/protocol/LineFramer.h"
#include "network/protocol/Messages.h"
#include "network/chat/AvatarFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace zarle::testing {
namespace {

using Lines = std::vector<std::string>;

// A joiner that answers every line of the game as a remote does, once it is seated.
struct DealAnsweringJoiner : ScriptedJoiner {
    DealAnsweringJoiner(const std::string& name, int port) : ScriptedJoiner(name, port) {
        const auto handshake = Peer.OnLine;
        Peer.OnLine = [this, handshake](const std::string& line) {
            handshake(line);
            for (const char* tag : {"GS", "DK", "TR", "RC"})
                if (line.starts_with(tag)) Peer.Send(std::string(tag) + "\n");
        };
    }
};

// A host of `players` with its joiners seated.
struct SeatedTable {
    explicit SeatedTable(const std::vector<std::string>& names)
        : Host("Hal", static_cast<int>(names.size()) + 1) {
        EXPECT_TRUE(Host.Session.BeginHost(0));
        for (const auto& name : names) {
            Joiners.push_back(std::make_unique<DealAnsweringJoiner>(name, Host.Session.ListeningPort()));
            const int joined = static_cast<int>(Joiners.size());
            EXPECT_TRUE(RunUntil([&] { return Joiners.back()->Seated() && Host.State.NetMode == joined; }));
        }
        EXPECT_TRUE(RunUntil([&] { return !Host.Session.WaitingOnPeers() && Host.Session.Playing(); }));
    }
    NetSide Host;
    std::vector<std::unique_ptr<DealAnsweringJoiner>> Joiners;
};

TEST(PeerTextsTest, TheWireIsSingleByteTextBothWays) {
    RemoteAtScriptedHost t;
    NetSide& r = t.Side;
    r.State.PlayerName = "Zo\xc3\xab";                     // Zoë
    t.Host.Send("IP ^ 8. 2. 0^ 1\nNM H\xe9l\nLO  2  1\n"); // Hél in Latin-1
    ASSERT_TRUE(RunUntil([&] { return t.Host.Lines.size() == 3; }));
    EXPECT_EQ(r.State.OppName1, "H\xc3\xa9l");
    EXPECT_EQ(t.Host.Lines[1], "NM Zo\xeb");
    // A character Latin-1 has not goes out as "?".
    r.Session.NetSend("SY  1#Zo\xc3\xab: \xc3\xa7"
                      "a \xe2\x9c\x93",
                      1); // "ça ✓"
    ASSERT_TRUE(RunUntil([&] { return t.Host.Lines.size() == 4; }));
    EXPECT_EQ(t.Host.Lines[3], "SY  1#Zo\xeb: \xe7"
                               "a ?");
    t.Host.Send("SY  2#H\xe9l: d\xe9j\xe0\n");
    ASSERT_TRUE(RunUntil([&] { return !r.Chat.Lines.empty(); }));
    EXPECT_EQ(r.Chat.Lines.back(), "SY  2#H\xc3\xa9l: d\xc3\xa9j\xc3\xa0");
}

// The peek switch's notice is a system chat line, then the peek state; an older peer reads the
// state's word at characters 5 to 8.
TEST(PeerTextsTest, ThePeekNoticeCarriesTwoBlanks) {
    SeatedTable t({"Ann"});
    t.Host.Session.SendPeekNotice("ZARLE: You're being watched.", true);
    t.Host.Session.SendPeekNotice("ZARLE: Nobody's looking now.", false);
    auto& ann = t.Joiners[0]->Peer;
    ASSERT_TRUE(RunUntil([&] { return ann.Lines.size() >= 4 && ann.Lines.back().starts_with("PK"); }));
    const Lines last(ann.Lines.end() - 4, ann.Lines.end());
    EXPECT_EQ(last, (Lines{"SY  1#$-ZARLE: You're being watched.", "PK  True", "SY  2#$-ZARLE: Nobody's looking now.",
                           "PK  False"}));
    EXPECT_EQ(last[1].substr(4, 4), "True");
}

TEST(PeerTextsTest, NamesAreCleanedWhereTheyArrive) {
    {
        SeatedTable t({"A|n\x01n", "B:ob"});
        EXPECT_EQ(t.Host.State.SeatRec1.Name, "Ann");
        EXPECT_EQ(t.Host.State.SeatRec2.Name, "Bob");
        EXPECT_EQ(t.Host.Caption("Label9(2)"), "Bob has joined the game.");
        // The layout every remote is told keeps its seats apart.
        EXPECT_EQ(t.Joiners[0]->Peer.Lines.back(), "LO  3  1|Ann|Bob|");
    }
    {
        RemoteAtScriptedHost t;
        t.Host.Send("IP ^ 8. 2. 0^ 2\nNM H\x07"
                    "a\x85l\nLO  3  2|C\x1by|Pat|\n");
        ASSERT_TRUE(RunUntil([&] { return t.Host.Lines.size() == 3; }));
        EXPECT_EQ(t.Side.State.OppName1, "Hal");
        EXPECT_EQ(t.Side.State.DealerName, "Hal");
        EXPECT_EQ(t.Side.State.SeatRec2.Name, "Cy");
        EXPECT_EQ(t.Side.Caption("Label9(2)"), "You are connected to Host: Hal");
    }
}

// A name arrives cleaned and cut to the 20 characters the records hold, or as a stand-in when
// nothing is left of it. At four players the host passes its joiners' names on in the layout: with
// the longest names joiners can send, every layout line stays short and all three joiners, each
// with its own line limit, stay at the table.
TEST(PeerTextsTest, ArrivingNamesAreCutToTheRecordsWidthAndNoneIsEmpty) {
    const std::string longest = std::string(MaxLineLength - 40, 'B') + "\x07";
    const std::string cut(20, 'B');
    // A name of single-byte characters that are two bytes here: cut to 20 characters all the same.
    std::string umlauts;
    for (size_t i = 0; i < MaxLineLength - 40; ++i) umlauts += "\xc3\x96"; // Ö
    std::string umlautsCut;
    for (int i = 0; i < 20; ++i) umlautsCut += "\xc3\x96";
    NetSide host("Hal", 4);
    ASSERT_TRUE(host.Session.BeginHost(0));
    const int port = host.Session.ListeningPort();
    std::vector<std::unique_ptr<NetSide>> joiners;
    for (const std::string& name : {std::string("\x01\x02\x1b"), "\x1b" + longest, umlauts + "\t"}) {
        joiners.push_back(std::make_unique<NetSide>(name));
        ASSERT_TRUE(joiners.back()->Session.BeginJoin("127.0.0.1", port));
        const int joined = static_cast<int>(joiners.size());
        ASSERT_TRUE(RunUntil([&] { return host.State.NetMode == joined && !host.Session.WaitingOnPeers(); }))
            << "joiner " << joined << " was not seated, or a joiner before was knocked out: " << host.State.NetMode
            << " at the table";
    }
    Settle();

    EXPECT_EQ(host.State.SeatRec1.Name, "Opponent");
    EXPECT_EQ(host.State.SeatRec2.Name, cut);
    EXPECT_EQ(host.State.SeatRec3.Name, umlautsCut);
    EXPECT_EQ(host.Session.Player(2).Name, cut);
    EXPECT_TRUE(std::ranges::count(host.Log.Lines(), "Label9(2) = \"Opponent has joined the game.\""));
    EXPECT_TRUE(std::ranges::count(host.Chat.System, "Opponent has joined the game."));
    EXPECT_TRUE(std::ranges::count(host.Chat.System, cut + " has joined the game."));
    EXPECT_TRUE(std::ranges::count(host.Chat.System, umlautsCut + " has joined the game."));
    const std::vector<std::string> everybody{"Hal", "Opponent", cut, umlautsCut};
    for (size_t j = 0; j < joiners.size(); ++j) {
        SCOPED_TRACE("joiner " + std::to_string(j + 1));
        const NetSide& joiner = *joiners[j];
        EXPECT_EQ(joiner.State.NetMode, 3) << "still at the table";
        EXPECT_EQ(host.Session.Player(static_cast<int>(j) + 1).State, 7);
        // Everybody else sits at its table under the name the host took.
        std::vector<std::string> others{joiner.State.SeatRec1.Name, joiner.State.SeatRec2.Name,
                                        joiner.State.SeatRec3.Name, everybody[j + 1]};
        std::ranges::sort(others);
        std::vector<std::string> expected = everybody;
        std::ranges::sort(expected);
        EXPECT_EQ(others, expected);
    }

    // A remote takes the host's name and the layout's names the same way.
    RemoteAtScriptedHost t;
    t.Host.Send("IP ^ 8. 2. 0^ 2\nNM \x01\x07\nLO  4  2|" + longest + "|Pat|\x1b\x1b|\n");
    ASSERT_TRUE(RunUntil([&] { return t.Host.Lines.size() == 3; }));
    EXPECT_EQ(t.Side.State.DealerName, "Opponent");
    EXPECT_EQ(t.Side.Caption("Label9(2)"), "You are connected to Host: Opponent");
    EXPECT_EQ(t.Side.State.SeatRec1.Name, "Opponent");
    EXPECT_EQ(t.Side.State.SeatRec2.Name, "Opponent");
    EXPECT_EQ(t.Side.State.SeatRec3.Name, cut);
}

// The avatar the player chose for an opponent comes back when that name arrives; new games and
// resumed games beep on a remote.
TEST(PeerTextsTest, ArrivingNamesTakeTheirAvatarsAndNewGamesBeep) {
    TempFolder folder;
    const std::string app = folder.Path().string() + "/";
    std::filesystem::create_directories(folder.Path() / "Avatars");
    for (const char* picture : {"cat.png", "dog.png", "owl.png"})
        std::ofstream(folder.Path() / "Avatars" / picture) << "x";
    const auto remember = [&](const std::string& player, const std::string& name, const std::string& avatar) {
        SeatRecord seat;
        seat.Name = name;
        seat.Avatar = avatar;
        ASSERT_TRUE(OpponentAvatarFile(app, player, seat, true));
    };
    remember("Hal", "Ann", "cat.png");
    remember("Pat", "Hal", "dog.png");
    remember("Pat", "Cy", "owl.png");
    {
        NetSide host("Hal", 2);
        host.State.AppPath = app;
        ASSERT_TRUE(host.Session.BeginHost(0));
        ScriptedJoiner ann("Ann", host.Session.ListeningPort());
        ASSERT_TRUE(RunUntil([&] { return ann.Seated(); }));
        EXPECT_EQ(host.State.SeatRec1.Avatar, "cat.png");
    }
    RemoteAtScriptedHost t;
    GameState& s = t.Side.State;
    s.AppPath = app;
    t.Host.Send("IP ^ 8. 2. 0^ 2\nNM Hal\n");
    ASSERT_TRUE(RunUntil([&] { return t.Host.Lines.size() == 2; }));
    EXPECT_EQ(s.SeatRec1.Avatar, "dog.png");
    t.Host.Send("LO  3  2|Cy|Pat|\n");
    ASSERT_TRUE(RunUntil([&] { return t.Host.Lines.size() == 3; }));
    EXPECT_EQ(s.SeatRec1.Avatar, "dog.png"); // the host sits next to this seat now
    EXPECT_EQ(s.SeatRec2.Avatar, "owl.png");
    ASSERT_TRUE(RunUntil([&] { return t.Side.Session.Playing(); }));
    const auto beeps = [&] { return std::ranges::count(t.Side.Log.Lines(), std::string("Beep")); };
    t.Host.Send("GS\n");
    ASSERT_TRUE(RunUntil([&] { return beeps() == 1; }));
}

TEST(PeerTextsTest, ASecureSavedGameIsAnnouncedWithItsName) {
    SeatedTable t({"Ann"});
    GameState& s = t.Host.State;
    s.SecureSave = true;
    s.SaveDesc = "NET2P_12/10/25_17:48Ann";
    s.MsgText = "";
    t.Host.Session.SendRecover();
    const auto& lines = t.Joiners[0]->Peer.Lines;
    const auto notice = std::ranges::find_if(lines, [](const std::string& l) { return l.starts_with("SY"); });
    ASSERT_NE(notice, lines.end());
    EXPECT_EQ(*notice, "SY  1#$-ZARLE: This is a secure saved game, saved as: NET2P_12/10/25_17:48Ann");
}

// A peek while the cards are dealt must not write the working copy, which holds no seat yet, over
// the seat that goes first: its side cards were lost and the notice read "My  0 beats your 1".
TEST(PeerTextsTest, TheFirstTurnNoticeNamesTheCardThatWon) {
    SeatedTable t({"Ann"});
    GameState& s = t.Host.State;
    const auto draws = OrderedShuffle(104); // Ann's King beats the host's Ace
    t.Host.Random.Script.assign(draws.begin(), draws.end());
    bool peeked = false;
    t.Host.Waiter.OnEvents = [&] {
        if (!peeked && s.PTurn == 2) {
            peeked = true;
            t.Host.Game.Peek();
        }
        // Once the notice is up the test has seen what it came for.
        if (t.Host.Caption("Label9(2)").find("beats") != std::string::npos) s.StopWait = true;
    };
    t.Host.Game.Game_New();
    // The deal follows once Ann has pressed DEAL.
    ASSERT_TRUE(RunUntil([&] { return peeked && s.StopWait; }));
    EXPECT_EQ(t.Host.Caption("Label9(2)"), "My  13 beats\r\nyour 1\r\nSo I go FIRST!");
    EXPECT_EQ(s.SeatRec1.SideCards[s.SeatRec1.SideCount].Value, 13);
}

// However the network game ends, the chat window closes and the personalities' copied chat sounds
// go; the local opponents then bring their own back.
TEST(PeerTextsTest, TheEndOfTheNetworkGameClosesTheChatAndDeletesTheCopiedSounds) {
    for (const std::string how : {"lost", "protocol error", "left"}) {
        SCOPED_TRACE(how);
        TempFolder folder;
        SeatedTable t({"Ann"});
        t.Host.State.AppPath = folder.Path().string() + "/";
        std::filesystem::create_directories(folder.Path() / "Sounds");
        std::ofstream(folder.Path() / "Sounds" / "ByeVova.pmw") << "x";
        std::ofstream(folder.Path() / "Sounds" / "ding.wav") << "x";
        if (how == "lost") t.Joiners[0]->Peer.Close();
        if (how == "protocol error") t.Joiners[0]->Peer.Send(std::string(70 * 1024, 'x'));
        if (how == "left") t.Host.Session.Leave();
        ASSERT_TRUE(RunUntil([&] { return t.Host.State.NetMode == 0; }));
        EXPECT_EQ(t.Host.Chat.Ended, 1);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Sounds" / "ByeVova.pmw"));
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Sounds" / "ding.wav"));
    }
}

} // namespace
} // namespace zarle::testing
