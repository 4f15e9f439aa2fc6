// A player file with a record of a blank name between the players, as an older program left it or a
// hand wrote it, started afresh and used by a player's real keys and clicks on a screen with a
// window manager: the welcome offers no empty entry for it, and Scores and Stats lists every player
// after it, counts their games in the computer's totals, offers each on the statistics tab and
// deletes or clears the player whose row was picked, by a click or by keys.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "base/records/PlayerRecord.h"
#include "persistence/dialogs/frmScoreStat.h"
#include "persistence/dialogs/frmWelcome.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace zarle::test {
namespace {

constexpr size_t NameAt = 122; // the player's name in a record: the first seat's
constexpr size_t NameWidth = 20;

using Names = std::vector<std::string>;

struct BlankName {
    const char* What;
    std::string Bytes; // the twenty bytes of the name field
};

class PlayerList : public PlayedProgramTest, public ::testing::WithParamInterface<BlankName> {
  protected:
    // Record 1 names Ann as the last player; Ann, the blank record, Bob and Cid follow.
    void WritePlayerFile() {
        std::ifstream in(File("Data/Players.sav"), std::ios::binary);
        std::vector<uint8_t> header(PlayerRecord::Size);
        in.read(reinterpret_cast<char*>(header.data()), PlayerRecord::Size);
        in.close();
        const PlayerRecord start = PlayerRecord::Decode(header);
        const auto player = [&](const std::string& name, int games, int wins, int margin) {
            PlayerRecord rec = start;
            rec.Seats[0].Name = name;
            rec.Games[0] = static_cast<int16_t>(games);
            rec.Wins[0] = static_cast<int16_t>(wins);
            rec.Margin[0] = static_cast<int16_t>(margin);
            return rec.Encode();
        };
        std::vector<std::array<uint8_t, PlayerRecord::Size>> records = {
            player("Ann", 0, 0, 0), player("Ann", 5, 2, 10), player("x", 3, 1, 4), player("Bob", 7, 3, -6),
            player("Cid", 2, 2, 20)};
        std::copy(GetParam().Bytes.begin(), GetParam().Bytes.end(), records[2].begin() + NameAt);
        std::ofstream out(File("Data/Players.sav"), std::ios::binary | std::ios::trunc);
        for (const auto& rec : records)
            out.write(reinterpret_cast<const char*>(rec.data()), std::streamsize(rec.size()));
    }

    static std::string Cell(const QTableWidget& grid, int row, int column) {
        const QTableWidgetItem* item = grid.item(row, column);
        return item ? item->text().toStdString() : std::string();
    }
    // The cells of a column that hold anything, top down.
    static Names Column(const QTableWidget& grid, int column) {
        Names cells;
        for (int row = 0; row < grid.rowCount(); ++row)
            if (!Cell(grid, row, column).empty()) cells.push_back(Cell(grid, row, column));
        return cells;
    }
    static Names Entries(const QComboBox& list) {
        Names entries;
        for (int i = 0; i < list.count(); ++i) entries.push_back(list.itemText(i).toStdString());
        return entries;
    }
};

TEST_P(PlayerList, ABlankNamedRecordHidesNobody) {
    WritePlayerFile();
    Names offered;
    const ModalWatch<frmWelcome> welcome([&](frmWelcome& w) {
        offered = Entries(*w.Combo1);
        XKeys({"Return"});
    });
    ASSERT_EQ(Start(""), StartOutcome::Running);
    ASSERT_TRUE(welcome.Ran()) << "no welcome";
    // The last player first, the others, and the one empty entry for a new name at the end.
    EXPECT_EQ(offered, (Names{"Ann", "Bob", "Cid", ""}));
    ASSERT_EQ(Game->PlayerName, "Ann");
    Settled(Window->Window());
    ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &Window->Window(); }, 3000));

    const ModalWatch<frmScoreStat> scores([&](frmScoreStat& w) {
        const QTableWidget& grid = *w.GridScores;
        EXPECT_EQ(Column(grid, 0), (Names{"Zarle", "Ann", "Bob", "Cid"}));
        // The computer's side of the listed players' games: 14 games, 7 won, 7 lost, margin -24.
        EXPECT_EQ(Cell(grid, 0, 1), "14");
        EXPECT_EQ(Cell(grid, 0, 2), "7");
        EXPECT_EQ(Cell(grid, 0, 3), "7");
        EXPECT_EQ(Cell(grid, 0, 4), "-24");

        QTabBar& tabs = *w.SSTab1->tabBar();
        XClick(tabs, tabs.tabRect(StatisticsTab).center());
        ASSERT_EQ(w.SSTab1->currentIndex(), StatisticsTab);
        EXPECT_EQ(Entries(*w.Combo1), (Names{"Ann", "Bob", "Cid"}));
        XClick(tabs, tabs.tabRect(ScoresTab).center());

        // Bob's row picked by a click on his name, then "Delete Player" and Yes.
        XClick(*grid.viewport(), grid.visualItemRect(grid.item(2, 0)).center());
        Box.Answers = {AnswerYes};
        XClick(*w.Maintance[0]);
        EXPECT_EQ(w.Label1->text().toStdString(), "Player removed!");
        EXPECT_EQ(Column(grid, 0), (Names{"Zarle", "Ann", "Cid"}));

        // Cid's row picked by keys alone, then "Clear Player Scores" and Yes.
        const auto tabTo = [&](const QWidget& target) {
            for (int i = 0; i < 12 && !target.hasFocus(); ++i) XKeys({"Tab"});
            return target.hasFocus();
        };
        ASSERT_TRUE(tabTo(grid)) << "Tab never reaches the scores";
        XKeys({"ctrl+Home", "Down", "Down"});
        EXPECT_EQ(w.SelectedRow(), 3) << "the keys picked no row";
        ASSERT_TRUE(tabTo(*w.Maintance[2])) << "Tab never reaches Clear Player Scores";
        Box.Answers = {AnswerYes};
        XKeys({"space"});
        EXPECT_EQ(w.Label1->text().toStdString(), "Scores removed!");
        EXPECT_EQ(Cell(grid, 2, 0), "Cid");
        EXPECT_EQ(Cell(grid, 2, 1), "0");
        XKeys({"Escape"});
    });
    XKeys({"F3"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return scores.Ran(); }, 5000)) << "F3 opened no Scores and Stats";
    Close();

    // A new start lists the same players: Bob's record went, the blank one and Cid's stayed.
    AnswerWelcomeWith("Ann");
    ASSERT_EQ(Start(""), StartOutcome::Running);
    Names names;
    for (const std::string& name : Profile->PlayerNames)
        if (name == "Ann" || name == "Bob" || name == "Cid") names.push_back(name);
    EXPECT_EQ(names, (Names{"Ann", "Cid"}));
}

INSTANTIATE_TEST_SUITE_P(BlankNames, PlayerList,
                         ::testing::Values(BlankName{"Spaces", std::string(NameWidth, ' ')},
                                           BlankName{"ZeroBytes", std::string(NameWidth, '\0')},
                                           BlankName{"NoBreakSpaces", std::string(NameWidth, '\xA0')}),
                         [](const ::testing::TestParamInfo<BlankName>& info) { return info.param.What; });

} // namespace
} // namespace zarle::test
