// The browser start, file tests, name checks, the read-only text store, the rules captions, the
// undo log and the "#"-separated numbers of the network messages.

#include "engine/Utilities.h"
#include "engine/DeckMessage.h"
#include "tests/support/engine/FakeTable.h"
#include "tests/support/TempFolder.h"
#include "engine/UndoLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zarle::testing {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& path, const std::string& content = "") {
    // Parent folders are created first. The binary stream writes the content byte for byte, and
    // the default content leaves an empty file.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

TEST(FileExistsTest, FilesAndPatterns) {
    TempFolder folder;
    const std::string root = folder.Path().string();
    Touch(folder.Path() / "Data" / "~105.tmp");
    Touch(folder.Path() / "Data" / "Zarle.pms");
    EXPECT_TRUE(FileExists(root + "/Data/~105.tmp"));
    EXPECT_TRUE(FileExists(root + "/Data/*.tmp"));
    // Backslashes work as separators, and patterns match without regard to case.
    EXPECT_TRUE(FileExists(root + "\\Data\\*.TMP"));
    EXPECT_TRUE(FileExists(root + "/Data/zarle.PMS")) << "names compare without regard to case";
    EXPECT_TRUE(FileExists(root + "/Data/Z?rle.*"));
    EXPECT_FALSE(FileExists(root + "/Data/*.pmw"));
    EXPECT_FALSE(FileExists(root + "/Data/Vova.pms"));
    // A pattern in a folder that does not exist finds nothing rather than failing.
    EXPECT_FALSE(FileExists(root + "/Nowhere/*.tmp"));
    EXPECT_FALSE(FileExists(""));
}

TEST(OpenBrowserTest, AFailedStartIsReported) {
    Transcript log;
    FakeMessageBox box(log);
    std::vector<std::string> opened;
    for (const bool started : {true, false}) {
        OpenBrowser(
            box,
            [&](std::string_view address) {
                opened.emplace_back(address);
                return started;
            },
            "https://example.org/online/ipaddress.html");
    }
    // The address is handed over on both starts. Only the failed second start produces a box, and
    // "-> 1" is the fake box's answer.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], "https://example.org/online/ipaddress.html");
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"MsgBox \"Unable to launch default browser\" 0 \"\" -> 1"});
}

TEST(BadFileNameCharsTest, OneBoxForTheFirstForbiddenCharacter) {
    Transcript log;
    FakeMessageBox box(log);
    EXPECT_FALSE(BadFileNameChars(box, "Pat Smith"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(BadFileNameChars(box, "a.b"));
    // Three forbidden characters still give one box, so the log holds exactly two identical boxes.
    EXPECT_TRUE(BadFileNameChars(box, "a/b:c*d"));
    const std::string box1 =
        "MsgBox \"Please do not use the following characters:  \\r\\n\\r\\n/ \\ : * . ? ! < > | "
        "\"\\r\\n\\r\\nPlease re-enter.\" 48 \"Non-standard filename character\" -> 1";
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{box1, box1}));
}

// A typed name is cut to 20 characters, not bytes, and refused for what it really holds: a
// letter the player file cannot keep is named, never turned into a "?" that the box of file-name
// characters then blames.
TEST(PlayerNameTest, IsCutByCharactersAndRefusedForWhatItHolds) {
    EXPECT_EQ(TypedPlayerName("  " + std::string(25, 'x') + " "), std::string(20, 'x'));
    std::string twentyFiveE;
    for (int i = 0; i < 25; ++i) twentyFiveE += "\xC3\xA9"; // é
    // Each "é" is two bytes, so 20 characters are 40 bytes.
    EXPECT_EQ(TypedPlayerName(twentyFiveE), twentyFiveE.substr(0, 40));

    struct Case {
        std::string Name;
        std::string Refusal; // part of the box's text; nothing: the name is taken
    };
    const std::string latin1 = "can hold only Latin-1 letters, the letters of Western European languages:";
    const std::string control = "cannot hold control characters, such as a tab or a line break.";
    const std::string fileName = "Please do not use the following characters";
    const std::vector<Case> cases{
        {"Zo\xC3\xAB", ""}, // Zoë
        {"Mr. X", fileName},
        {"What?", fileName},
        {"\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1", latin1},                             // Σοφία
        {"\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1", "\"\xCE\xA3\" (U+03A3) is not one"}, // names the Σ
        {"Bob \xE2\x98\x83", "\"\xE2\x98\x83\" (U+2603) is not one of them."},            // ☃
        {"\xCE\x9D\xCE\xB9\xCE\xBA\xCE\xB7", "\"\xCE\x9D\" (U+039D) is not one"}, // Νικη, Nu like N
        {"tab\there", control},
        {"next\xC2\x85line", control}, // U+0085, a line break of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Transcript log;
        FakeMessageBox box(log);
        EXPECT_EQ(BadPlayerName(box, c.Name), !c.Refusal.empty());
        if (c.Refusal.empty()) {
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        // Only part of the box's text is matched, so each case checks what the refusal names.
        EXPECT_NE(log.Lines()[0].find(c.Refusal), std::string::npos) << log.Lines()[0];
    }
}

TEST(ReadDataTextTest, TrimmedRecordsEachFollowedByABlank) {
    TempFolder folder;
    std::string store;
    for (int n = 1; n <= 6; ++n) {
        std::string line = "  line " + std::to_string(n);
        // Each record is exactly 100 characters, padded with spaces, so record n starts at byte
        // 100 × (n - 1).
        line.resize(100, ' ');
        store += line;
    }
    Touch(folder.Path() / "Data" / "snack.ade", store);
    const std::string app = folder.Path().string();
    EXPECT_EQ(ReadDataText(app, 5, 5), "line 5 ");
    EXPECT_EQ(ReadDataText(app, 2, 3), "line 2 line 3 ");
    // Records 7 and 8 lie past the six written. Each reads as empty and adds only its blank.
    EXPECT_EQ(ReadDataText(app, 6, 8), "line 6   ") << "records past the end read as blanks";
    // A start past the end record reads nothing.
    EXPECT_EQ(ReadDataText(app, 4, 3), "");
    EXPECT_EQ(ReadDataText(app + "/missing", 1, 2), "");
}

TEST(RulesRefreshTest, RulesAndLevelCaptions) {
    FakeTable table;
    GameState& s = table.State;
    s.SideSizeM1 = 25;
    s.ForcedMask = 1;
    s.SeatRec1.Level = 2;
    s.LevelNames = {"Level: Average", "Level: Clever", "Level: Ruthless"};
    table.Game.RulesRefresh();
    s.NetMode = 1;
    s.ShuffleApart = true;
    // The second refresh runs in net mode with separate decks, so the level caption gives way to
    // the decks caption.
    table.Game.RulesRefresh();
    EXPECT_EQ(
        table.Log.Lines(),
        (std::vector<std::string>{"lblRules = \"Rules: 26 cards Ace\"", "lblLevel = \"Level: Ruthless\"",
                                  "lblRules = \"Rules: 26 cards Ace\"", "lblLevel = \"Decks: separate\""}));
}

TEST(UndoLogTest, EveryPlayOfTheTurnAddsARecord) {
    TempFolder folder;
    FakeTable table;
    GameState& s = table.State;
    s.AppPath = folder.Path().string();
    table.Game.TempMoves_Open(true);
    ASSERT_TRUE(s.TempMovesOpen);
    table.SetTable(2, 20);
    s.PTurn = 1;
    // The record count starts at 1, and each move of the turn adds one: two moves give 3.
    s.MoveRecNo = 1;
    s.PlayerCards[2] = CardOfId(1);
    s.PlayerCards[3] = CardOfId(2);
    s.HandCount = 5;
    for (int slot : {2, 3}) {
        s.SrcSlot = static_cast<int16_t>(slot);
        s.CenterIdx = 1;
        table.Game.Player_Move();
    }
    EXPECT_EQ(s.MoveRecNo, 3);
    UndoLog* log = table.Game.UndoLogFile();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Read(2)[0], 1);
    EXPECT_EQ(log->Read(3)[0], 2);
    // Three records of 6038 bytes each, 18114 bytes, are in the file.
    EXPECT_EQ(fs::file_size(folder.Path() / "~tempmoves.sav"), 3u * 6038u);
}

TEST(UndoLogTest, AFolderThatCannotHoldTheLogIsGivenUp) {
    TempFolder folder;
    FakeTable table;
    // A folder in place of the log file: every open fails.
    fs::create_directories(folder.Path() / "~tempmoves.sav");
    table.State.AppPath = folder.Path().string();
    table.Game.TempMoves_Open(true);
    EXPECT_FALSE(table.State.TempMovesOpen);
    EXPECT_EQ(table.Game.UndoLogFile(), nullptr);
    EXPECT_TRUE(table.Log.Lines().empty()) << "nothing is reported";
}

TEST(DeckMessageTest, NumbersBetweenHashes) {
    EXPECT_EQ(HashSeparatedNumbers(" 5# 13#-1#"), (std::vector<int16_t>{5, 13, -1}));
    EXPECT_EQ(HashSeparatedNumbers(" 7"), (std::vector<int16_t>{7}));
    // Empty text gives an empty list, not a failure.
    EXPECT_EQ(HashSeparatedNumbers(""), (std::vector<int16_t>{}));
    EXPECT_FALSE(HashSeparatedNumbers(" 5##"));
    EXPECT_FALSE(HashSeparatedNumbers(" 5#x#"));
    // An empty field, text that is not a number, or a number too big for int16_t such as 99999
    // makes the whole parse fail.
    EXPECT_FALSE(HashSeparatedNumbers(" 99999#"));
}

TEST(DeckMessageTest, AnOlderHostsValuesMustMatchItsIds) {
    // Version "74" sends the values, then the ids. The values 1 and 2 match the ranks of ids 1 and
    // 15, so the message is accepted.
    EXPECT_TRUE(ParseDeckMessage(" 1# 2# 1# 15#", "74", 2, false, 104));
    // The value 3 does not match id 15, which ranks 2, so the message is refused.
    EXPECT_FALSE(ParseDeckMessage(" 1# 3# 1# 15#", "74", 2, false, 104));
    const auto legacy = ParseDeckMessage(" 4# 4#", "40", 2, false, 104);
    ASSERT_TRUE(legacy);
    EXPECT_EQ(legacy->Cards[1], (CardRec{4, 4})) << "version 40 sends values only; ids are taken equal";
}

} // namespace
} // namespace zarle::testing
