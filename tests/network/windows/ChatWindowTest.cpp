// The chat window as a player uses it: on top of the board, quick phrases from the first
// opponent's lines, the sound and picture lists from their folders, typing and sending.

#include "network/windows/ChatPlace.h"
#include "network/windows/frmChat.h"
#include "platform/pictures/Pictures.h"
#include "tests/network/windows/ChatFixture.h"
#include "tests/support/qt/ClaimingPictures.h"

#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace zarle::testing {
namespace {

class ChatWindowTest : public ChatTest {
  protected:
    void SetUp() override {
        ChatTest::SetUp();
        for (int i = 1; i <= 20; ++i) s.SeatRec1.Comments[i] = "phrase " + std::to_string(i);
        s.SeatRec1.Name = "Bob";
        s.SeatRec2.Name = "Zarle";
        Touch("Sounds/ding.wav");
        Touch("Sounds/HelloVova.pmw");
        Touch("Sounds/slap.wav");
        Touch("Sounds/notes.txt");
        Touch("Icons/Wink.gif");
        board.resize(800, 600);
        board.show();
    }
    std::unique_ptr<frmChat> Open() {
        auto w = std::make_unique<frmChat>(services, choices, &board);
        w->show();
        return w;
    }
    static QStringList Items(QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        return items;
    }

    QWidget board;
    InternetChoices choices;
};

TEST_F(ChatWindowTest, ARealWindowOfTheBoardOnTopWithItsListsAndPhrases) {
    auto w = Open();
    EXPECT_EQ(w->objectName(), "frmChat");
    EXPECT_EQ(w->parentWidget(), &board);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->CmdChat[20]->toolTip(), "phrase 20");
    EXPECT_EQ(choices.ChatSoundNames, (std::array<std::string, 3>{"Bob", "", ""}));
    EXPECT_EQ(Items(w->lstWavs), (QStringList{"-Select Sound:", "ding", "HelloVova", "slap", "(refresh)"}));
    EXPECT_EQ(w->lstWavs->itemData(1).toInt(), 1);
    EXPECT_EQ(w->lstWavs->itemData(2).toInt(), 0);
    EXPECT_EQ(Items(w->lstIcons), (QStringList{"-Select Icon:", "Wink", "(refresh)"}));

    QTest::mouseClick(w->cmdOnTop, Qt::LeftButton);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QTest::mouseClick(w->cmdOnTop, Qt::LeftButton);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // The board leaves the window little room on this screen: it may already be as narrow as it
    // goes, but it comes smaller.
    const QSize before = w->size();
    QTest::mouseClick(w->cmdSize, Qt::LeftButton);
    EXPECT_LE(w->width(), before.width());
    EXPECT_LT(w->height(), before.height());
}

TEST_F(ChatWindowTest, TypingAndSendingAQuickPhraseAndASound) {
    auto w = Open();
    QTest::mouseClick(w->CmdChat[3], Qt::LeftButton);
    EXPECT_EQ(w->Text2->text(), "phrase 3");
    QTest::keyClick(w->Text2, Qt::Key_Return);
    EXPECT_EQ(link.Lines, (std::vector<FakeLink::Sent>{{1, "SY  1#Alice: phrase 3"}}));
    EXPECT_EQ(w->Text1->toPlainText(), "\nAlice: phrase 3");
    EXPECT_TRUE(w->Text2->text().isEmpty());

    w->lstWavs->show();
    w->lstWavs->setCurrentIndex(2);
    emit w->lstWavs->activated(2);
    EXPECT_EQ(link.Lines.back().Line, "SY  2#Alice: WAV HelloVova.pmw");

    w->lstWavs->show();
    w->lstWavs->setCurrentIndex(3);
    emit w->lstWavs->activated(3);
    EXPECT_EQ(link.Lines.back().Line, "SY  3#Alice: <SMACK>");
    EXPECT_TRUE(w->Text1->toPlainText().endsWith("Sent: You slapped your opponent! "));
    EXPECT_EQ(log.Starting({"SoundFile"}).front(), "SoundFile " + Quoted(Under("Sounds/HelloVova.pmw")));
    EXPECT_TRUE(log.Has("SoundFile " + Quoted(Under("Sounds/slap.wav"))));
}

// A line that came with a picture shows that picture in the log, where its code stood; a picture
// this side does not have (or cannot read) leaves its name.
TEST_F(ChatWindowTest, ThePictureALineCameWithShowsInTheLog) {
    QImage grin(32, 32, QImage::Format_RGB32);
    grin.fill(Qt::yellow);
    ASSERT_TRUE(grin.save(QString::fromStdString(Path("Icons/Grin.gif").string()), "PNG"));
    receiver.ChatLine("SY  1#Bob: ICO Grin!hey", 1);
    receiver.ChatLine("SY  2#Bob: ICO Wink!you", 1);
    auto w = Open();
    EXPECT_EQ(w->Text1->toPlainText(),
              QString("\nBob: ") + QChar::ObjectReplacementCharacter + " hey\nBob: PIC <Wink> you");
    int pictures = 0;
    for (QTextBlock block = w->Text1->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) ++pictures;
    EXPECT_EQ(pictures, 1);
}

TEST_F(ChatWindowTest, APictureGoesBeforeTheLineAndLinesReceivedWhileClosedAreThere) {
    receiver.ChatLine("SY  1#Bob: before", 1);
    auto w = Open();
    EXPECT_EQ(w->Text1->toPlainText(), "\nBob: before");
    w->lstIcons->setCurrentIndex(1);
    emit w->lstIcons->activated(1);
    EXPECT_TRUE(w->IconChosen());
    QTest::keyClicks(w->Text2, "look");
    QTest::keyClick(w->Text2, Qt::Key_Return);
    EXPECT_EQ(link.Lines.back().Line, "SY  1#Alice: ICO Wink!look");
    EXPECT_FALSE(w->IconChosen());

    w->lstIcons->setCurrentIndex(1);
    emit w->lstIcons->activated(1);
    QTest::keyClick(w->Text2, Qt::Key_Backspace);
    EXPECT_FALSE(w->IconChosen()) << "backspace in an empty line drops the picture";
    s.NetMode = 0;
    QTest::keyClicks(w->Text2, "bye");
    QTest::keyClick(w->Text2, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible()) << "no network game: the window closes";
}

// A wallpaper-sized photo in Icons/ is read shrunk, as every picture the game shows: it goes
// before the line as any small picture does.
TEST_F(ChatWindowTest, AnEightKPhotoChosenAsAPictureShowsBeforeTheLine) {
    LimitPictureMemory();
    ASSERT_TRUE(WriteQuarters(QString::fromStdString(Under("Icons/Sunset.jpg")), {7680, 4320}, "PNG"));
    auto w = Open();
    const int sunset = w->lstIcons->findText("Sunset");
    ASSERT_GE(sunset, 1);
    w->lstIcons->setCurrentIndex(sunset);
    emit w->lstIcons->activated(sunset);
    EXPECT_TRUE(w->IconChosen());
    EXPECT_TRUE(w->imgIcon->isVisibleTo(w.get())) << "no picture before the line";
    const QImage shown = w->imgIcon->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_NEAR(shown.width() * 9.0 / shown.height(), 16.0, 0.5) << "the photo's proportions";
}

// The board's keys pressed while the chat line has the focus: F2 deals the host's new game as it
// does on the board; what is typed stays in the line.
TEST_F(ChatWindowTest, FunctionKeysInTheChatLineGoToTheBoard) {
    struct KeyRecorder : QObject {
        std::vector<int> keys;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
            return false;
        }
    } recorder;
    board.installEventFilter(&recorder);
    auto w = Open();
    QTest::keyClicks(w->Text2, "gl");
    QTest::keyClick(w->Text2, Qt::Key_F2);
    QTest::keyClick(w->Text2, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(recorder.keys, std::vector<int>{Qt::Key_F2});
    EXPECT_EQ(w->Text2->text(), "gl");
}

// The table picture the player chose lies under the chat, with light lines along its left and top
// edges and grey ones along its right and bottom edges.
TEST_F(ChatWindowTest, TheChatStandsOnTheTablePictureWithinItsEdgeLines) {
    QImage table(48, 36, QImage::Format_RGB32);
    table.fill(QColor(0x80, 0x40, 0x10));
    auto w = std::make_unique<frmChat>(services, choices, &board, table);
    w->show();
    const QImage seen = w->grab().toImage();
    EXPECT_EQ(seen.pixelColor(seen.width() / 2, seen.height() - 4), QColor(0x80, 0x40, 0x10));
    EXPECT_EQ(seen.pixelColor(seen.width() / 2, 0), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(seen.pixelColor(0, seen.height() / 2), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(seen.pixelColor(seen.width() / 2, seen.height() - 1), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(seen.pixelColor(seen.width() - 1, seen.height() / 2), QColor(0xC0, 0xC0, 0xC0));

    // The lines follow the window when it changes size.
    QTest::mouseClick(w->cmdSize, Qt::LeftButton);
    const QImage smaller = w->grab().toImage();
    EXPECT_EQ(smaller.pixelColor(smaller.width() - 1, smaller.height() / 2), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(smaller.pixelColor(smaller.width() / 2, smaller.height() - 1), QColor(0xC0, 0xC0, 0xC0));
}

// The chat window beside its board on the side with room for it, below first, level with the
// board's bottom edge beside it; else narrower or lower beside it; else over what the board shows
// nothing on; else over what the player need not see; the least size at the board's lower right
// corner only where the player must see all of the board.
TEST(ChatPlace, BesideTheBoardElseSmallerElseWhereThePlayerNeedNotLook) {
    const QSize chat(800, 300);
    const QSize least(400, 200);
    // A 2-player board of 924x571 at the top left of the screen, as it first opens: its title bar,
    // centers, hold piles, hand row and name, message line and stock; the status bar, the
    // opponent's row and the avatar.
    const QRect opened(0, 0, 924, 571);
    const std::vector<QRect> needed{{0, 0, 924, 20},     {128, 202, 246, 122}, {396, 278, 324, 120},
                                    {121, 411, 538, 98}, {178, 514, 200, 19},  {7, 324, 246, 84},
                                    {800, 207, 81, 106}};
    const std::vector<QRect> shown{{0, 545, 924, 26}, {100, 20, 540, 100}, {805, 20, 118, 120}};
    struct Case {
        const char* where;
        BoardSight board;
        QRect room, place;
    };
    const Case cases[] = {
        {"below, centred", {{0, 0, 900, 600}, {}, {}}, {0, 0, 1280, 1024}, {50, 600, 800, 300}},
        {"below, inside the screen", {{600, 0, 900, 600}, {}, {}}, {0, 0, 1280, 1024}, {480, 600, 800, 300}},
        {"to the right", {{0, 300, 900, 600}, {}, {}}, {0, 0, 1920, 1000}, {900, 600, 800, 300}},
        {"above", {{0, 400, 900, 600}, {}, {}}, {0, 0, 1280, 1000}, {50, 100, 800, 300}},
        {"to the left", {{1000, 200, 900, 600}, {}, {}}, {0, 0, 1920, 1000}, {200, 500, 800, 300}},
        {"narrower, to the right (1366x768)",
         {opened, needed, shown},
         {0, 0, 1366, 768},
         {924, 271, 442, 300}},
        {"lower, below the board moved down (1280x1024)",
         {opened.translated(101, 220), {}, {}},
         {0, 0, 1280, 1024},
         {163, 791, 800, 233}},
        {"over the board's empty right side",
         {{0, 0, 1366, 768}, {{0, 0, 1366, 20}, {100, 400, 600, 300}}, {{100, 20, 600, 200}}},
         {0, 0, 1366, 768},
         {700, 468, 666, 300}},
        {"over the status bar, under the player's name (1024x768)",
         {opened, needed, shown},
         {0, 0, 1024, 768},
         {62, 533, 800, 235}},
        {"the least at the lower right, where the player must see everything",
         {{0, 0, 1024, 768}, {{0, 0, 1024, 768}}, {}},
         {0, 0, 1024, 768},
         {624, 568, 400, 200}},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatPlace(chat, least, c.board, c.room), c.place) << c.where;
}

} // namespace
} // namespace zarle::testing
