// The tip of the day: stepping through the tips both ways, paragraphs, the two settings it keeps,
// a damaged stored tip number, a missing or empty tips file, growing the window, and start-up
// opening it when the player asked for it.

#include "rendering/cards/CardPictureBank.h"
#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/board/WindowEvents.h"
#include "platform/help/HelpPort.h"
#include "platform/settings/Registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTest>

#include <fstream>

namespace zarle::test {
namespace {

// Records each keyword it is asked to show, so a test can check which help topic a button asked
// for without opening any help window.
class RecordingHelp : public HelpPort {
  public:
    std::vector<std::string> Keywords;
    void ShowHelp(std::string_view keyword) override { Keywords.emplace_back(keyword); }
};

// Reads a tip setting back, giving "(none)" when the key is absent, so a missing value is told
// apart from "0".
QString Stored(const char* key) {
    return GetSetting(TipsSettingsApp, TipsSettingsSection, key, "(none)");
}

void Store(const char* key, const QString& value) {
    SaveSetting(TipsSettingsApp, TipsSettingsSection, key, value);
}

class TipOfTheDayTest : public ProgramFolderTest {
  protected:
    // Each test starts from stored tip number 0 with tips shown at start-up, so nothing left by an
    // earlier test changes what the window opens on.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Store(TipNumberKey, "0");
        Store(ShowTipsKey, "1");
        // Built after the base SetUp because it is given Root(), the program folder that the base
        // prepares.
        pictures_ = std::make_unique<CardPictureBank>(Root());
    }
    // Written in binary so that "\r\n" and "\n" reach the file exactly as given; the tests use
    // both line ends.
    void WriteTips(const std::string& text) { std::ofstream(File(TipsFileName), std::ios::binary) << text; }
    // Each call makes a new window from the current file and settings; showTips_ is passed in, and
    // the window writes the start-up choice back into it.
    std::unique_ptr<frmTip> Open() {
        return std::make_unique<frmTip>(Root().string(), showTips_, help_, *pictures_, nullptr);
    }
    QString Shown(frmTip& tip) { return tip.lblTipText->Caption(); }

    // Starts at 1 to match the ShowTipsKey value stored in SetUp.
    int32_t showTips_ = 1;
    RecordingHelp help_;

  private:
    std::unique_ptr<CardPictureBank> pictures_;
};

TEST_F(TipOfTheDayTest, StepsBothWaysRoundShowsParagraphsAndRemembersTheTipAtClose) {
    // Three tips: the first ends in "\r\n", the second holds two "~" marks, and the third ends in
    // a "~" that shows as a trailing paragraph break.
    WriteTips("First tip.\r\nOne~two~three\nEnds in a break~\n");
    auto tip = Open();
    tip->show();
    EXPECT_EQ(Shown(*tip), "First tip.") << "a fresh start shows tip 1";
    // cmdNextTip[1] steps back and cmdNextTip[0] steps forward, both wrapping round.
    tip->cmdNextTip[1].click();
    EXPECT_EQ(Shown(*tip), "Ends in a break\r\n\r\n") << "before the first comes the last";
    tip->cmdNextTip[0].click();
    EXPECT_EQ(tip->CurrentTip, 1) << "after the last comes the first";
    tip->cmdNextTip[0].click();
    EXPECT_EQ(Shown(*tip), "One\r\n\r\ntwo\r\n\r\nthree") << "two marks make three paragraphs";
    SavePicture(*tip, "tip-of-the-day");

    EXPECT_EQ(Stored(TipNumberKey), "0") << "written only when the window closes";
    tip->cmdOK->click();
    EXPECT_FALSE(tip->isVisible());
    // "2" is the number of the tip on screen at close, the second; the next window opens on the
    // tip after it.
    EXPECT_EQ(Stored(TipNumberKey), "2");
    EXPECT_EQ(Shown(*Open()), "Ends in a break\r\n\r\n") << "the next opening shows the tip after it";
}

TEST_F(TipOfTheDayTest, AStoredTipNumberThatIsNoTipStartsAtTheFirst) {
    WriteTips("a\nb\nc\n");
    // Each pair is a stored number and the tip shown first: with three tips "2" gives the third,
    // and out of range, negative, non-numeric, overflowing and empty values all give "a".
    const std::pair<const char*, const char*> cases[] = {
        {"2", "c"}, {"3", "a"}, {"99", "a"}, {"-5", "a"}, {"junk", "a"}, {"1e30", "a"}, {"", "a"}};
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        Store(TipNumberKey, stored);
        auto tip = Open();
        EXPECT_EQ(Shown(*tip), shown);
        // Two steps back from whatever start must still land between 1 and 3, so a bad stored
        // number leaves no stray position behind.
        tip->cmdNextTip[1].click();
        tip->cmdNextTip[1].click();
        EXPECT_GE(tip->CurrentTip, 1);
        EXPECT_LE(tip->CurrentTip, 3);
    }
}

TEST_F(TipOfTheDayTest, TheStartUpChoiceIsShownAndWrittenAndTheHelpButtonOpensTheContents) {
    WriteTips("a\n");
    auto tip = Open();
    EXPECT_TRUE(tip->chkLoadTipsAtStartup->isChecked());
    // Unchecking writes "0" at once, while the window is still open.
    tip->chkLoadTipsAtStartup->click();
    EXPECT_EQ(Stored(ShowTipsKey), "0");
    EXPECT_EQ(showTips_, 0) << "a later opening in this run shows the choice just made";
    tip->Unload();
    // The new window reads the stored "0", and opening it leaves that value as it is.
    auto again = Open();
    EXPECT_FALSE(again->chkLoadTipsAtStartup->isChecked());
    EXPECT_EQ(Stored(ShowTipsKey), "0");

    again->cmdHelp->click();
    // The help button asks for the empty keyword, the manual's contents.
    EXPECT_EQ(help_.Keywords, std::vector<std::string>{""});
}

TEST_F(TipOfTheDayTest, AMissingFileSaysHowToMakeOneAndAnEmptyFileShowsNoTip) {
    // With no tips file the window explains how to make one, and stepping forward keeps that text.
    std::filesystem::remove(File(TipsFileName));
    auto missing = Open();
    EXPECT_TRUE(
        Shown(*missing).startsWith("That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text"));
    missing->cmdNextTip[0].click();
    EXPECT_TRUE(Shown(*missing).startsWith("That the TIPOFDAY.TXT file was not found?"));

    // An empty file is told apart from a missing one by its own message.
    WriteTips("");
    auto empty = Open();
    EXPECT_EQ(Shown(*empty), "There are no tips in the tips file.");
}

// A huge file (here 3 MB, the rest of it one line that never ends) gives the tips of its first
// part and says so; an ordinary one says nothing.
TEST_F(TipOfTheDayTest, AHugeFileGivesTheTipsOfItsFirstPartAndSaysSo) {
    // Two tips in UTF-8 with "\r\n" ends; resize_file pads the file with zero bytes to 3 MB, so
    // past the tips it is one long line.
    WriteTips("First tip.\r\nSecond tip \xC3\xA9t\xC3\xA9.\r\n");
    std::filesystem::resize_file(File(TipsFileName), 3 * 1024 * 1024);
    auto tip = Open();
    tip->show();
    // Only the two real tips are kept, and their UTF-8 letters come out decoded.
    EXPECT_EQ(tip->Tips, (QStringList{"First tip.", "Second tip \u00e9t\u00e9."}));
    EXPECT_TRUE(tip->lblFileNotice->isVisible());
    EXPECT_EQ(tip->lblFileNotice->Caption(),
              "TIPOFDAY.TXT is larger than 64 KB: only the tips in its first 64 KB are shown.");

    // std::ofstream truncates the file, so this window reads a small ordinary file.
    WriteTips("One tip.\n");
    auto ordinary = Open();
    ordinary->show();
    EXPECT_FALSE(ordinary->lblFileNotice->isVisible());
}

TEST_F(TipOfTheDayTest, AWindowMadeTallerGivesTheTipRoomThatALowerOneKeeps) {
    WriteTips("a\n");
    auto tip = Open();
    tip->show();
    const int start = tip->lblTipText->height();
    tip->resize(tip->width(), tip->height() + 80);
    const int grown = tip->lblTipText->height();
    EXPECT_GE(grown, start + 80);
    // Shrinking by 60 still leaves the window 20 pixels taller than at start, and the label keeps
    // its grown height.
    tip->resize(tip->width(), tip->height() - 60);
    EXPECT_EQ(tip->lblTipText->height(), grown);
}

TEST_F(TipOfTheDayTest, EveryTipOfTheGameShowsWholeInTheWindowAsItOpens) {
    // No WriteTips here: the tips file is the one the program folder supplies, which must hold at
    // least 30 tips.
    auto tip = Open();
    tip->show();
    ASSERT_GE(tip->Tips.size(), 30);
    for (qsizetype n = 0; n < tip->Tips.size(); ++n) {
        tip->cmdNextTip[0].click();
        // The text is wrapped at the label's width inside a box 10000 high, so its measured height
        // is never cut short.
        const QRect text = tip->lblTipText->fontMetrics().boundingRect(
            QRect(0, 0, tip->lblTipText->width(), 10000), Qt::TextWordWrap, Shown(*tip));
        EXPECT_LE(text.height(), tip->lblTipText->height()) << Shown(*tip).toStdString();
    }
}

TEST_F(TipOfTheDayTest, ALargeFontsScreenGetsALargerWindowWithEveryCaptionWhole) {
    WriteTips(
        "Build your hold piles counting down: a 9 on a 10, an 8 on the 9.~Later you can peel them off.\n");
    const QFont normal = QApplication::font();
    QFont large = normal;
    // Half again the normal point size stands for a large fonts screen; it is set before Open so
    // the window is laid out with it.
    large.setPointSizeF(normal.pointSizeF() * 1.5);
    QApplication::setFont(large);
    auto tip = Open();
    tip->show();
    for (QAbstractButton* control : tip->findChildren<QAbstractButton*>()) {
        EXPECT_GE(control->width(), control->sizeHint().width()) << control->text().toStdString();
        EXPECT_GE(control->height(), control->sizeHint().height()) << control->text().toStdString();
    }
    const QRect text = tip->lblTipText->fontMetrics().boundingRect(
        QRect(0, 0, tip->lblTipText->width(), 10000), Qt::TextWordWrap, Shown(*tip));
    EXPECT_LE(text.height(), tip->lblTipText->height()) << "the whole tip shows";
    SavePicture(*tip, "tip-of-the-day-large-fonts");
    // Puts the normal font back so later tests lay out at the usual size.
    QApplication::setFont(normal);
}

TEST_F(TipOfTheDayTest, StartUpOpensTheTipOnlyWhenThePlayerAskedForIt) {
    WriteTips("a\n");
    // Asked for, declined, and no settings file at all; only "0" keeps the tip from showing.
    for (const char* setting : {"1", "0", "(none)"}) {
        SCOPED_TRACE(setting);
        if (std::string(setting) == "(none)")
            QFile::remove(SettingsFile(TipsSettingsApp));
        else
            Store(ShowTipsKey, setting);
        ASSERT_EQ(Start("Tester"), StartOutcome::Running);
        frmTip* tip = Window->Windows().TipWindow();
        EXPECT_EQ(tip != nullptr && tip->isVisible(), std::string(setting) != "0");
        // The form counts as loaded exactly when a tip window exists, so a declined tip leaves
        // none made.
        EXPECT_EQ(Window->Board().IsFormLoaded("frmTip"), tip != nullptr);
        Close();
    }
}

} // namespace
} // namespace zarle::test
