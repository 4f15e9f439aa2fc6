// The player file: the list of players, saving at exit and the profile's scores.

#include "base/records/ByteOrder.h"
#include "base/records/ScoreRecord.h"
#include "base/text/VbText.h"
#include "persistence/profiles/ProfilePersistence.h"
#include "tests/persistence/profiles/ProfileFixture.h"

#include <gtest/gtest.h>

namespace zarle::testing {
namespace {


// Stands in for the welcome window so a ProfilePersistence can be built in a test; showing it does
// nothing.
class NoWelcome : public WelcomeWindowPort {
  public:
    void ShowModal() override {}
};

// Each case writes a header record naming the last player, then one record per player in order.
// Get_Players lists every player name in file order, duplicates included. It sets PlayerRecNo to
// the last record whose name equals the header's exactly. For "the later of two records wins" the
// records are header 1, Ann 2, Bob 3, Bob 4, so the result is 4. When nothing matches, as with
// "bob" against "Bob", the number stays 1, the header.
TEST_F(ProfilesTest, PlayersAreListedAndTheLastPlayerIsFoundByItsExactName) {
    struct Case {
        const char* label;
        std::string header;
        std::vector<std::string> players;
        int recNo;
    };
    const Case cases[] = {
        {"only the header", "Bob", {}, 1},
        {"the later of two records wins", "Bob", {"Ann", "Bob", "Bob"}, 4},
        {"names compare with case", "bob", {"Bob"}, 1},
        {"a blank header still lists the players", "", {"Ann", "Bob"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<PlayerRecord> records{Header(c.header)};
        for (const auto& name : c.players) records.push_back(Player(name));
        WritePlayers(records);
        // Called before each load so the expectations test this case's file and not values left by
        // the case before.
        FreshState();
        profiles.Get_Players();
        EXPECT_EQ(profile.PlayerNames, c.players);
        EXPECT_EQ(profile.PlayerRecNo, c.recNo);
        EXPECT_EQ(profile.LastPlayerName, c.header);
    }
}

// Get_Players finds record 3, the later Bob. SavePlayer(false) then rewrites only the header's
// name field with "Ann". Every byte from record 2 to the end stays as it was, so the AnimSpeed of
// 200 reaches no player's record.
TEST_F(ProfilesTest, WithoutAnAcceptedNameOnlyTheHeaderIsWritten) {
    WritePlayers({Header("Bob"), Player("Ann"), Player("Bob")});
    profiles.Get_Players();
    ASSERT_EQ(profile.PlayerRecNo, 3);
    const auto before = PlayersBytes();
    profile.LastPlayerName = "Ann";
    profile.AnimSpeed = 200;

    profiles.SavePlayer(false);

    const auto after = PlayersBytes();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(TextAt(after, PlayerRecord::Size, 1, 122, 20), "Ann");
    // Compares everything after the header record, which covers all three player records.
    EXPECT_TRUE(std::equal(before.begin() + PlayerRecord::Size, before.end(), after.begin() + PlayerRecord::Size))
        << "a profile was overwritten";
}

// Every offset below is read in record 2, Ann's record. The offsets match the labels in
// PreferencesTest's repair cases: 12 NumPlayers, 14 NumCenters, 22 AnimSpeed, 28 CardStyle, 48
// SideSizeM1, 50 ForcedMask. Flags are stored as -1 for true and 0 for false. The score slots at
// 80, 94 and 108 keep the values Player() wrote, because saving preferences leaves them alone.
TEST_F(ProfilesTest, ExitStoresThePreferencesInThePlayersOwnRecord) {
    PlayerRecord header = Header("Ann");
    WritePlayers({header, Player("Ann")});
    profiles.Get_Players();
    profile.SavePrefs = true;
    profile.FontColor = 0x123456;
    profile.HoldWinLeft = 500;
    profile.AnimSpeed = 150;
    state.CardStyle = 2;
    state.NumPlayers = 3;
    state.NumCenters = 4;
    state.SideSizeM1 = 25;
    state.ForcedMask = 3;
    state.ShuffleApart = true;
    state.TempMovesOpen = false;
    host.Shown["StatusBar1"] = false;
    host.Shown["ImgAvatar"] = true;

    profiles.SavePlayer(false);

    const auto bytes = PlayersBytes();
    // Offset 0 holds the one 32-bit field checked here, so it is read whole rather than as two
    // 16-bit halves.
    EXPECT_EQ(LoadInt32(bytes.data() + PlayerRecord::Size + 0), 0x123456);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 12), 3);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 14), 4);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 22), 150);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 28), 2);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 32), 500);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 38), 0);  // status bar hidden
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 40), -1); // avatar shown
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 42), 0);  // undo log closed
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 48), 25);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 50), 3);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 52), -1);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 80), 7) << "games kept";
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 94), 4) << "wins kept";
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 108), 33) << "margin kept";
    EXPECT_EQ(StoredPlayer(1), header) << "the header took a player's profile";
}

// A full round trip: every preference and rule set before SavePlayer(false) must come back after a
// fresh load of the same file.
TEST_F(ProfilesTest, EverySettingSavedComesBackAtTheNextStart) {
    WritePlayers({Header("Ann"), Player("Ann")});
    profiles.Get_Players();
    profile.SavePrefs = true;
    profile.FontColor = 0x123456;
    profile.MatColor = 0x654321;
    profile.MsgFontSize = 14;
    profile.TableBack = 2;
    profile.SpeedLevel = 4;
    profile.AnimSpeed = 150;
    profile.BackgroundIdx = 1;
    profile.BackDesign = 5;
    profile.HoldWinLeft = 500;
    profile.HoldWinTop = 400;
    profile.FontBackdrop = 1;
    state.SoundLevel = 1;
    state.CardStyle = 2;
    state.NoLoseAnimation = true;
    state.NoWinAnimation = true;
    state.NumPlayers = 3;
    state.NumCenters = 4;
    state.SideSizeM1 = 25;
    state.ForcedMask = 3;
    state.ShuffleApart = true;
    state.NoWildAce = true;

    profiles.SavePlayer(false);
    FreshState();
    profiles.Get_Players();

    EXPECT_EQ(profile.FontColor, 0x123456);
    EXPECT_EQ(profile.MatColor, 0x654321u);
    EXPECT_EQ(profile.MsgFontSize, 14);
    EXPECT_EQ(profile.TableBack, 2);
    EXPECT_EQ(profile.SpeedLevel, 4);
    EXPECT_EQ(profile.AnimSpeed, 150);
    EXPECT_EQ(profile.BackgroundIdx, 1);
    EXPECT_EQ(profile.BackDesign, 5);
    EXPECT_EQ(profile.HoldWinLeft, 500);
    EXPECT_EQ(profile.HoldWinTop, 400);
    EXPECT_EQ(profile.FontBackdrop, 1);
    EXPECT_EQ(state.SoundLevel, 1);
    EXPECT_EQ(state.CardStyle, 2);
    EXPECT_TRUE(state.NoLoseAnimation);
    EXPECT_TRUE(state.NoWinAnimation);
    EXPECT_EQ(state.NumPlayers, 3);
    EXPECT_EQ(state.NumCenters, 4);
    EXPECT_EQ(state.SideSizeM1, 25);
    EXPECT_EQ(state.ForcedMask, 3);
    EXPECT_TRUE(state.ShuffleApart);
    EXPECT_TRUE(state.NoWildAce);
}

// A hidden-cards window put far out on a 4K screen: the player's record keeps the nearest place
// that 16-bit twips hold, for an older program, and the profile comes back with the place whole.
TEST_F(ProfilesTest, TheHiddenCardsWindowComesBackWholeFromFarOutOnALargeScreen) {
    // scores.ran is made with 18 zeroed score records first. SettingsTest shows the whole
    // hold-window place kept there, in record 8's name.
    WriteBytes(Root() / "Data/scores.ran", std::vector<uint8_t>(18 * ScoreRecord::Size, 0));
    WritePlayers({Header("Ann"), Player("Ann")});
    profiles.Get_Players();
    profile.SavePrefs = true;
    profile.HoldWinLeft = 47250;
    profile.HoldWinTop = 4800;
    profiles.SavePlayer(false);
    // The cut from 47250 to 32767 happens without a message box.
    EXPECT_TRUE(host.Lines("MsgBox").empty());
    // 47250 does not fit a signed 16-bit field, so the player record stores the largest value it
    // can hold, 32767; the top of 4800 fits and is kept unchanged.
    EXPECT_EQ(StoredPlayer(2).HoldWinLeft, 32767);
    EXPECT_EQ(StoredPlayer(2).HoldWinTop, 4800);

    FreshState();
    // A 57600-twip screen puts 47250 on the board. Without it the reloaded place could fail the
    // on-board check in TheHiddenCardsWindowKeepsOnlyAPlaceOnTheBoard and fall back to the
    // default.
    state.ScreenTwips = 57600;
    profiles.Get_Players();
    EXPECT_EQ(profile.HoldWinLeft, 47250);
    EXPECT_EQ(profile.HoldWinTop, 4800);
}

// Record 1 is the header: reading scores for it returns false, and writing scores for it changes
// no byte of the file. In record 2, category 0's games, wins and margin sit at offsets 80, 94 and
// 108. These are 14 bytes apart, one 16-bit slot per category for seven categories. So category 6
// sits 6 × 2 = 12 bytes further on, at 92 and 120.
TEST_F(ProfilesTest, ScoresBelongToThePlayersRecordAndNeverToTheHeader) {
    WritePlayers({Header("Ann"), Player("Ann")});
    profiles.Get_Players();
    NoWelcome welcome;
    ProfilePersistence persistence(profiles, welcome);
    ScoreCategoryTable scores{};

    profile.PlayerRecNo = 1;
    const auto before = PlayersBytes();
    EXPECT_FALSE(persistence.ReadPlayerScores(scores));
    persistence.WritePlayerScores(ScoreCategoryTable{{{9, 9, 9}}});
    EXPECT_EQ(PlayersBytes(), before);

    profile.PlayerRecNo = 2;
    ASSERT_TRUE(persistence.ReadPlayerScores(scores));
    EXPECT_EQ(scores[0].Games, 7);
    scores[0] = {8, 5, 40};
    scores[6] = {1, 0, -3};
    persistence.WritePlayerScores(scores);
    const auto bytes = PlayersBytes();
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 80), 8);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 94), 5);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 108), 40);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 80 + 12), 1);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 108 + 12), -3);
    // The header's games slot stays zero after the player's scores are written.
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 1, 80), 0);
}

} // namespace
} // namespace zarle::testing
