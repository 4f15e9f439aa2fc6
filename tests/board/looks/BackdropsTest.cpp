// The small windows' backdrop (the skin's table stretched over them) and their edge lines.

#include "tests/board/looks/LooksTable.h"

#include "rendering/cards/CardPictureBank.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/forms/EdgeLines.h"
#include "platform/forms/Form.h"
#include "board/looks/FormBackdrops.h"
#include "board/windows/frmHold.h"
#include "network/windows/frmChat.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zarle::test {
namespace {

// A bare Form with one button and one label at fixed places. The two windows in the first test
// differ only in their object name, so the different results the test expects can only come from
// that name.
struct Window {
    explicit Window(const char* name) {
        form.setObjectName(name);
        form.resize(200, 120);
        button->setGeometry(10, 10, 60, 20);
        label->setGeometry(80, 10, 60, 20);
    }
    Form form;
    // Members are initialised in declaration order, so form exists before the button and label are
    // created with it as their parent.
    CommandButton* button = new CommandButton(&form);
    Label* label = new Label(&form);
};

// Sums every channel over all pixels and divides by the pixel count. The division is integer
// division, so the result is truncated.
QColor MeanColour(const QImage& picture) {
    long long r = 0, g = 0, b = 0;
    // The count and the sums are long long, so a large picture's totals cannot overflow int.
    const long long n = static_cast<long long>(picture.width()) * picture.height();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    // An empty picture has n == 0 and gives an invalid QColor instead of dividing by zero.
    return n == 0 ? QColor()
                  : QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

TEST(FormBackdrops, TheSkinsTableCoversTheWindowAndTheHiddenCardsWindowsControlsTakeItsColour) {
    QTemporaryDir folder;
    const CardPictureBank pictures(folder.path().toStdString());
    for (const int skin : {0, 1}) {
        SCOPED_TRACE(skin);
        Window hold("frmHold");
        Window chat("frmChat");
        const QColor labelBefore = chat.label->BackColor();
        // Both forms are painted with the same skin and bank, so any difference between them comes
        // from the window's name alone.
        PaintFormBackground(hold.form, skin, pictures);
        PaintFormBackground(chat.form, skin, pictures);

        // The painted picture must match the form's size of 200x120, so the skin is stretched
        // rather than drawn at its own size.
        const QImage shown = chat.form.Picture().toImage();
        ASSERT_EQ(shown.size(), QSize(200, 120));
        // The whole picture, stretched: the same colours on the whole, and no ground showing.
        const QColor backdrop = MeanColour(shown);
        const QColor picture = MeanColour(pictures.imgSkin(skin));
        EXPECT_LE(std::abs(backdrop.red() - picture.red()) + std::abs(backdrop.green() - picture.green()) +
                      std::abs(backdrop.blue() - picture.blue()),
                  12)
            << backdrop.name().toStdString() << " " << picture.name().toStdString();

        // The expected control fill depends on the skin: skin 1 gets one colour and the other skin
        // gets another.
        const QColor fill = skin == 1 ? QColor(0xC0, 0xC0, 0xC0) : QColor(0xFF, 0xC0, 0x80);
        EXPECT_EQ(hold.label->BackColor(), fill);
        EXPECT_EQ(hold.button->palette().color(QPalette::Button), fill);
        // labelBefore was read before any painting, so this checks that painting left the chat
        // label's colour alone.
        EXPECT_EQ(chat.label->BackColor(), labelBefore) << "other windows get the picture only";
    }
}

TEST(FormBackdrops, EdgeLinesFrameTheWindowAtTheSizeItHadWhenDrawn) {
    Form form;
    form.SetBackColor(Qt::black);
    form.resize(120, 80);
    DrawFormEdgeLines(form);
    form.show();
    // grab() renders the form again on each call, so every check sees the form as it is at that
    // moment.
    const auto colourAt = [&](int x, int y) { return form.grab().toImage().pixelColor(x, y); };
    const QColor light(0xE0, 0xE0, 0xE0);
    const QColor grey(0xC0, 0xC0, 0xC0);
    EXPECT_EQ(colourAt(0, 40), light);
    EXPECT_EQ(colourAt(60, 0), light);
    // The lighter line is expected again at x = 2, so the left edge is drawn doubled.
    EXPECT_EQ(colourAt(2, 40), light) << "doubled inside";
    EXPECT_EQ(colourAt(119, 40), grey);
    EXPECT_EQ(colourAt(60, 79), grey);
    EXPECT_EQ(colourAt(60, 40), QColor(Qt::black));

    // After a resize to 160x100 the frame is not drawn again. The new right column at x = 159
    // still shows the black back colour, and the old edge at x = 119 stays grey.
    form.resize(160, 100);
    EXPECT_EQ(colourAt(159, 50), QColor(Qt::black)) << "a resized window keeps its old frame";
    EXPECT_EQ(colourAt(119, 40), grey);
    // Drawing again moves the right edge out to the new width.
    DrawFormEdgeLines(form);
    EXPECT_EQ(colourAt(159, 50), grey);
    // A single child widget remains after two draws, so a second draw must not add a second set of
    // lines.
    EXPECT_EQ(form.findChildren<QWidget*>().size(), 1) << "drawn again, not twice";
}

// A skin applied from the preferences reaches the hidden-cards window that is open.
TEST(FormBackdrops, AnAppliedSkinRepaintsTheHiddenCardsWindow) {
    LooksTable t;
    frmHold hold(t.Game, t.Profile, t.Window->Pictures(), &t.Window->Window());
    hold.show();
    // The mean colour under the default skin, kept to compare with the mean after the skin
    // changes.
    const QColor wood = MeanColour(hold.Picture().toImage());
    // SaveForReview writes a PNG into the looks-shots pictures folder and returns whether the save
    // worked.
    EXPECT_TRUE(SaveForReview(hold.grab().toImage(), "hidden-cards-wood"));
    t.Profile.BackgroundIdx = 1;
    t.Looks().PreferencesPort().ApplySkin();
    EXPECT_NE(MeanColour(hold.Picture().toImage()), wood);
    // The first exit button must take the same fill that the first test expects for skin 1.
    EXPECT_EQ(hold.cmdExit[0].palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(SaveForReview(hold.grab().toImage(), "hidden-cards-metal"));
}

// A skin applied from the preferences during a network game reaches the chat window that is open.
TEST(FormBackdrops, AnAppliedSkinRepaintsTheChatWindow) {
    LooksTable t;
    t.Window->Window().show();
    InternetWindows& internet = t.Window->Internet().Windows();
    internet.ShowChat();
    frmChat* chat = internet.ChatWindow();
    ASSERT_NE(chat, nullptr);
    // Under the title, which lies on the backdrop.
    const auto backdrop = [&] { return MeanColour(chat->grab(chat->Label1->geometry()).toImage()); };
    const QColor wood = backdrop();
    t.Profile.BackgroundIdx = 1;
    t.Looks().PreferencesPort().ApplySkin();
    const QColor metal = backdrop();
    EXPECT_NE(metal, wood) << "the chat kept the wood";
    // A gap of less than 24 between red and blue is taken as the sign of a greyish backdrop.
    EXPECT_LT(std::abs(metal.red() - metal.blue()), 24) << "the metal's grey: " << metal.name().toStdString();
    internet.UnloadChat();
}

} // namespace
} // namespace zarle::test
