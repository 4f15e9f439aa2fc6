// The rules dialog driven with real clicks: what it puts in force on Apply, its refusals and
// questions, Restore Defaults, the network gates and its look at two font sizes.

#include "tests/persistence/profiles/FakeProfileHost.h"
#include "tests/support/engine/FakeNeighbours.h"
#include "tests/support/PicturesFolder.h"
#include "persistence/dialogs/frmRules.h"
#include "platform/help/HelpPort.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <deque>

namespace zarle::testing {
namespace {

// One application for the whole run, left for the process to end.
void App() {
    // Kept static because QApplication holds on to argc and argv, which must outlive it.
    static int argc = 1;
    static char name[] = "rules_dialog_tests";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    (void)app;
}

// One message box as ScriptedBox received it.
struct Shown {
    std::string Text;
    int Style;
    std::string Title;
};

// Answers message boxes from a script (OK once it runs out) and keeps what they said.
class ScriptedBox : public MessageBoxPort {
  public:
    // Answers are used front first, one per box. Once the queue is empty every box answers
    // AnswerOk, so a test scripts only the answers that differ.
    std::deque<int> Answers;
    std::vector<Shown> Boxes;
    int MsgBox(std::string_view text, int style, std::string_view title) override {
        Boxes.push_back({std::string(text), style, std::string(title)});
        if (Answers.empty()) return AnswerOk;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

// Keeps every help keyword asked for, in order.
class RecordingHelp : public HelpPort {
  public:
    std::vector<std::string> Keywords;
    void ShowHelp(std::string_view keyword) override { Keywords.emplace_back(keyword); }
};

class RulesDialogTest : public ::testing::Test {
  protected:
    // Runs before every test so a QApplication exists before any widget is made.
    void SetUp() override { App(); }

    // The dialog opened on the rules in force, shown.
    frmRules& Open() {
        // Each Open replaces dialog_ and destroys the dialog before it, so a test can open several
        // in turn. host serves as two of the ports. Form_Load must succeed here; the gated network
        // case builds its own dialog instead.
        dialog_ = std::make_unique<frmRules>(game, RulesDialogPorts{host, host, box, help, peer});
        EXPECT_TRUE(dialog_->Form_Load());
        dialog_->show();
        return *dialog_;
    }
    // On the box or the round of a check box or option, the middle of anything else.
    static void Click(QWidget* control) {
        const bool indicator = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
        // x = 6 lands on the indicator at the left edge of a check box or radio button, so the
        // click toggles it whatever the caption's width.
        const QPoint at = indicator ? QPoint(6, control->height() / 2) : control->rect().center();
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
    }

    // The rules in force. The dialog edits a working copy and writes back here only on Apply.
    GameState game;
    FakeProfileHost host;
    ScriptedBox box;
    RecordingHelp help;
    // The network opponent's version, which tests set through peer.Version before opening.
    testing::PeerOfVersion peer;

  private:
    std::unique_ptr<frmRules> dialog_;
};

void SavePicture(QWidget& window, const QString& name) {
    const auto file = zarle::testing::PicturesFolder("window-shots") / (name.toStdString() + ".png");
    // The grab must save, so a run that cannot write the picture fails.
    EXPECT_TRUE(window.grab().save(QString::fromStdString(file.string())));
}

// Mask bits are 1 Ace, 2 Two and 4 visible cards. Visible alone (4) is not kept: opening clears it
// to 0 in both the game and the working copy, yet leaves "no forced" unticked. 9 carries an
// unknown bit, so the whole mask falls to 0 with "no forced" ticked, although it includes Ace's
// bit. While "no forced" is ticked, the Ace box is disabled.
TEST_F(RulesDialogTest, OpeningTicksTheForcedCardsOfTheMaskInForce) {
    struct Case {
        int16_t stored;
        bool ace, two, visible, none;
        int16_t after;
    };
    const Case cases[] = {
        {0, false, false, false, true, 0},  {1, true, false, false, false, 1},
        {3, true, true, false, false, 3},   {5, true, false, true, false, 5},
        {4, false, false, false, false, 0}, {9, false, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        game.ForcedMask = c.stored;
        frmRules& rules = Open();
        EXPECT_EQ(rules.chkForced[1]->isChecked(), c.ace);
        EXPECT_EQ(rules.chkForced[2]->isChecked(), c.two);
        EXPECT_EQ(rules.chkForced[4]->isChecked(), c.visible);
        EXPECT_EQ(rules.chkNoForced->isChecked(), c.none);
        EXPECT_EQ(rules.chkForced[1]->isEnabled(), !c.none);
        EXPECT_EQ(game.ForcedMask, c.after);
        EXPECT_EQ(rules.Working().ForcedMask, c.after);
    }
}

// The mask starts at 7, with all three boxes ticked. Unticking Ace and Two disables the visible
// box but leaves its tick, and the mask becomes 0 because visible counts only beside Ace or Two.
// Ticking Two again gives 2 + 4 = 6. "No forced" clears every tick, and unticking it enables Ace
// again while visible stays disabled.
TEST_F(RulesDialogTest, TheForcedMaskIsWhatTheBoxesShow) {
    game.ForcedMask = 7;
    frmRules& rules = Open();
    Click(rules.chkForced[1]);
    Click(rules.chkForced[2]);
    EXPECT_FALSE(rules.chkForced[4]->isEnabled()) << "visible cards only needs Ace or Two";
    EXPECT_TRUE(rules.chkForced[4]->isChecked()) << "a disabled box keeps its tick";
    EXPECT_EQ(rules.Working().ForcedMask, 0);
    Click(rules.chkForced[2]);
    EXPECT_EQ(rules.Working().ForcedMask, 6) << "the kept tick counts again beside a forced Two";
    Click(rules.chkNoForced);
    EXPECT_EQ(rules.Working().ForcedMask, 0);
    EXPECT_FALSE(rules.chkForced[2]->isChecked());
    Click(rules.chkNoForced);
    EXPECT_TRUE(rules.chkForced[1]->isEnabled());
    EXPECT_FALSE(rules.chkForced[4]->isEnabled());
}

// No box appears on opening with three players and four centers, only on the click. After the
// refusal, four centers stay chosen.
TEST_F(RulesDialogTest, ThreeCentersWithMoreThanTwoPlayersAreRefused) {
    game.NumPlayers = 3;
    game.NumCenters = 4;
    frmRules& rules = Open();
    EXPECT_TRUE(box.Boxes.empty());
    Click(rules.optCenter[0]);
    ASSERT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(box.Boxes[0].Text, "4 Center Piles are required for more than 2 players");
    EXPECT_EQ(box.Boxes[0].Title, "Number of Centers");
    EXPECT_EQ(box.Boxes[0].Style, MbExclamation);
    EXPECT_TRUE(rules.optCenter[1]->isChecked());
    EXPECT_EQ(rules.Working().Centers, 4);
}

// A new side size and the wild rule both need a new deal, so Apply asks first. Cancel leaves the
// dialog open, keeps the choices and puts nothing in force. The second Apply gets the default OK:
// SideSizeM1 goes from 19 to 25 and NoWildAce is set. The center count is unchanged, so there is
// no ChangeLayout.
TEST_F(RulesDialogTest, CancelInTheNewRulesQuestionKeepsTheDialogOpenWithTheChoices) {
    frmRules& rules = Open();
    Click(rules.optSide[1]);
    Click(rules.chkWild);
    box.Answers = {AnswerCancel};
    Click(rules.cmdSave);
    ASSERT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(box.Boxes[0].Text, "Start a new game for the changed rules to take effect.");
    EXPECT_EQ(box.Boxes[0].Title, "New Rules");
    EXPECT_TRUE(rules.isVisible());
    EXPECT_FALSE(game.RulesChanged);
    EXPECT_EQ(game.SideSizeM1, 19) << "nothing is put in force";
    EXPECT_TRUE(rules.optSide[1]->isChecked());

    Click(rules.cmdSave);
    EXPECT_FALSE(rules.isVisible());
    EXPECT_EQ(rules.result(), QDialog::Accepted);
    EXPECT_TRUE(game.RulesChanged) << "the Game menu starts a new game for it";
    EXPECT_EQ(game.SideSizeM1, 25);
    EXPECT_TRUE(game.NoWildAce);
    EXPECT_TRUE(host.Lines("ChangeLayout").empty());
}

// A forced-cards change alone is applied at once, with no question and no new game; the rules
// caption then names the forced card.
TEST_F(RulesDialogTest, ForcedCardsOrTheWildRuleAloneNeedNoNewDeal) {
    frmRules& rules = Open();
    Click(rules.chkNoForced);
    Click(rules.chkForced[1]);
    Click(rules.cmdSave);
    EXPECT_TRUE(box.Boxes.empty());
    EXPECT_FALSE(rules.isVisible());
    EXPECT_FALSE(game.RulesChanged);
    EXPECT_EQ(game.ForcedMask, 1);
    EXPECT_EQ(game.RulesCaption, "Ace");
}

TEST_F(RulesDialogTest, ChangingTheCentersLaysTheBoardOutAtOnce) {
    frmRules& rules = Open();
    Click(rules.optCenter[1]);
    Click(rules.cmdSave);
    EXPECT_TRUE(game.RulesChanged);
    EXPECT_EQ(game.NumCenters, 4);
    // The arguments are the counts before the change, 2 players and 3 centers, as in the start-up
    // test's ChangeLayout 3 4.
    EXPECT_EQ(host.Lines("ChangeLayout"), std::vector<std::string>{"ChangeLayout 2 3"});
}

// Restore Defaults only sets the controls: Cancel then changes nothing, Apply puts them in force.
TEST_F(RulesDialogTest, RestoreDefaultsTakesEffectOnApplyAndNotOnCancel) {
    // Non-default rules, set again before the second dialog. The defaults that Apply then puts in
    // force are side 19, no shuffle apart, the wild ace allowed, mask 0 and three centers.
    const auto setRules = [&] {
        game.SideSizeM1 = 25;
        game.ShuffleApart = true;
        game.NoWildAce = true;
        game.ForcedMask = 3;
        game.NumCenters = 4;
    };
    setRules();
    frmRules& rules = Open();
    const std::string caption = game.RulesCaption;
    Click(rules.cmdDefault);
    EXPECT_TRUE(rules.optSide[0]->isChecked());
    EXPECT_TRUE(rules.optShuffle[0]->isChecked());
    EXPECT_TRUE(rules.optCenter[0]->isChecked());
    EXPECT_TRUE(rules.chkNoForced->isChecked());
    EXPECT_FALSE(rules.chkWild->isChecked());
    EXPECT_TRUE(rules.isVisible());
    Click(rules.cmdReturn);
    EXPECT_FALSE(rules.isVisible());
    EXPECT_EQ(game.SideSizeM1, 25);
    EXPECT_TRUE(game.ShuffleApart);
    EXPECT_TRUE(game.NoWildAce);
    EXPECT_EQ(game.ForcedMask, 3);
    EXPECT_EQ(game.NumCenters, 4);
    EXPECT_EQ(game.RulesCaption, caption);
    EXPECT_FALSE(game.RulesChanged) << "the game in progress goes on";
    EXPECT_TRUE(box.Boxes.empty());

    setRules();
    frmRules& again = Open();
    Click(again.cmdDefault);
    Click(again.cmdSave);
    ASSERT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(box.Boxes[0].Title, "New Rules") << "asked before the game is dealt anew";
    EXPECT_TRUE(game.RulesChanged);
    EXPECT_EQ(game.SideSizeM1, 19);
    EXPECT_FALSE(game.ShuffleApart);
    EXPECT_FALSE(game.NoWildAce);
    EXPECT_EQ(game.ForcedMask, 0);
    EXPECT_EQ(game.NumCenters, 3);
}

// In a network game a peer of version 51 makes Form_Load show "not available" and return false, so
// the dialog never opens. A peer of 74 opens it with four centers disabled, and shows three even
// though four are in force. Apply then posts "Start a New game." to Label9(2) as well as asking
// the New Rules question. In mode 99 Apply gives one information box and the dialog closes.
TEST_F(RulesDialogTest, NetworkGamesAskOlderPeersAndAnnounceEveryApply) {
    game.NetMode = 1;
    peer.Version = "51";
    frmRules gated(game, RulesDialogPorts{host, host, box, help, peer});
    EXPECT_FALSE(gated.Form_Load());
    ASSERT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(box.Boxes[0].Text, "This feature is not available with this opponent.");
    EXPECT_EQ(box.Boxes[0].Title, "Playing older version.");

    peer.Version = "74";
    game.NumCenters = 4;
    frmRules& rules = Open();
    EXPECT_TRUE(rules.optCenter[0]->isChecked()) << "a peer of 74 or older plays three centers";
    EXPECT_FALSE(rules.optCenter[1]->isEnabled());
    box.Boxes.clear();
    Click(rules.cmdSave);
    EXPECT_TRUE(host.Logged("Caption Label9(2) Start a New game.\r\n"));
    ASSERT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(box.Boxes[0].Title, "New Rules");
    EXPECT_TRUE(game.RulesChanged);

    game.NetMode = 99; // the internet setup being prepared only informs
    game.RulesChanged = false;
    box.Boxes.clear();
    frmRules& setup = Open();
    Click(setup.cmdSave);
    ASSERT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(box.Boxes[0].Text, "The new rules will take effect when you start a new game.");
    EXPECT_EQ(box.Boxes[0].Style, MbInformation);
    EXPECT_FALSE(setup.isVisible());
}

TEST_F(RulesDialogTest, HelpOpensTheRulesTopicAndTheCallerRefreshesTheCaptionAfterwards) {
    Click(Open().cmdHelp);
    EXPECT_EQ(help.Keywords, std::vector<std::string>{"rules, changing the rules"});

    // ShowRules runs the dialog modally, so this zero-delay timer fires inside its event loop. It
    // clicks Save on the modal rules dialog, which lets ShowRules return.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* rules = dynamic_cast<frmRules*>(w); rules && rules->isModal()) rules->cmdSave->click();
    });
    ShowRules(game, RulesDialogPorts{host, host, box, help, peer}, nullptr);
    // RulesRefresh is logged by ShowRules after the dialog closes, not by the dialog itself.
    EXPECT_TRUE(host.Logged("RulesRefresh"));
}

// Every control shows its whole caption, the frames lie apart, on a normal and a large font.
TEST_F(RulesDialogTest, IsLaidOutCleanlyOnANormalAndALargeFontsScreen) {
    // Kept so the application font can be put back at the end, since QApplication::setFont carries
    // over into later tests.
    const QFont normal = QApplication::font();
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        QFont font = normal;
        font.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(font);
        frmRules& rules = Open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&rules));
        for (QAbstractButton* control : rules.findChildren<QAbstractButton*>()) {
            // A button narrower or shorter than its size hint would cut its caption at that font.
            EXPECT_GE(control->width(), control->sizeHint().width()) << control->text().toStdString();
            EXPECT_GE(control->height(), control->sizeHint().height()) << control->text().toStdString();
        }
        const QList<QGroupBox*> frames = rules.findChildren<QGroupBox*>();
        // Every ordered pair is compared, so an overlap is reported twice, once from each side.
        for (QGroupBox* a : frames)
            for (QGroupBox* b : frames)
                if (a != b) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << a->title().toStdString() << " and " << b->title().toStdString();
                }
        SavePicture(rules, scale == 1.0 ? "rules" : "rules-large-fonts");
    }
    QApplication::setFont(normal);
}

} // namespace
} // namespace zarle::testing
