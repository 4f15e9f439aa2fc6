// The welcome prompt: refused names, known players in any case, and new players.

#include "tests/persistence/profiles/ProfileFixture.h"
#include "base/text/VbText.h"
#include "persistence/profiles/WelcomePrompt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarle::testing {
namespace {


// Fixture that writes a player file, loads it into the profiles and the prompt, and keeps the
// names the prompt offers so a test can pass a list index as a pick would.
class WelcomeTest : public ProfilesTest {
  protected:
    // Order matters: the file is written before Get_Players reads it, and Form_Load runs only once
    // the names are known; the host log is cleared last, so each test sees only what its own
    // clicks logged.
    void Start(const std::vector<PlayerRecord>& records) {
        WritePlayers(records);
        profiles.Get_Players();
        list = welcome.Form_Load();
        host.Log.clear();
    }
    // Gives the position of name in the offered list; a name that is absent yields list.size(),
    // not -1, so it is only called with names that are listed.
    int ListIndex(const std::string& name) const {
        return static_cast<int>(std::ranges::find(list, name) - list.begin());
    }

    WelcomePrompt welcome{profiles};
    std::vector<std::string> list;
};

// The header names Bob, so Bob comes first; the remaining records follow in file order, Ann then
// Cy, and an empty entry closes the list.
TEST_F(WelcomeTest, TheListStartsWithTheLastPlayerAndEndsEmpty) {
    Start({Header("Bob"), Player("Ann"), Player("Bob"), Player("Cy")});
    EXPECT_EQ(list, (std::vector<std::string>{"Bob", "Ann", "Cy", ""}));
    EXPECT_EQ(state.PlayerName, "Bob");
}

// The header is record 1 and Ann is record 2, so Carl must become record 3; each record is
// PlayerRecord::Size bytes and is located by that stride.
TEST_F(WelcomeTest, ANewPlayerIsAppendedAsACopyOfTheHeaderWithNoStatistics) {
    PlayerRecord header = Header("Ann");
    header.Games[0] = 99; // left in the header by an older program
    header.BestRuns[0][0] = 5;
    header.AnimSpeed = 70;
    Start({header, Player("Ann")});
    const auto before = PlayersBytes();

    // The blanks around the typed name are trimmed before it is stored, as the checks for "Carl"
    // at offset 122 show.
    EXPECT_EQ(welcome.Command1_Click("  Carl ", -1), WelcomeAnswer::Accepted);

    const auto after = PlayersBytes();
    ASSERT_EQ(after.size(), 3 * PlayerRecord::Size);
    EXPECT_TRUE(std::equal(before.begin() + PlayerRecord::Size, before.end(), after.begin() + PlayerRecord::Size))
        << "Ann's profile changed";
    // Offset 122 holds the 20-byte name, and both the header (record 1) and the new record 3 must
    // carry it.
    EXPECT_EQ(TextAt(after, PlayerRecord::Size, 1, 122, 20), "Carl");
    EXPECT_EQ(TextAt(after, PlayerRecord::Size, 3, 122, 20), "Carl");
    // The new record's first 56 bytes, the preferences, equal the header's first 56 bytes, while
    // bytes 56 to 121, the statistics, are all zero.
    EXPECT_TRUE(std::equal(after.begin() + 2 * PlayerRecord::Size, after.begin() + 2 * PlayerRecord::Size + 56, before.begin()))
        << "the preferences are not the header's";
    EXPECT_TRUE(std::all_of(after.begin() + 2 * PlayerRecord::Size + 56, after.begin() + 2 * PlayerRecord::Size + 122, [](uint8_t b) {
        return b == 0;
    })) << "a new player starts with statistics";
    // Offset 80 of the header still reads the 99 planted in Games[0], so writing the header for
    // the newcomer leaves its statistics as they were.
    EXPECT_EQ(Int16At(after, PlayerRecord::Size, 1, 80), 99) << "the header was rewritten with other statistics";
    EXPECT_EQ(profile.PlayerRecNo, 3);
    EXPECT_EQ(profile.AnimSpeed, 70);
    EXPECT_TRUE(profile.SavePrefs);
    EXPECT_EQ(profile.PlayerNames.back(), "Carl");
    EXPECT_EQ(profile.HoldWinLeft, host.HandLeft);
    EXPECT_EQ(profile.HoldWinTop, host.BoardTop + 3200);
    EXPECT_TRUE(host.Logged("Caption Label9(3) Carl"));
}

TEST_F(WelcomeTest, AKnownPlayerIsFoundWhateverTheCaseAndKeepsTheirRecord) {
    struct Case {
        const char* label;
        std::string stored;
        std::string text;
        bool picked;
    };
    const Case cases[] = {{"typed in capitals", "Ann", "ANN", false},
                          {"typed with blanks", "Ann", "  ann ", false},
                          {"picked from the list", "Ann", "Ann", true},
                          {"accented letters typed in capitals", "Zoë Béla", "ZOË BÉLA", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FreshState();
        // Record 2 always holds c.stored, so PlayerRecNo 2 shows the match was found whatever case
        // or blanks were typed.
        Start({Header("Bob"), Player(c.stored), Player("Bob")});
        const auto sizeBefore = PlayersBytes().size();

        // A pick passes the entry's list index; typed text passes -1.
        EXPECT_EQ(welcome.Command1_Click(c.text, c.picked ? ListIndex(c.stored) : -1),
                  WelcomeAnswer::Accepted);
        EXPECT_EQ(profile.PlayerRecNo, 2);
        EXPECT_EQ(state.PlayerName, c.stored) << "the stored spelling is used";
        EXPECT_EQ(profile.AnimSpeed, 120) << "the player's own profile is in force";
        // After saving, the file must not grow, both the header and record 2 carry the stored
        // spelling, and offset 80 of record 2 still reads 7.
        profiles.SavePlayer(false);
        const auto bytes = PlayersBytes();
        EXPECT_EQ(bytes.size(), sizeBefore);
        EXPECT_EQ(TextAt(bytes, PlayerRecord::Size, 1, 122, 20), c.stored);
        EXPECT_EQ(TextAt(bytes, PlayerRecord::Size, 2, 122, 20), c.stored);
        EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 80), 7);
    }
}

// The header spelled "ann" leaves record 1 current at the start; accepting must move to Ann's own
// record 2 and not stay on the header.
TEST_F(WelcomeTest, AHeaderNameInAnotherCaseStillLeadsToThePlayersOwnRecord) {
    Start({Header("ann"), Player("Ann")});
    ASSERT_EQ(profile.PlayerRecNo, 1);

    EXPECT_EQ(welcome.Command1_Click("ann", 0), WelcomeAnswer::Accepted);
    EXPECT_EQ(profile.PlayerRecNo, 2);
    profile.AnimSpeed = 180;
    profiles.SavePlayer(false);

    const auto bytes = PlayersBytes();
    // Offset 22 holds the animation speed: the 180 lands in record 2, while the header keeps 45
    // and its offset 80 reads 0.
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 2, 22), 180);
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 1, 22), 45) << "the header took the player's profile";
    EXPECT_EQ(Int16At(bytes, PlayerRecord::Size, 1, 80), 0) << "the header took the player's statistics";
}

// Accepting the name already in force leaves the file untouched, logs no SetCardSizePics, and
// keeps the unsaved AnimSpeed of 180.
TEST_F(WelcomeTest, TheSameNameAgainNeitherReloadsNorSaves) {
    Start({Header("Ann"), Player("Ann")});
    const auto before = PlayersBytes();
    profile.AnimSpeed = 180;

    EXPECT_EQ(welcome.Command1_Click("Ann", -1), WelcomeAnswer::Accepted);
    EXPECT_EQ(PlayersBytes(), before);
    EXPECT_TRUE(host.Lines("SetCardSizePics").empty()) << "the profile was applied again";
    EXPECT_EQ(profile.AnimSpeed, 180);
    EXPECT_TRUE(profile.SavePrefs);
}

// Each refused name must raise exactly one message box and write nothing; the expected answer
// differs by case, TryAgainEmpty for the first two and TryAgain for the rest.
TEST_F(WelcomeTest, UnusableNamesAreRefusedWithTheirMessages) {
    const std::string crlf(CRLF);
    const std::string badChars = "MsgBox 48 [Non-standard filename character] ";
    struct Case {
        std::string text;
        WelcomeAnswer answer;
        std::string message; // the start of the box's log line
    };
    const Case cases[] = {
        {"zarle", WelcomeAnswer::TryAgainEmpty,
         "MsgBox 48 [Impersonator Alert] There can ONLY be" + crlf + "ONE Zarle" + crlf + "and that's me!" +
             crlf + "Enter your real name please."},
        {" Quenor ", WelcomeAnswer::TryAgainEmpty,
         "MsgBox 48 [Impersonator Alert] Sorry dear, that name has been taken..." + crlf +
             "Enter another name please."},
        {"   ", WelcomeAnswer::TryAgain,
         "MsgBox 48 [Unknown Player] Please enter a name..." + crlf +
             "I'd like to know who I'm playing with!"},
        {"a/b", WelcomeAnswer::TryAgain, badChars},
        {"Mr. X", WelcomeAnswer::TryAgain, badChars},
        {"\xE5\x90\x8D\xE5\x89\x8D", WelcomeAnswer::TryAgain, // no single-byte form
         "MsgBox 48 [Non-standard name character] Your name can hold only Latin-1 letters"},
        {"tab\there", WelcomeAnswer::TryAgain,
         "MsgBox 48 [Non-standard name character] Your name cannot hold control characters"},
    };
    Start({Header("Ann"), Player("Ann")});
    const auto before = PlayersBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The log is cleared per case so the one-box check counts only this case's box.
        host.Log.clear();
        EXPECT_EQ(welcome.Command1_Click(c.text, -1), c.answer);
        const auto boxes = host.Lines("MsgBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].starts_with(c.message)) << boxes[0];
    }
    EXPECT_EQ(PlayersBytes(), before);
    EXPECT_EQ(profile.PlayerNames, std::vector<std::string>{"Ann"});
    // Accepting Zoë after all the refusals shows they left the prompt usable.
    EXPECT_EQ(welcome.Command1_Click("Zoë", -1), WelcomeAnswer::Accepted) << "single-byte letters are fine";
}

TEST_F(WelcomeTest, ANewNameIsRefusedWhenThePlayerFileHasNoRecordLeft) {
    Start({Header("Ann"), Player("Ann")});
    profile.PlayerNames.resize(LastPlayerRecord - 1, "Someone"); // records 2..32767 are taken
    const auto before = PlayersBytes();
    // Only the in-memory name list is filled; the file still holds two records, and the newcomer
    // is refused before anything is written.
    EXPECT_EQ(welcome.Command1_Click("Newcomer", -1), WelcomeAnswer::TryAgain);
    const auto boxes = host.Lines("MsgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].starts_with("MsgBox 48 [Too Many Players] There is no room for another player."))
        << boxes[0];
    EXPECT_EQ(PlayersBytes(), before);
    EXPECT_EQ(profile.PlayerNames.size(), size_t(LastPlayerRecord - 1));
    EXPECT_EQ(welcome.Command1_Click("Ann", -1), WelcomeAnswer::Accepted) << "a known player still comes in";
}

// "Dr. Who" holds a dot that typed text refuses, as in the "Mr. X" case, yet picked with its index
// it is accepted as record 3 with no message box.
TEST_F(WelcomeTest, ANamePickedFromTheListIsNotTestedAgain) {
    Start({Header("Ann"), Player("Ann"), Player("Dr. Who")});
    EXPECT_EQ(welcome.Command1_Click("Dr. Who", ListIndex("Dr. Who")), WelcomeAnswer::Accepted);
    EXPECT_EQ(profile.PlayerRecNo, 3);
    EXPECT_TRUE(host.Lines("MsgBox").empty());
}

} // namespace
} // namespace zarle::testing
