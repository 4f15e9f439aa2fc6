/*
 * Tests the platform controls by rendering them off-screen with grab and reading pixel colours, by
 * reading their geometry, and by sending synthetic mouse events. PictureBox draws its picture
 * unscaled at the top-left over its back colour, and a border pushes it inward; ImageBox takes its
 * picture's size unless stretched. Label keeps captions as plain text and wraps or shrinks its
 * font to fit a height. StatusBar numbers panels from 1 and looks them up by key, ListBox maps
 * global points to rows, and Geometry converts twips to pixels at 15 twips a pixel.
 */
#include "platform/controls/Geometry.h"
#include "platform/controls/ImageBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/StatusBar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "tests/platform/QtPrinting.h"

#include <gtest/gtest.h>

using namespace zarle;

namespace {

// A solid pixmap, so one pixel read tells picture from background by colour alone.
QPixmap Filled(int w, int h, const QColor& color) {
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

// Renders through grab, so the widget need not be shown; x and y are in the widget's own
// coordinates.
QColor PixelAt(QWidget& widget, int x, int y) {
    return widget.grab().toImage().pixelColor(x, y);
}

} // namespace

// A 10x10 red picture in a 40x30 box covers only pixels 0 to 9; pixel 10 is already back colour.
TEST(PictureBox, DrawsItsPictureAtTheCornerOverTheBackColour) {
    PictureBox box;
    box.resize(40, 30);
    box.SetBackColor(Qt::green);
    box.SetPicture(Filled(10, 10, Qt::red));
    EXPECT_EQ(PixelAt(box, 0, 0), QColor(Qt::red));
    EXPECT_EQ(PixelAt(box, 9, 9), QColor(Qt::red));
    EXPECT_EQ(PixelAt(box, 10, 5), QColor(Qt::green)) << "not stretched";
    EXPECT_EQ(PixelAt(box, 39, 29), QColor(Qt::green));

    // Border style 1 shifts the picture inward, so (2,2) is red while the corner (0,0) is border.
    box.SetBorderStyle(1);
    EXPECT_EQ(PixelAt(box, 2, 2), QColor(Qt::red)) << "the picture starts inside the border";
    EXPECT_NE(PixelAt(box, 0, 0), QColor(Qt::red));

    QPixmap seeThrough(10, 10);
    seeThrough.fill(Qt::transparent);
    box.SetBorderStyle(0);
    box.SetPicture(seeThrough);
    EXPECT_EQ(PixelAt(box, 5, 5), QColor(Qt::green)) << "the back colour shows through a transparent picture";

    // A null pixmap clears the picture, leaving only the back colour.
    box.SetPicture(QPixmap());
    EXPECT_EQ(PixelAt(box, 5, 5), QColor(Qt::green));
}

// SetInside places the picture area; a border grows the widget by one pixel on each side, so 10x12
// at (20,30) becomes 12x14 at (19,29).
TEST(PictureBox, PlacedByItsInsideShowsACardWholeWithTheBorderAround) {
    QWidget board;
    PictureBox box(&board);
    box.SetPicture(Filled(10, 12, Qt::red));
    box.SetInside(QRect(20, 30, 10, 12));
    EXPECT_EQ(box.geometry(), QRect(20, 30, 10, 12));

    box.SetBorderStyle(1);
    EXPECT_EQ(box.geometry(), QRect(19, 29, 12, 14)) << "the border lies around the card";
    EXPECT_EQ(PixelAt(box, 1, 1), QColor(Qt::red));
    // With the 1-pixel offset, (10,12) is the card's last pixel and (11,13) lies in the border.
    EXPECT_EQ(PixelAt(box, 10, 12), QColor(Qt::red)) << "the card's far corner is not cut off";
    EXPECT_NE(PixelAt(box, 11, 13), QColor(Qt::red));

    box.SetInside(QRect(40, 50, 10, 12));
    EXPECT_EQ(box.geometry(), QRect(39, 49, 12, 14)) << "a moved card keeps its border around it";
    box.SetBorderStyle(0);
    EXPECT_EQ(box.geometry(), QRect(40, 50, 10, 12));
}

// Unstretched, the 100x100 box shrinks to the 20x10 picture; stretched, it keeps 60x40 and the
// picture reaches (59,39).
TEST(ImageBox, TakesThePicturesSizeUnlessStretched) {
    ImageBox image;
    image.resize(100, 100);
    image.SetPicture(Filled(20, 10, Qt::blue));
    EXPECT_EQ(image.size(), QSize(20, 10));

    image.SetStretch(true);
    image.resize(60, 40);
    image.SetPicture(Filled(20, 10, Qt::blue));
    EXPECT_EQ(image.size(), QSize(60, 40));
    EXPECT_EQ(PixelAt(image, 59, 39), QColor(Qt::blue));
}

// Caption() returns the string as given, while the shown text keeps the markup literal and turns
// CRLF into a single line break.
TEST(Label, ShowsCaptionsAsTheyAre) {
    Label label;
    label.SetCaption(QStringLiteral("<b>Bob</b> says\r\nhello"));
    EXPECT_EQ(label.Caption(), QStringLiteral("<b>Bob</b> says\r\nhello"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText) << "a peer's text must not turn into markup";
    EXPECT_EQ(label.text(), QStringLiteral("<b>Bob</b> says\nhello"));
}

// AutoSize widens the label past 100 pixels; once wrapping is on, the width stays at 80 and the
// height grows instead.
TEST(Label, AutoSizeFollowsTheCaption) {
    Label label;
    label.resize(20, 10);
    label.SetAutoSize(true);
    label.SetCaption(QStringLiteral("A caption much wider than twenty pixels"));
    EXPECT_GT(label.width(), 100);
    const int oneLine = label.height();

    label.resize(80, oneLine);
    label.SetWordWrap(true);
    EXPECT_EQ(label.width(), 80) << "a wrapping label keeps its width";
    EXPECT_GT(label.height(), oneLine);
}

// A word longer than the line is broken where the line ends rather than cut by the label's edge;
// a caption higher than the room it may fill comes smaller, never below the floor.
TEST(Label, AWrappedCaptionKeepsEveryLetterInsideItsWidthAndFitsItsRoom) {
    Label label;
    label.resize(120, 20);
    label.SetWordWrap(true);
    label.SetCaption(QStringLiteral("So WWWWWWWWWWWWWWWWWWWW goes FIRST!"));
    // ShownText holds the wrapped caption with its breaks, so stripping breaks and blanks checks
    // that no letter was lost.
    QString letters = label.ShownText();
    EXPECT_EQ(letters.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
              QStringLiteral("SoWWWWWWWWWWWWWWWWWWWWgoesFIRST!"));
    EXPECT_LE(label.CaptionRect().width(), 120);
    EXPECT_TRUE(label.ShownText().startsWith(QStringLiteral("So\n")))
        << "a word that fits a line is not broken";

    // SetFitHeight shrinks the shown font, not the label's own font, and stops at
    // Label::FitFloorPoints even for a room 1 pixel high.
    const int natural = label.CaptionHeight(120);
    label.SetFitHeight(natural / 2);
    EXPECT_LT(label.ShownFont().pointSizeF(), label.font().pointSizeF());
    EXPECT_LT(label.CaptionHeight(120), natural);
    label.SetFitHeight(1);
    EXPECT_EQ(label.ShownFont().pointSizeF(), Label::FitFloorPoints);
}

// Panels are numbered from 1 in the order added; 0 stands for no panel in PanelWithKey and Text.
TEST(StatusBar, PanelsByNumberAndKey) {
    QWidget board;
    board.resize(600, 400);
    StatusBar bar(&board);
    bar.AddPanel(QStringLiteral("Player"), QStringLiteral("Bob"), 100);
    bar.AddPanel(QStringLiteral("Undo"), QStringLiteral("Undo"), 60);
    const int spring = bar.AddPanel(QStringLiteral("OppName"));
    bar.SetAutoSize(spring, StatusBar::Spring);
    // 700 / 15 is 46 in integer division, the floor that SetWidth(2, 10) is held to.
    bar.SetMinWidth(2, 700 / 15);
    board.show();

    EXPECT_EQ(bar.geometry().bottom(), board.rect().bottom()) << "docked at the bottom";
    EXPECT_EQ(bar.width(), 600);
    EXPECT_EQ(bar.PanelWithKey(QStringLiteral("OppName")), 3);
    EXPECT_EQ(bar.PanelWithKey(QStringLiteral("none")), 0);
    EXPECT_EQ(bar.Width(2), 60);
    bar.SetWidth(2, 10);
    EXPECT_EQ(bar.Width(2), 46) << "never below the minimum width";
    EXPECT_GT(bar.Width(3), 300) << "the spring takes the rest";

    // Panel numbers 9 and 0 do not exist, so SetText ignores them and both read back empty.
    bar.SetText(9, QStringLiteral("nowhere"));
    EXPECT_EQ(bar.Text(9), QString());
    EXPECT_EQ(bar.Text(0), QString());

    board.resize(800, 400);
    EXPECT_EQ(bar.width(), 800) << "follows its window";
}

// The window's green palette must not reach the bar: a pixel near its right edge is compared with
// the application palette for the bar.
TEST(StatusBar, KeepsThePlatformsColoursOnAColouredWindow) {
    QWidget board;
    QPalette table = board.palette();
    table.setColor(QPalette::Window, QColor(0, 64, 0));
    table.setColor(QPalette::WindowText, Qt::black);
    board.setPalette(table);
    board.resize(300, 200);
    StatusBar bar(&board);
    bar.AddPanel({}, QStringLiteral("Tester"), 100);
    board.show();
    const QPalette platform = QApplication::palette(&bar);
    const QImage seen = bar.grab().toImage();
    EXPECT_EQ(seen.pixelColor(bar.width() - 2, bar.height() / 2), platform.color(QPalette::Window))
        << "its own background, not the table";
}

// PanelClick fires only when the press and release land on the same panel, and it carries that
// panel's number.
TEST(StatusBar, AClickOnAPanelNamesIt) {
    QWidget board;
    board.resize(600, 400);
    StatusBar bar(&board);
    bar.AddPanel({}, {}, 100);
    bar.AddPanel(QStringLiteral("Undo"), QStringLiteral("Undo"), 100);
    QSignalSpy clicks(&bar, &StatusBar::PanelClick);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.PanelRect(2).center());
    QTest::mousePress(&bar, Qt::LeftButton, {}, bar.PanelRect(1).center());
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.PanelRect(2).center());
    ASSERT_EQ(clicks.size(), 1) << "a press on one panel and a release on another is no click";
    EXPECT_EQ(clicks[0][0].toInt(), 2);
}

TEST(ListBox, EntryUnderTheMouseAndTabStops) {
    ListBox list;
    list.resize(200, 200);
    for (const char* entry : {"New\tF2", "Save\tCtrl+S", "Restore\tCtrl+R"}) list.AddItem(entry);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    const int rowHeight = list.ItemHeight();
    ASSERT_GT(rowHeight, 0);
    // ItemFromPoint takes global coordinates, so points are mapped from the viewport; the middle
    // of the second row gives 1, empty space or outside the list gives -1.
    const QPoint secondRow = list.viewport()->mapToGlobal(QPoint(10, rowHeight + rowHeight / 2));
    EXPECT_EQ(list.ItemFromPoint(secondRow), 1);
    EXPECT_EQ(list.ItemFromPoint(list.viewport()->mapToGlobal(QPoint(10, 190))), -1) << "below the entries";
    EXPECT_EQ(list.ItemFromPoint(list.mapToGlobal(QPoint(-20, 5))), -1) << "outside the list";

    EXPECT_EQ(list.ListIndex(), -1);
    list.SetListIndex(2);
    EXPECT_EQ(list.ListIndex(), 2);
    list.SetListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);

    // A tab stop of 100 comes to 25 average character widths, a quarter of the value.
    list.SetTabStop(100);
    EXPECT_EQ(list.TabStopPixels(), 25 * list.fontMetrics().averageCharWidth());
}

TEST(Geometry, PlacesControlsInTwipsOrPixels) {
    QWidget board;
    QWidget card(&board);
    MoveControl(card, 1500, 300, ScaleUnit::Twips);
    ResizeControl(card, 1065, 1440, ScaleUnit::Twips);
    // At 15 twips a pixel, 1500 and 300 twips give 100 and 20 pixels, and 1065 by 1440 gives 71 by
    // 96.
    EXPECT_EQ(card.geometry(), QRect(100, 20, 71, 96));
    MoveControl(card, 1507.5, 22.5, ScaleUnit::Twips); // 100.5 and 1.5 pixels
    // Halves round to the even pixel: 100.5 goes to 100 and 1.5 to 2.
    EXPECT_EQ(card.pos(), QPoint(100, 2));

    // BoundsOf converts back, reporting the geometry in whichever unit is asked for.
    const Bounds b = BoundsOf(card, ScaleUnit::Twips);
    EXPECT_DOUBLE_EQ(b.left, 1500);
    EXPECT_DOUBLE_EQ(b.width, 1065);
    EXPECT_DOUBLE_EQ(BoundsOf(card, ScaleUnit::Pixels).height, 96);
}
