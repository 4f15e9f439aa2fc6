// The Comment File box of Opponents Setup, by a player's real keys and clicks on a screen with a
// window manager: a comment set found damaged and moved aside, when Save Opponent stores it or when
// the program starts with it, is neither shown nor offered any more; the box shows what the seat
// says instead, the personality's own lines.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "base/records/PlayerRecord.h"
#include "base/records/RecordFile.h"
#include "opponents/dialogs/frmMulti.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace zarle::test {
namespace {

class CommentFileBox : public PlayedProgramTest {
  protected:
    // A set of twenty lines of garbage: nothing in it can be read.
    void WriteDamagedSet(const std::string& name) {
        std::ofstream(File("users/" + name + ".cmt"), std::ios::binary) << std::string(20 * 100, '\x01');
    }

    // The first opponent says the set `name` in the starting profile of a new player.
    void SeatSaysSet(const std::string& name) {
        RecordFile file(File("Data/Players.sav"), PlayerRecord::Size, RecordFile::Access::ReadWrite);
        PlayerRecord header = ReadRecord<PlayerRecord>(file, 1);
        header.Seats[1].Name = "Zarle";
        header.Seats[1].Avatar = "Zarle.jpg";
        header.Seats[1].Comments = name;
        ASSERT_TRUE(WriteRecord(file, 1, header));
    }

    // Runs `act` in Opponents Setup opened from the Game menu; Esc closes it afterwards.
    void InOpponentsSetup(const std::function<void(frmMulti&)>& act) {
        const ModalWatch<frmMulti> setup([&](frmMulti& w) {
            act(w);
            XKeys({"Escape"});
        });
        XChooseMenuEntry(GameMenu, OpponentsSetupEntry);
        ASSERT_TRUE(setup.Ran()) << "no Opponents Setup";
    }

    static std::string Shown(const frmMulti& w) { return w.CboComment->currentText().toStdString(); }
    static bool Offered(const frmMulti& w, const char* set) { return w.CboComment->findText(set) >= 0; }
};

TEST_F(CommentFileBox, ASetMovedAsideWhenSavedIsNeitherShownNorOffered) {
    WriteDamagedSet("Noise");
    StartOnScreen();
    InOpponentsSetup([&](frmMulti& w) {
        ASSERT_TRUE(Offered(w, "Noise"));
        // The list opened by a click, the set chosen by keys: it is the one before "No Comments".
        XClick(*w.CboComment);
        XKeys({"End", "Up", "Return"});
        ASSERT_EQ(Shown(w), "Noise");
        XClick(*w.CmdApply);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !std::filesystem::exists(File("users/Noise.cmt")); }, 2000))
            << "the damaged set was not moved aside";
        EXPECT_EQ(Shown(w), "Default Personality") << "the box shows a set that is no longer there";
        EXPECT_FALSE(Offered(w, "Noise")) << "the box offers a set that is no longer there";
    });
    InOpponentsSetup([&](frmMulti& w) {
        EXPECT_EQ(Shown(w), "Default Personality");
        EXPECT_FALSE(Offered(w, "Noise")) << "offered again when the window opens anew";
    });
}

TEST_F(CommentFileBox, ASetMovedAsideAtStartUpIsNeitherShownNorOffered) {
    WriteDamagedSet("Noise");
    SeatSaysSet("Noise");
    StartOnScreen();
    ASSERT_FALSE(std::filesystem::exists(File("users/Noise.cmt"))) << "the damaged set was not moved aside";
    InOpponentsSetup([&](frmMulti& w) {
        EXPECT_EQ(Shown(w), "Default Personality");
        EXPECT_FALSE(Offered(w, "Noise")) << "the box offers a set that is no longer there";
    });
}

} // namespace
} // namespace zarle::test
