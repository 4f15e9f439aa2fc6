// The scores viewer on real files: the player's own 2-player file first, "Next ->" to the next
// player, a line-up chosen by a click and deleted, and a whole file deleted.

#include "tests/support/engine/FakeServices.h"
#include "network/scores/NetScoreFiles.h"
#include "network/scores/NetScoreLists.h"
#include "base/records/RecordFile.h"
#include "tests/support/TempFolder.h"
#include "network/scoreswindow/frmScoresNet.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace zarle {
namespace {

// The users folder holds Alice's two- and three-player files and Bob's two-player file, and Bob is
// the player whose window opens.
class ScoresViewerTest : public ::testing::Test, protected testing::TempFolder {
  protected:
    void SetUp() override {
        s.AppPath = Path("").string();
        s.PlayerName = "Bob";
        Make("Alice_2.ran", {{"Alice", 2, 1, 1, 3}, {"zed", 1, 1, 4, 3}, {"Bob", 1, 0, -3, 3}});
        Make("Alice_3.ran", {{"Alice", 2, 1, 0, 5},
                             {"Alice", 1, 1, 3, 2},
                             {"Bob", 1, 0, -3, 2},
                             {"Carol", 1, 0, -3, 2},
                             {"Alice", 1, 0, -3, 5},
                             {"Bob", 1, 1, 3, 5},
                             {"Dave", 1, 0, -3, 5}});
        Make("Bob_2.ran", {{"Bob", 1, 1, 3, 2}, {"Alice", 1, 1, 3, 2}});
        // Fills the profile's user list with the stems of the .ran files in byte order, here
        // Alice_2, Alice_3, Bob_2. The window is handed this same function as its callback.
        ReadUsers();
    }
    void Make(const char* name, std::vector<NetScoreRecord> records) {
        std::filesystem::create_directories(Path("users"));
        RecordFile file(Path("users") / name, NetScoreRecord::Size, RecordFile::Access::Create);
        for (size_t i = 0; i < records.size(); ++i) WriteRecord(file, int64_t(i + 1), records[i]);
    }
    void ReadUsers() {
        profile.UserList.clear();
        for (const auto& e : std::filesystem::directory_iterator(Path("users")))
            if (e.path().extension() == ".ran") profile.UserList.push_back(e.path().stem().string());
        std::ranges::sort(profile.UserList);
    }
    // Rows are 1-based here and 0-based in the widget. A cell with no item reads as empty, which
    // is how rows left after a deletion are checked.
    static QString Cell(frmScoresNet& w, int row, int column) {
        const auto* item = w.GridNET->item(row - 1, column);
        return item ? item->text() : QString();
    }
    // Clicks the centre of the cell on the viewport, so the grid's own mouse handling decides what
    // gets selected.
    static void ClickCell(frmScoresNet& w, int row, int column) {
        auto* grid = w.GridNET;
        const QRect r = grid->visualRect(grid->model()->index(row - 1, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }

    GameState s;
    ProfileState profile;
    testing::Transcript log;
    testing::FakeMessageBox box{log};
};

// Bob's own file opens first although Alice_2 comes first in the list. On Alice's page the rows
// show Bob before zed, the reverse of the file's order, and column 4 of zed's row shows its
// margin, 4.
TEST_F(ScoresViewerTest, ShowsTheOwnFileFirstSortedThenTheNextPlayer) {
    frmScoresNet w(s, profile, box, [this] { ReadUsers(); });
    w.show();
    EXPECT_EQ(w.Label1->text(), "ZarleNET Player: Bob");
    EXPECT_EQ(Cell(w, 1, 0), "Alice");
    EXPECT_EQ(Cell(w, 1, 3), "0");
    QTest::mouseClick(w.CmdNext, Qt::LeftButton);
    EXPECT_EQ(w.Label1->text(), "ZarleNET Player: Alice");
    EXPECT_EQ((QStringList{Cell(w, 1, 0), Cell(w, 2, 0), Cell(w, 2, 4)}), (QStringList{"Bob", "zed", "4"}));
    QTest::mouseClick(w.CmdNext, Qt::LeftButton); // Alice's 3-player file is skipped
    EXPECT_EQ(w.Label1->text(), "ZarleNET Player: Bob");
}

TEST_F(ScoresViewerTest, ALineUpIsChosenByAnyOfItsNamesAndDeleted) {
    s.PlayerName = "Alice";
    frmScoresNet w(s, profile, box, [this] { ReadUsers(); });
    w.show();
    // Qt emits activated only on user interaction, not from setCurrentIndex, so the signal is
    // emitted by hand to make the window switch files.
    w.cboMulti->setCurrentIndex(1);
    emit w.cboMulti->activated(1);
    // Rows 1 to 3 are the line-up at record 2 and row 4 is its separator; rows 5 to 7 are the
    // line-up at record 5, with Dave last.
    EXPECT_EQ((QStringList{Cell(w, 4, 0), Cell(w, 7, 0)}), (QStringList{" ", "Dave"}));
    ClickCell(w, 4, 0); // a separator
    // Neither a separator nor a number cell selects anything. A name in row 7 selects record 5, as
    // PickLineUp(7, 3) gives.
    EXPECT_EQ(w.SelectedRec(), 0);
    ClickCell(w, 6, 2); // a number
    EXPECT_EQ(w.SelectedRec(), 0);
    ClickCell(w, 7, 0);
    EXPECT_EQ(w.SelectedRec(), 5);
    // The queued yes confirms the deletion, leaving only the first line-up, with Carol last, and
    // an empty row 5.
    box.Answers = {AnswerYes};
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    const auto left = ReadNetScores(Path("users") / "Alice_3.ran", 3);
    ASSERT_EQ(left.size(), 4u);
    EXPECT_EQ(left[3].Name, "Carol");
    EXPECT_EQ(Cell(w, 5, 0), "");
}

TEST_F(ScoresViewerTest, DeletingWithoutAChoiceAsksForOneAndDeleteFileMovesOn) {
    frmScoresNet w(s, profile, box, [this] { ReadUsers(); });
    w.show();
    // With nothing chosen, the delete only writes a prompt in Label1 and opens no message box.
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    EXPECT_EQ(w.Label1->text(), "Select a player");
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();

    // Yes answers the file deletion's question and OK closes the box that reports it. The window
    // then shows Alice's file.
    box.Answers = {AnswerYes, AnswerOk};
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(Path("users") / "Bob_2.ran"));
    EXPECT_EQ(log.Containing("\"Score file eliminated.\" 48 \"DELETE Score File\"").size(), 1u) << log.Dump();
    EXPECT_EQ(w.Label1->text(), "ZarleNET Player: Alice");
}

TEST_F(ScoresViewerTest, DeletingAnOpponentOfATwoPlayerFile) {
    frmScoresNet w(s, profile, box, [this] { ReadUsers(); });
    w.show();
    QTest::mouseClick(w.CmdNext, Qt::LeftButton);
    // Row 2 on Alice's page is zed. Once zed is deleted, Bob moves down to record 2 and the grid's
    // second row is empty.
    ClickCell(w, 2, 0);
    box.Answers = {AnswerYes};
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    const auto left = ReadNetScores(Path("users") / "Alice_2.ran", 2);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1].Name, "Bob");
    EXPECT_EQ(Cell(w, 2, 0), "");
}

// A score file of random bytes, and one with a row of garbage and one of -5908 games: the viewer
// tells each once, in the "Damaged files" box, and shows only the sound rows, now and later.
TEST_F(ScoresViewerTest, ADamagedScoreFileIsToldOnceAndShowsOnlyItsSoundRows) {
    // After the owner and Alice, Bob's file now holds a name with control bytes and a record of
    // -5908 games.
    Make("Bob_2.ran", {{"Bob", 3, 2, 5, 4}, {"Alice", 1, 1, 3, 4}, {"\x01\x1b[2J", 1, 0, 0, 4}, {"Carol", -5908, 3, 1, 4}});
    // Bytes from a fixed-seed linear congruential generator, so every run writes the same garbage
    // to Zed_2.ran.
    std::string noise(4000, '\0');
    uint32_t seed = 35;
    for (char& b : noise) b = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);
    std::ofstream(Path("users") / "Zed_2.ran", std::ios::binary) << noise;
    ReadUsers();
    const auto told = [&] { return log.Starting({"MsgBox"}); };
    // Collects the non-empty names and checks that no cell holds a C0 or C1 control character or
    // DEL, and that no games count is negative.
    const auto rows = [](frmScoresNet& w) {
        QStringList names;
        for (int row = 1; row <= w.GridNET->rowCount(); ++row) {
            const QString name = Cell(w, row, 0);
            if (!name.isEmpty()) names << name;
            for (int column = 0; column < 5; ++column)
                EXPECT_FALSE(Cell(w, row, column).contains(QRegularExpression("[\x01-\x1f\x7f-\x9f]")));
            if (!Cell(w, row, 1).isEmpty()) EXPECT_GE(Cell(w, row, 1).toInt(), 0) << "games";
        }
        return names;
    };
    // Opening the window twice shows the same rows both times, while each damaged file is told
    // only once in all.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        frmScoresNet w(s, profile, box, [this] { ReadUsers(); });
        w.show();
        EXPECT_EQ(w.Label1->text(), "ZarleNET Player: Bob");
        EXPECT_EQ(rows(w), QStringList{"Alice"});
        QTest::mouseClick(w.CmdNext, Qt::LeftButton);
        EXPECT_EQ(w.Label1->text(), "ZarleNET Player: Zed");
        EXPECT_EQ(rows(w), QStringList{});
    }
    // There is one box per damaged file, Bob's first. It gives the count of records taken out, the
    // name of the .damaged copy and the "Damaged files" title.
    const auto boxes = told();
    ASSERT_EQ(boxes.size(), 2u) << log.Dump();
    EXPECT_NE(boxes[0].find("Bob_2.ran is damaged (it holds garbage). 2 records that could not be read were taken "
                            "out. The damaged file was kept as Bob_2.ran.damaged.\" 48 \"Damaged files\""),
              std::string::npos)
        << boxes[0];
    EXPECT_NE(boxes[1].find("Zed_2.ran is damaged (it holds garbage)."), std::string::npos) << boxes[1];
    // After the repair, record 1's last field drops from 4 to 2, while Alice's record keeps its 4.
    EXPECT_EQ(ReadNetScores(Path("users") / "Bob_2.ran", 2),
              (std::vector<NetScoreRecord>{{"Bob", 3, 2, 5, 2}, {"Alice", 1, 1, 3, 4}}));
}

} // namespace
} // namespace zarle
