// A damaged player file: a short last record keeps its player, names that are not text and
// counts out of range are repaired in the file, and every damage is kept beside the file (a copy
// of its own, none of a file too large) and reported once.

#include "base/records/DamagedFile.h"
#include "tests/persistence/profiles/ProfileFixture.h"
#include "persistence/profiles/WelcomePrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace zarle::testing {
namespace {

namespace fs = std::filesystem;


class DamagedPlayerFileTest : public ProfilesTest {
  protected:
    fs::path PlayersFile() const { return Root() / "Data/Players.sav"; }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        std::ranges::copy_if(host.Log, std::back_inserter(boxes),
                             [](const std::string& line) { return line.starts_with("MsgBox"); });
        return boxes;
    }
};

TEST_F(DamagedPlayerFileTest, AShortLastRecordKeepsItsPlayerAndIsWrittenWholeAgain) {
    PlayerRecord ann = Player("Ann");
    ann.Games[0] = 7;
    ann.Wins[0] = 3;
    WritePlayers({Header("Ann"), Player("Bob"), ann});
    auto bytes = PlayersBytes();
    bytes.resize(2 * PlayerRecord::Size + 300); // the name and the game counts survive, the seats do not
    WriteBytes(PlayersFile(), bytes);

    profiles.Get_Players();
    EXPECT_EQ(profile.PlayerNames, (std::vector<std::string>{"Bob", "Ann"}));
    EXPECT_EQ(profile.PlayerRecNo, 3);
    EXPECT_EQ(PlayersBytes().size(), 3 * PlayerRecord::Size);
    EXPECT_EQ(ReadBytes(Root() / "Data/Players.sav.damaged"), bytes);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Players.sav is cut short."), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("kept as Players.sav.damaged"), std::string::npos) << boxes[0];

    // Ann names herself and keeps her profile and statistics.
    WelcomePrompt welcome{profiles};
    welcome.Form_Load();
    EXPECT_EQ(welcome.Command1_Click("Ann", -1), WelcomeAnswer::Accepted);
    EXPECT_EQ(profile.PlayerRecNo, 3);
    profiles.SavePlayer(false);
    const PlayerRecord stored = StoredPlayer(3);
    EXPECT_EQ(stored.Seats[0].Name, "Ann");
    EXPECT_EQ(stored.Games[0], 7);
    EXPECT_EQ(stored.Wins[0], 3);
    EXPECT_EQ(PlayersBytes().size(), 3 * PlayerRecord::Size);
}

TEST_F(DamagedPlayerFileTest, DamageIsKeptBesideTheFileAndReportedOnce) {
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        const char* found;
    };
    std::vector<uint8_t> garbage(3 * PlayerRecord::Size);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7 + 3);
    const Case cases[] = {
        {"empty", {}, "Players.sav is empty."},
        {"a header cut short", std::vector<uint8_t>(100, 0), "Players.sav is cut short."},
        {"garbage", garbage, "Players.sav is damaged (it holds garbage)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove(Root() / "Data/Players.sav.damaged");
        WriteBytes(PlayersFile(), c.bytes);
        FreshState();
        host.Log.clear();

        profiles.Get_Players();
        profiles.Get_Players();

        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(c.found), std::string::npos) << boxes[0];
        EXPECT_EQ(ReadBytes(Root() / "Data/Players.sav.damaged"), c.bytes);
        EXPECT_FALSE(fs::exists(Root() / "Data/Players.sav.damaged2")) << "one copy of one damage";
        EXPECT_EQ(PlayersBytes().size() % PlayerRecord::Size, 0u);
    }
}

TEST_F(DamagedPlayerFileTest, TheRepairIsWrittenOnceAndTheNextStartIsQuiet) {
    PlayerRecord header = Header("Ann\x07\x1b");
    header.Seats[1].Name = "Qu\x01nor";
    PlayerRecord bob = Player("Bob");
    bob.Games[0] = -32768;
    bob.Wins[0] = -32768;
    bob.Games[2] = 3;
    bob.Wins[2] = 9; // more wins than games
    bob.BestRuns[1][2] = -5;
    WritePlayers({header, bob, Player("\x02\x03Eve"), Player("Player 2")});
    const auto damaged = PlayersBytes();

    profiles.Get_Players();
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Players.sav is damaged"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("\"Player 3\""), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("kept as Players.sav.damaged"), std::string::npos) << boxes[0];
    EXPECT_EQ(ReadBytes(Root() / "Data/Players.sav.damaged"), damaged);
    // The player without a readable name keeps the record and its games under a name of its own.
    EXPECT_EQ(profile.LastPlayerName, "");
    EXPECT_EQ(profile.PlayerNames, (std::vector<std::string>{"Bob", "Player 3", "Player 2"}));
    const PlayerRecord storedBob = StoredPlayer(2);
    EXPECT_EQ(storedBob.Games[0], 0);
    EXPECT_EQ(storedBob.Wins[0], 0);
    EXPECT_EQ(storedBob.Games[2], 3);
    EXPECT_EQ(storedBob.Wins[2], 3);
    EXPECT_EQ(storedBob.BestRuns[1][2], 0);
    EXPECT_EQ(StoredPlayer(3).Games[0], 7);
    EXPECT_EQ(StoredPlayer(1).Seats[1].Name, "") << "the seat is empty, for the lead personality to take";

    // The next start finds the file repaired: no box and no second copy.
    FreshState();
    host.Log.clear();
    profiles.Get_Players();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(profile.PlayerNames, (std::vector<std::string>{"Bob", "Player 3", "Player 2"}));
    EXPECT_FALSE(fs::exists(Root() / "Data/Players.sav.damaged2"));
    WelcomePrompt welcome{profiles};
    EXPECT_EQ(welcome.Form_Load(), (std::vector<std::string>{"", "Bob", "Player 3", "Player 2", ""}));
}

TEST_F(DamagedPlayerFileTest, EachDamageKeepsACopyOfItsOwnAndNoneOfAFileTooLargeToCopy) {
    // Damage found again later is kept beside the copy of the earlier damage, which stays.
    WritePlayers({Header("Ann"), Player("Ann")});
    const std::vector<uint8_t> earlier(10, 1);
    WriteBytes(Root() / "Data/Players.sav.damaged", earlier);
    auto bytes = PlayersBytes();
    bytes.resize(PlayerRecord::Size + 20);
    WriteBytes(PlayersFile(), bytes);
    profiles.Get_Players();
    EXPECT_EQ(ReadBytes(Root() / "Data/Players.sav.damaged"), earlier);
    EXPECT_EQ(ReadBytes(Root() / "Data/Players.sav.damaged2"), bytes);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("The damaged file was kept as Players.sav.damaged2."), std::string::npos) << Boxes()[0];

    // A file larger than a copy may be is not copied, and the box says so.
    WritePlayers({Header("Ann"), Player("Ann")});
    for (const char* kept : {"Data/Players.sav.damaged", "Data/Players.sav.damaged2"}) fs::remove(Root() / kept);
    fs::resize_file(PlayersFile(), LargestDamagedCopy + 100);
    FreshState();
    host.Log.clear();
    profiles.Get_Players();
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Players.sav is too long."), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("No copy of the damaged file was kept: it is larger than 4 MB."), std::string::npos)
        << boxes[0];
    EXPECT_FALSE(fs::exists(Root() / "Data/Players.sav.damaged"));
    EXPECT_EQ(profile.PlayerNames.front(), "Ann");
}

// Records after the last that reads as a player's own (a name of text, counts in range) hold no one
// the game wrote: the file is cut after that player, however long it is and whatever the rest holds,
// and the box says how many records were dropped. Zeros after the players make the file too long;
// anything else is garbage, of which not a single player is kept.
TEST_F(DamagedPlayerFileTest, RecordsAfterTheLastPlayerAreCutOffAndCounted) {
    std::vector<uint8_t> randomTail(5 << 20);
    uint32_t seed = 12345;
    for (uint8_t& b : randomTail) b = static_cast<uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
    const int64_t randomRecords = int64_t(randomTail.size() + PlayerRecord::Size - 1) / int64_t(PlayerRecord::Size);
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string found;
    };
    const Case cases[] = {
        {"zeros past the game's reach",
         [&] { fs::resize_file(PlayersFile(), (LastPlayerRecord + 5) * PlayerRecord::Size + 10); },
         "Players.sav is too long. It was cut after its last player: " + std::to_string(LastPlayerRecord + 3) +
             " records that held no player were dropped."},
        {"a few zero bytes", [&] { fs::resize_file(PlayersFile(), 3 * PlayerRecord::Size + 5); },
         "Players.sav is too long. It was cut after its last player: 1 record that held no player was dropped."},
        {"random bytes",
         [&] {
             auto bytes = PlayersBytes();
             bytes.insert(bytes.end(), randomTail.begin(), randomTail.end());
             WriteBytes(PlayersFile(), bytes);
         },
         "Players.sav is damaged (it holds garbage). It was cut after its last player: " +
             std::to_string(randomRecords) + " records that held no player were dropped."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WritePlayers({Header("Ann"), Player("Ann"), Player("Bob")});
        c.damage();
        FreshState();
        host.Log.clear();
        profiles.Get_Players();
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(c.found), std::string::npos) << boxes[0];
        EXPECT_EQ(PlayersBytes().size(), 3 * PlayerRecord::Size);
        EXPECT_EQ(profile.PlayerNames, (std::vector<std::string>{"Ann", "Bob"}));

        FreshState();
        host.Log.clear();
        profiles.Get_Players();
        EXPECT_TRUE(Boxes().empty());
    }
}

} // namespace
} // namespace zarle::testing
