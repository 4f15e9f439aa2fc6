// The opponents setup in the running program: the window's opening state for the table, empty
// seats filled, seats stored, what "Done" and "Cancel" leave behind, and the messages it shows.

#include "tests/support/board/DialogFixture.h"
#include "base/records/OpponentSlot.h"
#include "engine/WebSites.h"
#include "opponents/dialogs/frmMulti.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <fstream>

namespace zarle::test {
namespace {

namespace fs = std::filesystem;

// Byte offset at which the seat records start in the stored profile; SeatField adds
// OpponentSlot::Size for each seat.
constexpr size_t SeatsAt = 122;

// A comment line as the set's file keeps it: 100 characters, blank-padded.
std::string FixedLine(const std::string& text) {
    return text + std::string(100 - text.size(), ' ');
}

size_t SeatField(int seat, size_t offset) {
    // For example, seat 2's level byte at offset 150 lies at 122 + 2 * OpponentSlot::Size + 150.
    return SeatsAt + OpponentSlot::Size * seat + offset;
}

class OpponentsSetupTest : public DialogTest {
  protected:
    // Opens the window through the program's own dialogs and runs act while frmMulti is on screen.
    void Setup(const std::function<void(frmMulti&)>& act) {
        WhileShown<frmMulti>([&] { Window->Dialogs().SetupOpponents(); }, act);
    }
    // Counts the installed .pmw sound files whose names end in the personality's name.
    size_t PmwOf(const std::string& name) const { return FilesEndingWith("Sounds", name + ".pmw").size(); }

    // Seat 3 of the player file is emptied; the window opens on it with three players and fills it
    // at once.
    void ExpectEmptySeatFilledWith(const std::string& name) {
        PlayerRecord rec = StoredProfile();
        rec.Seats[2] = OpponentSlot{};
        WriteStoredProfile(rec);
        Setup([&](frmMulti& w) {
            // These bytes are read inside act, before any button is pressed, so the checks show
            // the seat was filled and written at opening: the name takes 20 bytes, the avatar 30
            // bytes from offset 20, the comment set 100 bytes from offset 50, the level sits at
            // 150 and the sound set at 152.
            const Bytes stored = StoredProfileBytes();
            EXPECT_EQ(TextAt(stored, SeatField(2, 0), 20), name);
            EXPECT_EQ(TextAt(stored, SeatField(2, 20), 30), name + ".jpg");
            EXPECT_EQ(TextAt(stored, SeatField(2, 50), 100), "Default Personality");
            EXPECT_EQ(stored[SeatField(2, 150)], 0) << "level Average";
            EXPECT_EQ(stored[SeatField(2, 152)], 0) << "default sounds";
            EXPECT_EQ(w.CboOpponent->currentText().toStdString(), name);
            EXPECT_TRUE(w.OptWav[0]->isChecked());
            Click(w.cmdCancel);
        });
    }
};

void Table(PlayerRecord& r, int players, int centers) {
    r.NumPlayers = static_cast<int16_t>(players);
    r.NumCenters = static_cast<int16_t>(centers);
}

TEST_F(OpponentsSetupTest, AThreePlayerTableOpensOnOpponent2AndOneOpponentBringsThreeCenters) {
    StartWith([](PlayerRecord& r) { Table(r, 3, 4); });
    Setup([](frmMulti& w) {
        EXPECT_EQ(w.windowTitle(), "Opponents Setup");
        EXPECT_EQ(w.Frame1->title(), "Setup for Opponent 2");
        // Option1 is indexed by players - 2, so three players check Option1[1], and only the setup
        // buttons of opponents at the table are enabled.
        EXPECT_TRUE(w.Option1[1]->isChecked());
        EXPECT_TRUE(w.CmdSetup[1]->isEnabled());
        EXPECT_FALSE(w.CmdSetup[2]->isEnabled());
        EXPECT_TRUE(w.fraCenters->isHidden());
        EXPECT_FALSE(w.IsWide());
        EXPECT_FALSE(w.CmdApply->isEnabled());

        // Going to two players shows the centers choice with optCenters[0] checked, even though
        // the table had four centers, which optCenters[1] stands for in the next test.
        Click(w.Option1[0]);
        EXPECT_TRUE(w.fraCenters->isVisible());
        EXPECT_TRUE(w.optCenters[0]->isChecked());
        EXPECT_FALSE(w.CmdSetup[1]->isEnabled());
        EXPECT_EQ(w.Frame1->title(), "Setup for Opponent 1");
        Click(w.cmdCancel);
    });
    EXPECT_EQ(Game->NumPlayers, 3) << "Cancel keeps the table";
}

TEST_F(OpponentsSetupTest, ATwoPlayerTableWithFourCentersKeepsThemWhenOneOpponentIsChosenAgain) {
    StartWith([](PlayerRecord& r) { Table(r, 2, 4); });
    Setup([](frmMulti& w) {
        EXPECT_TRUE(w.fraCenters->isVisible());
        // optCenters[1] stands for the stored four centers, and it stays checked while the frame
        // is hidden and shown again.
        EXPECT_TRUE(w.optCenters[1]->isChecked());
        Click(w.Option1[1]);
        EXPECT_TRUE(w.fraCenters->isHidden());
        Click(w.Option1[0]);
        EXPECT_TRUE(w.optCenters[1]->isChecked());
        Click(w.cmdDone);
    });
    EXPECT_EQ(Game->NumPlayers, 2);
    EXPECT_EQ(Game->NumCenters, 4);
}

TEST_F(OpponentsSetupTest, AnEmptySeatTakesThePersonalityAtItsPlaceAndIsWrittenBeforeAnyButton) {
    StartWith([](PlayerRecord& r) { Table(r, 3, 4); });
    // Quenor is the personality whose place in the list matches the emptied seat.
    ExpectEmptySeatFilledWith("Quenor");
}

TEST_F(OpponentsSetupTest, WithOnlyTheLeadPersonalityAnEmptySeatTakesTheFirstOne) {
    // Removing these three packs leaves Zarle as the only personality in list 1, so the empty seat
    // takes Zarle.
    for (const char* gone : {"Quenor.pms", "Vova.pms", "Zadure.pms"})
        std::filesystem::remove(File(std::string("Data/PMS/") + gone));
    StartWith([](PlayerRecord& r) { Table(r, 3, 4); });
    ASSERT_EQ(Game->Personalities[1].size(), 1u);
    ExpectEmptySeatFilledWith("Zarle");
}

TEST_F(OpponentsSetupTest, DoneWithTheSameCountsChangesNothing) {
    StartWith();
    // Done with unchanged counts leaves the player file the same byte for byte and deals no new
    // game.
    const Bytes before = FileBytes("Data/Players.sav");
    Setup([](frmMulti& w) { Click(w.cmdDone); });
    EXPECT_EQ(FileBytes("Data/Players.sav"), before);
    EXPECT_EQ(Game->NumPlayers, 2);
    EXPECT_EQ(Game->PTurn, 0) << "no new game";
    EXPECT_EQ(Game->StockCount, 0);
}

TEST_F(OpponentsSetupTest, NewCountsLayTheBoardOutAnewAndStartANewGame) {
    StartWith();
    ASSERT_FALSE(Window->Board().Model().Get(Ctl::Picture3, 1).Visible);
    Setup([](frmMulti& w) {
        // Option1[2] sets four players; Done then sizes the deck at four 52-card decks, shows the
        // fourth seat's side pile and deals.
        Click(w.Option1[2]);
        EXPECT_EQ(w.Frame1->title(), "Setup for Opponent 3");
        Click(w.cmdDone);
    });
    EXPECT_EQ(Game->NumPlayers, 4);
    EXPECT_EQ(Game->NumCenters, 4);
    EXPECT_EQ(Game->DeckSize, 4 * 52);
    EXPECT_TRUE(Window->Board().Model().Get(Ctl::Picture3, 1).Visible) << "the fourth seat's side pile";
    EXPECT_GT(Game->StockCount, 0) << "dealt";
    EXPECT_NE(Game->PTurn, 0);
}

TEST_F(OpponentsSetupTest, ReplacingAPersonalityDeletesItsSoundsUnlessAnotherSeatOrTheLeadKeepsThem) {
    StartWith([](PlayerRecord& r) {
        Table(r, 4, 4);
        // Quenor now sits on two opponents, so replacing one of them has to keep its sounds.
        r.Seats[3] = r.Seats[2]; // Zarle, Quenor, Quenor
    });
    ASSERT_EQ(PmwOf("Quenor"), 6u) << "the pack's sounds were installed with the seats";
    ASSERT_EQ(PmwOf("Zarle"), 6u);
    Setup([&](frmMulti& w) {
        // CmdSetup[k] opens opponent k + 1, kept in Seats[k + 1]. Opponent 2 goes from Quenor to
        // Vova and Quenor's six sounds stay for opponent 3. They go once opponent 3 is Vova too.
        // Opponent 1's Zarle is then replaced, yet Zarle's sounds stay because Zarle is the lead.
        Click(w.CmdSetup[1]);
        Pick(w.CboOpponent, "Vova");
        Click(w.CmdApply);
        EXPECT_EQ(PmwOf("Quenor"), 6u) << "opponent 3 still is Quenor";
        EXPECT_EQ(PmwOf("Vova"), 6u);

        Click(w.CmdSetup[2]);
        Pick(w.CboOpponent, "Vova");
        Click(w.CmdApply);
        EXPECT_EQ(PmwOf("Quenor"), 0u);

        Click(w.CmdSetup[0]);
        Pick(w.CboOpponent, "Quenor");
        Click(w.CmdApply);
        EXPECT_EQ(PmwOf("Zarle"), 6u) << "the lead personality's sounds stay";
        Click(w.cmdDone);
    });
    const PlayerRecord stored = StoredProfile();
    EXPECT_EQ(stored.Seats[1].Name, "Quenor");
    EXPECT_EQ(stored.Seats[2].Name, "Vova");
    EXPECT_EQ(stored.Seats[3].Name, "Vova");
    EXPECT_EQ(Game->SeatRec1.Name, "Quenor");
    EXPECT_EQ(Game->OppName1, "Quenor");
    // None of these replacements shows a message.
    EXPECT_TRUE(Box.Shown.empty());
}

TEST_F(OpponentsSetupTest, CustomSoundsWaitUntilANewPersonalityIsSaved) {
    StartWith();
    Setup([&](frmMulti& w) {
        Pick(w.CboOpponent, "Vova");
        // Asking for custom sounds before the new personality is applied only brings the
        // information box and leaves the window narrow; after Apply the same button widens it.
        Click(w.OptWav[1]);
        Click(w.cmdSounds);
        ASSERT_EQ(Box.Shown.size(), 1u);
        EXPECT_EQ(Box.Shown[0].Text, "Save this new opponent first, then customize your sounds.");
        EXPECT_EQ(Box.Shown[0].Title, "Save before customizing sounds");
        EXPECT_EQ(Box.Shown[0].Style, MbInformation);
        EXPECT_FALSE(w.IsWide());
        Click(w.CmdApply);
        Click(w.cmdSounds);
        EXPECT_TRUE(w.IsWide());
        Click(w.cmdDone);
    });
    EXPECT_EQ(Box.Shown.size(), 1u);
    // The custom choice, OptWav[1], is stored as sound set 1.
    EXPECT_EQ(StoredProfile().Seats[1].SoundSet, 1);
}

TEST_F(OpponentsSetupTest, MissingSoundPacksAreReportedOnceAnOpening) {
    // Only Quenor's pack is removed, yet the single box of this opening names both personalities
    // picked.
    std::filesystem::remove_all(File("Data/PMS/Quenor"));
    StartWith();
    Setup([&](frmMulti& w) {
        Pick(w.CboOpponent, "Vova");
        Click(w.CmdApply);
        Pick(w.CboOpponent, "Quenor");
        Click(w.CmdApply);
        Click(w.cmdDone);
    });
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Missing Personality Sounds");
    EXPECT_EQ(Box.Shown[0].Style, MbInformation);
    // Lines in the message are joined with CR LF.
    EXPECT_TRUE(Box.Shown[0].Text.starts_with("Quenor and Vova's personality sounds were not found.\r\n\r\n"
                                              "You can download them separately from\r\n"))
        << Box.Shown[0].Text;
    // A page of the one site the About window names and the Help menu opens.
    EXPECT_NE(Box.Shown[0].Text.find(std::string("the downloads page, ") + GameSiteAddress),
              std::string::npos)
        << Box.Shown[0].Text;
    EXPECT_TRUE(Box.Shown[0].Text.ends_with(
        "\r\n\r\nYou can still use these personalities but only Zarle's personality currently has sounds."));
}

TEST_F(OpponentsSetupTest, LeavingASeatWithChangesAsksAndNoCommentsSilenceTheOpponentAtOnce) {
    StartWith();
    // The queued Yes answers the save prompt that leaving opponent 1 with unsaved changes brings.
    Box.Answers = {AnswerYes};
    Setup([&](frmMulti& w) {
        Pick(w.CboOppLevel, "Ruthless");
        Pick(w.CboComment, "No Comments");
        // CmdSetup[3] is the player's own setup, which hides the opponent list and relabels Apply.
        Click(w.CmdSetup[3]);
        ASSERT_EQ(Box.Shown.size(), 1u);
        EXPECT_EQ(Box.Shown[0].Text, "Did you want to save Opponent 1's settings?");
        EXPECT_EQ(Box.Shown[0].Title, "Save Settings?");
        EXPECT_EQ(w.Frame1->title(), "Setup for Player");
        EXPECT_TRUE(w.CboOpponent->isHidden());
        EXPECT_EQ(w.CmdApply->text(), "Save Player");
        Click(w.cmdCancel);
    });
    const PlayerRecord stored = StoredProfile();
    EXPECT_EQ(stored.Seats[1].Level, 2);
    EXPECT_EQ(stored.Seats[1].Comments, "No Comments");
    EXPECT_TRUE(Game->NoComments);
    for (int line = 1; line <= 33; ++line) EXPECT_EQ(Game->Comments[line], "") << line;
    EXPECT_NE(Game->Comments[34], "");
    EXPECT_EQ(Game->SeatRec1.Level, 2);
}

// A comment set of fewer than twenty lines is a sound one: chosen for a seat and saved, it is kept
// and said, the missing lines empty. A set that holds garbage is moved aside, and the player is told
// at once; the next start has nothing to tell.
TEST_F(OpponentsSetupTest, AShortCommentSetIsKeptForItsSeatAndADamagedOneIsToldWhenMovedAside) {
    // Fifteen blank-padded lines make 1500 bytes, a short but sound set; Noise.cmt is 2000 bytes
    // of 0x01, which is read as garbage.
    std::string fifteen;
    for (int line = 1; line <= 15; ++line) fifteen += FixedLine("Short line " + std::to_string(line));
    std::ofstream(File("users/Short.cmt"), std::ios::binary) << fifteen;
    std::ofstream(File("users/Noise.cmt"), std::ios::binary) << std::string(20 * 100, '\x01');
    StartWith();
    // Counts the boxes titled "Damaged files" shown so far.
    const auto damageBoxes = [&] {
        return std::ranges::count_if(Box.Shown, [](const BoxShown& box) { return box.Title == "Damaged files"; });
    };
    ASSERT_EQ(damageBoxes(), 0);

    Setup([&](frmMulti& w) {
        Pick(w.CboComment, "Short");
        Click(w.CmdApply);
        EXPECT_EQ(damageBoxes(), 0);
        EXPECT_EQ(Game->SeatRec1.CommentSet, "Short");
        EXPECT_EQ(Game->SeatRec1.Comments[15], "Short line 15");
        EXPECT_EQ(Game->SeatRec1.Comments[16], "");

        Pick(w.CboComment, "Noise");
        Click(w.CmdApply);
        ASSERT_EQ(damageBoxes(), 1) << "told when it is moved aside, not at some later start";
        EXPECT_NE(Box.Shown.back().Text.find("Noise.cmt is damaged (it holds garbage). The personality's own lines "
                                             "are used instead. The damaged file was kept as Noise.cmt.damaged."),
                  std::string::npos)
            << Box.Shown.back().Text;
        // Once the damaged set is moved aside, the seat falls back to the personality's own set.
        EXPECT_EQ(Game->SeatRec1.CommentSet, "Default Personality");

        Pick(w.CboComment, "Short");
        Click(w.CmdApply);
        Click(w.cmdDone);
    });
    // The short set's file stays as written and is never renamed, while Noise.cmt is gone from its
    // place.
    EXPECT_EQ(FileBytes("users/Short.cmt"), Bytes(fifteen.begin(), fifteen.end()));
    EXPECT_FALSE(fs::exists(File("users/Short.cmt.damaged")));
    EXPECT_FALSE(fs::exists(File("users/Noise.cmt")));
    EXPECT_EQ(StoredProfile().Seats[1].Comments, "Short");

    // A fresh start after closing reads the saved short set again and shows no damage box, since
    // Noise.cmt was already moved aside.
    Close();
    Box.Shown.clear();
    ASSERT_EQ(Start("Tester"), StartOutcome::Running);
    EXPECT_EQ(damageBoxes(), 0);
    EXPECT_EQ(Game->SeatRec1.CommentSet, "Short");
    EXPECT_EQ(Game->SeatRec1.Comments[1], "Short line 1");
}

TEST_F(OpponentsSetupTest, GeneralSwitchesTakeEffectAtOnceAndStayAfterCancel) {
    StartWith();
    Setup([&](frmMulti& w) {
        // Check1[0] sets NoWinAnimation and Check1[2] sets SoundLevel 1 at once, and Check1[2]
        // also disables the custom sounds option.
        Click(w.Check1[0]);
        EXPECT_TRUE(Game->NoWinAnimation);
        Click(w.Check1[2]);
        EXPECT_EQ(Game->SoundLevel, 1);
        EXPECT_FALSE(w.OptWav[1]->isEnabled());
        Click(w.cmdCancel);
    });
    EXPECT_TRUE(Game->NoWinAnimation);
    EXPECT_FALSE(Game->NoLoseAnimation);
    EXPECT_EQ(Game->SoundLevel, 1);
    // With sounds not all on, the next opening starts with the sounds switch ticked.
    Setup([](frmMulti& w) {
        // With SoundLevel 1 the window reopens with Check1[2] ticked and both sound options
        // disabled.
        EXPECT_TRUE(w.Check1[2]->isChecked());
        EXPECT_FALSE(w.OptWav[0]->isEnabled());
        Click(w.cmdDone);
    });
}

TEST_F(OpponentsSetupTest, ALevelOutOfRangeShowsAsRuthlessAndAnUnlistedAvatarAsTheFirstOne) {
    StartWith();
    PlayerRecord rec = StoredProfile();
    rec.Seats[1].Level = 9;
    rec.Seats[1].Avatar = "gone.jpg";
    WriteStoredProfile(rec);
    Setup([](frmMulti& w) {
        // Level 9, beyond the list, shows as Ruthless, and the avatar missing from the list puts
        // the scroll at 1.
        EXPECT_EQ(w.CboOppLevel->currentText(), "Ruthless");
        EXPECT_EQ(w.HScrollAvatar->value(), 1);
        Click(w.cmdDone);
    });
}

} // namespace
} // namespace zarle::test
