// The speed window as a player meets it on a screen with a window manager: each of its two
// controls shows its thumb at every position, from the slowest to the fastest, reached by clicks
// at the control's ends, and the keyboard alone reaches both (Tab, the arrows, Home, End).

#include "tests/board/keysfocus/PlayedProgram.h"
#include "tests/support/board/DialogFixture.h"

#include "opponents/dialogs/frmSpeed.h"

#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <cstdlib>

namespace zarle::test {
namespace {

// Where the control draws its thumb, in its own pixels.
QRect ThumbRect(const QSlider& control) {
    const QStyleOptionSlider option = SliderOption(control);
    return control.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &control);
}

int Luma(QRgb pixel) {
    return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

// The thumb is seen where the control draws it: at both of its ends, along the way it travels,
// what lies beyond (the groove, an arrow button) has another shade, rather than one that runs on
// from the thumb as if it were a longer arrow button or the groove itself.
bool ThumbShows(QSlider& control, std::string& why) {
    const QImage picture = control.grab().toImage();
    const QRect thumb = ThumbRect(control);
    const bool across = control.orientation() == Qt::Horizontal;
    const QPoint middle = thumb.center();
    // The mean brightness along the line through the thumb's middle, over [from, to]; -1 off the picture.
    const auto mean = [&](int from, int to) {
        int sum = 0, n = 0;
        for (int along = std::min(from, to); along <= std::max(from, to); ++along) {
            const QPoint p = across ? QPoint(along, middle.y()) : QPoint(middle.x(), along);
            if (!picture.rect().contains(p)) continue;
            sum += Luma(picture.pixel(p));
            ++n;
        }
        return n == 0 ? -1 : sum / n;
    };
    const int first = across ? thumb.left() : thumb.top();
    const int last = across ? thumb.right() : thumb.bottom();
    const int inside = mean(first + 3, last - 3);
    constexpr int Seen = 10; // a difference of brightness the eye tells apart
    // A thumb's own edge line is skipped: beyond it lies what the thumb must stand out from.
    for (const auto& [end, outward] : {std::pair{first, -1}, std::pair{last, 1}}) {
        const int beyond = mean(end + 2 * outward, end + 4 * outward);
        if (beyond >= 0 && std::abs(beyond - inside) < Seen) {
            why = "its end at " + std::to_string(end) + " runs on into what lies beyond (brightness " +
                  std::to_string(inside) + " against " + std::to_string(beyond) + ")";
            return false;
        }
    }
    return true;
}

class SpeedKeys : public PlayedProgramTest {
  protected:
    // Runs `act` in the speed window F5 opens; the steps end with Return, which closes it.
    void InTheSpeedWindow(const std::function<void(frmSpeed&)>& act) {
        const ModalWatch<frmSpeed> speed([&](frmSpeed& w) {
            act(w);
            XKeys({"Return"});
        });
        XKeys({"F5"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return speed.Ran(); }, 5000)) << "F5 opened no Speed Settings";
    }

    static void ExpectThumbShows(QSlider& control, const std::string& where) {
        std::string why;
        EXPECT_TRUE(ThumbShows(control, why)) << where << ": " << why;
    }

    // A click near the control's end, where the player aims at "faster" or "slower".
    static void ClickEnd(QSlider& control, bool last) { XClick(control, GrooveEnd(control, last), 1, 80); }
};

TEST_F(SpeedKeys, EachThumbShowsAtEveryPositionReachedByClicks) {
    StartOnScreen();
    InTheSpeedWindow([&](frmSpeed& w) {
        for (int i = 0; i < 5; ++i) ClickEnd(*w.HScroll1, false);
        for (int i = 0; i < 10; ++i) ClickEnd(*w.VScroll1, false);
        for (int level = 0; level <= 5; ++level) {
            ASSERT_EQ(w.HScroll1->value(), level);
            ExpectThumbShows(*w.HScroll1, "speed \"" + w.Label1->text().toStdString() + "\"");
            if (level < 5) ClickEnd(*w.HScroll1, true);
        }
        EXPECT_EQ(w.Label1->text(), "light");
        for (int position = 0; position <= 10; ++position) {
            ASSERT_EQ(w.VScroll1->value(), position);
            ExpectThumbShows(*w.VScroll1, "animation " + std::to_string(position));
            if (position < 10) ClickEnd(*w.VScroll1, true);
        }
    });
    EXPECT_EQ(Profile->SpeedLevel, 5);
    EXPECT_EQ(Profile->AnimSpeed, 250);
}

TEST_F(SpeedKeys, TheKeyboardAloneSetsBothSpeeds) {
    StartOnScreen();
    InTheSpeedWindow([&](frmSpeed& w) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &w; }, 3000))
            << "the window has no focus";
        // Tab goes round the window until it reaches each control.
        const auto tabTo = [&](QWidget& control) {
            for (int i = 0; i < 6 && !control.hasFocus(); ++i) XKeys({"Tab"});
            return control.hasFocus();
        };
        ASSERT_TRUE(tabTo(*w.HScroll1)) << "Tab never reaches the computer's speed";
        XKeys({"End"});
        EXPECT_EQ(w.Label1->text(), "light");
        ExpectThumbShows(*w.HScroll1, "speed \"light\" by End");
        XKeys({"Left", "Left"});
        EXPECT_EQ(w.Label1->text(), "rabbit");
        ASSERT_TRUE(tabTo(*w.VScroll1)) << "Tab never reaches the card animation speed";
        XKeys({"Home"});
        EXPECT_EQ(w.lblAni->text(), " 0");
        XKeys({"Down", "Down"});
        EXPECT_EQ(w.lblAni->text(), " 2");
    });
    EXPECT_EQ(Profile->SpeedLevel, 3);
    EXPECT_EQ(Profile->AnimSpeed, 20);
}

} // namespace
} // namespace zarle::test
