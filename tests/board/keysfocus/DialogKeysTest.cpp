// The windows that ask, by the keyboard alone under a window manager: Tab reaches every choice a
// window offers, the arrow keys make it, Enter takes the window's default and Escape leaves.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "base/records/RecordFile.h"
#include "base/records/ScoreRecord.h"
#include "board/menus/MenuEntries.h"
#include "network/scores/NetScoreLists.h"
#include "network/scoreswindow/frmScoresNet.h"
#include "opponents/dialogs/frmMulti.h"
#include "opponents/dialogs/frmSpeed.h"
#include "persistence/dialogs/frmOptions.h"
#include "persistence/dialogs/frmScoreStat.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace zarle::test {
namespace {

constexpr int AboutEntry = 7; // Help

class DialogKeys : public PlayedProgramTest {};

// Both paces take the keys: Tab to each scroll bar, an arrow moves it the way it points (Left
// slower, Up toward "Faster" at the top), Enter is Done.
TEST_F(DialogKeys, SpeedSetsBothPacesByKeys) {
    StartOnScreen();
    const int level = Profile->SpeedLevel;
    int position = -1;
    const ModalWatch<frmSpeed> speed([&](frmSpeed& w) {
        ASSERT_TRUE(XTabTo({w.HScroll1})) << "Tab never reaches Zarle's speed";
        XKeys({level > 0 ? "Left" : "Right"});
        ASSERT_TRUE(XTabTo({w.VScroll1})) << "Tab never reaches the animation speed";
        position = w.VScroll1->value();
        XKeys({position > 0 ? "Up" : "Down"});
        EXPECT_EQ(w.VScroll1->value(), position > 0 ? position - 1 : 1);
        XKeys({"Return"});
    });
    XKeys({"F5"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return speed.Ran(); }, 5000)) << "F5 showed no speed";
    EXPECT_EQ(Profile->SpeedLevel, level > 0 ? level - 1 : 1);
}

// Opponents Setup at two players: Tab reaches the centers beside the opponent count, the default or
// custom sounds and the avatar, each past the others.
TEST_F(DialogKeys, OpponentsSetupReachesTheCentersTheSoundsAndTheAvatarByTab) {
    StartOnScreen();
    ASSERT_EQ(Game->NumPlayers, 2);
    const int centers = Game->NumCenters;
    const ModalWatch<frmMulti> setup([&](frmMulti& w) {
        EXPECT_TRUE(XTabTo({w.OptWav[0], w.OptWav[1]})) << "Tab never reaches Default or Custom sounds";
        ASSERT_TRUE(XTabTo({w.HScrollAvatar})) << "Tab never reaches the avatar";
        const int avatar = w.HScrollAvatar->value();
        const bool back = avatar > w.HScrollAvatar->minimum();
        XKeys({back ? "Left" : "Right"});
        EXPECT_EQ(w.HScrollAvatar->value(), back ? avatar - 1 : avatar + 1) << "the arrow chose no neighbour";
        ASSERT_TRUE(XTabTo({w.optCenters[0], w.optCenters[1]})) << "Tab never reaches the centers";
        XKeys({centers == 3 ? "Right" : "Left"});
        ASSERT_TRUE(XTabTo({w.cmdDone}));
        XKeys({"Return"});
    });
    XKeys({"F10"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup.Ran(); }, 5000)) << "F10 showed no opponents setup";
    EXPECT_EQ(Game->NumCenters, centers == 3 ? 4 : 3);
}

// Preferences: Tab reaches the card sounds beside the card styles, and the back design on its tab;
// OK takes both.
TEST_F(DialogKeys, PreferencesReachTheCardSoundsAndTheBackDesignByTab) {
    StartOnScreen();
    const int skin = Profile->BackgroundIdx == 1 ? 1 : 0;
    const int design = Profile->BackDesign;
    const ModalWatch<frmOptions> preferences([&](frmOptions& w) {
        ASSERT_TRUE(XTabTo({w.OptSound[0], w.OptSound[1]})) << "Tab never reaches Wood or Metallic";
        XKeys({skin == 0 ? "Right" : "Left"});
        XKeys({"ctrl+Tab"}, 300);
        ASSERT_TRUE(XTabTo({w.HScrollBacks})) << "Tab never reaches the back design";
        XKeys({design > 0 ? "Left" : "Right"});
        EXPECT_EQ(w.ChosenBackDesign(), design > 0 ? design - 1 : 1);
        XKeys({"Return"}, 300);
    });
    XKeys({"End"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return preferences.Ran(); }, 5000)) << "End showed no preferences";
    EXPECT_EQ(Profile->BackgroundIdx == 1 ? 1 : 0, 1 - skin);
    EXPECT_NE(Profile->BackDesign, design);
}

// Preferences: the picture that resets the deck and the mat is a stop of Tab after Mat Color;
// Space resets them, and Enter then takes them as OK does.
TEST_F(DialogKeys, PreferencesResetTheDeckByKeys) {
    StartOnScreen();
    const ModalWatch<frmOptions> preferences([&](frmOptions& w) {
        XKeys({"ctrl+Tab"}, 300);
        ASSERT_TRUE(XTabTo({w.HScrollBacks})) << "Tab never reaches the back design";
        if (w.ChosenBackDesign() == 1) XKeys({"Right"});
        ASSERT_NE(w.ChosenBackDesign(), 1);
        ASSERT_TRUE(XTabTo({w.FilePic[0]})) << "Tab never reaches Reset defaults";
        XKeys({"space"});
        EXPECT_EQ(w.ChosenBackDesign(), 1);
        XKeys({"Return"}, 300);
    });
    XKeys({"End"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return preferences.Ran(); }, 5000)) << "End showed no preferences";
    EXPECT_EQ(Profile->BackDesign, 1);
}

// Scores and Stats: the players' grid takes the keys, so that a player is chosen for Clear Player
// Scores without the mouse.
TEST_F(DialogKeys, ScoresChooseAPlayerByKeys) {
    StartOnScreen();
    Box.Answers = {AnswerYes};
    const ModalWatch<frmScoreStat> scores([&](frmScoreStat& w) {
        ASSERT_TRUE(XTabTo({w.GridScores})) << "Tab never reaches the players";
        XKeys({"Down"});
        EXPECT_EQ(w.GridScores->item(w.GridScores->currentRow(), 0)->text(), "Tester");
        ASSERT_TRUE(XTabTo({w.Maintance[2]}));
        XKeys({"space"});
        EXPECT_EQ(w.Label1->text(), "Scores removed!");
        XKeys({"Escape"});
    });
    XKeys({"F3"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return scores.Ran(); }, 5000)) << "F3 showed no scores";
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "Are you sure you want to Clear Player Scores?");
}

// Internet Game Scores: the grid lets Tab go on to the buttons, and Up and Down choose the line-up
// shown chosen: Delete Opponent deletes that one.
TEST_F(DialogKeys, InternetScoresChooseALineUpByKeysAndDeleteThatOne) {
    const std::filesystem::path file = File("users") / "Tester_3.ran";
    {
        std::filesystem::create_directories(file.parent_path());
        RecordFile scores(file, NetScoreRecord::Size, RecordFile::Access::Create);
        const std::vector<NetScoreRecord> records{
            {"Tester", 2, 1, 0, 5},  {"Tester", 1, 1, 3, 2}, {"Bob", 1, 0, -3, 2}, {"Carol", 1, 0, -3, 2},
            {"Tester", 1, 0, -3, 5}, {"Dave", 1, 1, 3, 5},   {"Erin", 1, 0, -3, 5}};
        for (size_t i = 0; i < records.size(); ++i)
            ASSERT_TRUE(WriteRecord(scores, int64_t(i + 1), records[i]));
    }
    StartOnScreen();
    Box.Answers = {AnswerYes};
    XChooseMenuEntry(InternetMenu, InternetScoresEntry);
    QPointer<QWidget> shown;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (shown = ShownWindow("frmScoresNet")) != nullptr; }, 5000))
        << "no Internet Game Scores";
    Settled(*shown);
    ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == shown; }, 3000))
        << "the scores have no focus";
    auto& w = static_cast<frmScoresNet&>(*shown);
    ASSERT_TRUE(XTabTo({w.cboMulti}));
    XKeys({"Down"});
    ASSERT_EQ(w.cboMulti->currentIndex(), 1) << "not the 3-player games";
    ASSERT_TRUE(XTabTo({w.GridNET})) << "Tab never reaches the scores";
    XKeys({"Down"});
    XKeys({"Down"});
    EXPECT_EQ(w.SelectedRec(), 5) << "the second line-up is not chosen";
    ASSERT_TRUE(XTabTo({w.Command4})) << "Tab never leaves the scores for Delete Opponent";
    XKeys({"space"});
    XKeys({"Escape"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }, 3000))
        << "Escape left it open";
    std::vector<std::string> left;
    for (const NetScoreRecord& r : ReadNetScores(file, 3)) left.push_back(r.Name);
    EXPECT_EQ(left, (std::vector<std::string>{"Tester", "Tester", "Bob", "Carol"}));
}

TEST_F(DialogKeys, EscapeClosesAbout) {
    StartOnScreen();
    const ModalWatch<QWidget> about([](QWidget& w) {
        EXPECT_EQ(w.objectName(), "frmAbout");
        XKeys({"Escape"});
    });
    XChooseMenuEntry(HelpMenu, AboutEntry);
    EXPECT_TRUE(about.Ran()) << "no About";
}

} // namespace
} // namespace zarle::test
