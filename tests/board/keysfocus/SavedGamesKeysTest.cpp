// The saved-games window by real keys under a window manager: moving the focus never changes the
// slot the player chose, a saved game is replaced only in a slot he picked or after a question whose
// Enter keeps it, and a name the save file cannot keep is refused, naming the letter.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "base/records/RecordFile.h"
#include "base/records/SavedGameRecord.h"
#include "persistence/dialogs/frmSave.h"
#include "tests/support/engine/LastCardsGame.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

namespace zarle::test {
namespace {

class SavedGamesKeys : public PlayedProgramTest {
  protected:
    std::string SlotName(int slot) const {
        RecordFile file(File("Data/backup.sav"), SavedGameRecord::Size, RecordFile::Access::ReadOnly);
        return ReadRecord<SavedGameRecord>(file, slot).Name;
    }

    void WriteSlots(int first, int last) {
        for (int slot = first; slot <= last; ++slot)
            ASSERT_TRUE(testing::WriteLastCardsGame(Root(), 2, slot, "keep" + std::to_string(slot)));
    }

    // A new game dealt by F2, two players.
    void Deal() {
        XKeys({"F2"}, 500);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Game->PlayerCards[6].Id != 0; }, 10000))
            << "F2 dealt no hand";
        ASSERT_EQ(Game->NumPlayers, 2);
    }

    // The question titled "Save game?" answered by `key` once it shows.
    static std::unique_ptr<ModalWatch<QMessageBox>> AnswerSaveGame(const QString& key) {
        return std::make_unique<ModalWatch<QMessageBox>>([key](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Save game?");
            XKeys({key});
        });
    }
};

// With every slot full the window opens on slot 1; "mine" typed there, Tab to Save and Enter keep
// "2P_mine" in slot 1 and ask before its game is replaced; a hurried Enter keeps the game, "y"
// saves. With no saved games the same keys save into slot 1 at once.
TEST_F(SavedGamesKeys, TabToSaveKeepsTheSlotTypedIntoAndEnterAtTheQuestionKeepsTheGame) {
    OwnBoxes = true;
    WriteSlots(1, 10);
    StartOnScreen();
    Deal();
    const ModalWatch<frmSave> save([&](frmSave& w) {
        XType("mine");
        ASSERT_EQ(w.Text1[1]->text().toStdString(), "2P_mine");
        ASSERT_TRUE(XTabTo({w.cmdSave})) << "Tab never reached Save";
        EXPECT_EQ(w.Text1[1]->text().toStdString(), "2P_mine") << "the name typed is gone";
        for (int slot = 2; slot <= 10; ++slot) EXPECT_EQ(w.Text1[slot]->text().toStdString(), SlotName(slot));

        auto hurried = AnswerSaveGame("Return");
        XKeys({"Return"}, 300);
        ASSERT_TRUE(QTest::qWaitFor([&] { return hurried->Ran(); }, 5000))
            << "no question before slot 1 is replaced";
        hurried.reset();
        EXPECT_EQ(SlotName(1), "keep1") << "Enter at the question replaced the game";
        ASSERT_TRUE(w.isVisible()) << "Enter at the question closed the window";
        EXPECT_EQ(w.Text1[1]->text().toStdString(), "2P_mine");

        auto yes = AnswerSaveGame("y");
        XKeys({"Return"}, 300);
        EXPECT_TRUE(QTest::qWaitFor([&] { return yes->Ran(); }, 5000)) << "Enter again did not ask again";
    });
    XKeys({"ctrl+s"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return save.Ran(); }, 5000)) << "Ctrl+S showed no saved games";
    EXPECT_EQ(SlotName(1), "2P_mine");
    EXPECT_EQ(SlotName(10), "keep10");
}

TEST_F(SavedGamesKeys, WithNoSavedGamesTabToSaveSavesIntoTheFirstSlot) {
    OwnBoxes = true;
    StartOnScreen();
    Deal();
    const ModalWatch<frmSave> save([&](frmSave& w) {
        XType("mine");
        ASSERT_TRUE(XTabTo({w.cmdSave})) << "Tab never reached Save";
        XKeys({"Return"}, 300);
    });
    XKeys({"ctrl+s"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return save.Ran(); }, 5000)) << "Ctrl+S showed no saved games";
    EXPECT_EQ(SlotName(1), "2P_mine");
    EXPECT_EQ(SlotName(10), "");
}

// Slot 2 clicked, Tab to Restore and Enter restore slot 2's game (three players), not the turn-start
// copy of the AutoSave slot that the focus passed on its way.
TEST_F(SavedGamesKeys, TabToRestoreRestoresTheSlotClicked) {
    WriteSlots(1, 1);
    ASSERT_TRUE(testing::WriteLastCardsGame(Root(), 3, 2, "three"));
    WriteSlots(3, 10);
    StartOnScreen();
    Deal();
    const ModalWatch<frmSave> restore([&](frmSave& w) {
        ASSERT_TRUE(w.Check1->isChecked()) << "AutoSave is off";
        XClick(*w.Text1[2]);
        ASSERT_TRUE(XTabTo({w.cmdSave})) << "Tab never reached Restore";
        EXPECT_EQ(w.Text1[2]->palette().color(QPalette::Base), w.palette().color(QPalette::Highlight))
            << "slot 2 is no longer shown chosen";
        XKeys({"Return"}, 300);
    });
    XKeys({"ctrl+r"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return restore.Ran(); }, 5000)) << "Ctrl+R showed no saved games";
    EXPECT_TRUE(Box.Shown.empty()) << Box.Shown.front().Title << ": " << Box.Shown.front().Text;
    EXPECT_EQ(Game->SaveSlot, 2);
    EXPECT_EQ(Game->NumPlayers, 3) << "slot 2's game is not on the board";
}

// A name with letters the save file cannot keep is refused, naming the first one by its code, and
// nothing is written; the window stays open with the name for the player to mend.
TEST_F(SavedGamesKeys, ANameOutsideLatin1IsRefusedNamingTheLetter) {
    StartOnScreen();
    Deal();
    const ModalWatch<frmSave> save([&](frmSave& w) {
        XKeys({"ctrl+a"}, 50);
        XType("Σοφία");
        XKeys({"Return"}, 300);
        EXPECT_TRUE(w.isVisible()) << "the window closed";
        EXPECT_EQ(w.Text1[1]->text().toStdString(), "Σοφία");
        XKeys({"Escape"}, 300);
    });
    Box.Answers = {AnswerOk, AnswerNo};
    XKeys({"ctrl+s"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return save.Ran(); }, 5000)) << "Ctrl+S showed no saved games";
    ASSERT_FALSE(Box.Shown.empty()) << "refused without a word";
    EXPECT_EQ(Box.Shown[0].Title, "Non-standard name character");
    EXPECT_NE(Box.Shown[0].Text.find("\"Σ\" (U+03A3)"), std::string::npos) << Box.Shown[0].Text;
    EXPECT_EQ(SlotName(1), "");
}

} // namespace
} // namespace zarle::test
