// Pictures as large as a desktop's: a progressive 4K JPEG, a 4K and an 8K PNG, a large BMP, a
// phone photo, and a phone photo and an 8K wallpaper coded in passes with full-resolution colour
// put in the backgrounds folder show as the table when the player steps to them with the Down key
// and again at the next start; Add Background takes them. A picture whose header claims more than
// can be read is refused, added or stepped to, saying it is too large, and the table keeps the
// picture it showed. Taken as an opponent's avatar, each shows in Opponents Setup, beside the
// board and in Customize Comments. A file of a few kilobytes in more passes than any picture comes
// in, each over a huge frame, is refused at once wherever it is taken, saying it is no picture.

#include "tests/support/board/MenuSteps.h"
#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/CraftedJpeg.h"
#include "tests/support/TempFolder.h"
#include "tests/support/qt/ClaimingPictures.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "board/menus/MenuStrip.h"
#include "board/menus/MenuEntries.h"
#include "opponents/dialogs/frmCustom.h"
#include "opponents/dialogs/frmMulti.h"
#include "platform/controls/ImageBox.h"
#include "platform/forms/Form.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace zarle::test {
namespace {

namespace fs = std::filesystem;

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new PlayerStepsEnvironment);

struct LargePicture {
    const char* file;
    QSize size;
    const char* format;
    bool progressive;
    bool fullColour = false; // coded by a photo editor, in passes with full-resolution colour
};

// Named so that the listing puts them first, in this order; the PNGs under a listed ending, as a
// player renames them for the list.
const LargePicture Large[] = {
    {"a_4k_progressive.jpg", {3840, 2160}, "JPG", true},
    {"b_4k_wallpaper.jpg", {3840, 2160}, "PNG", false},
    {"c_8k_wallpaper.jpg", {7680, 4320}, "PNG", false},
    {"d_laptop.bmp", {2880, 1800}, "BMP", false},
    {"e_phone_photo.jpg", {3000, 4000}, "JPG", false},
    {"f_phone_photo_full_colour.jpg", {4032, 3024}, "JPG", true, true},
    {"g_8k_full_colour.jpg", {7680, 4320}, "JPG", true, true},
};

bool Write(const LargePicture& p, const fs::path& file) {
    const QString path = QString::fromStdString(file.string());
    if (p.fullColour) return testing::WriteProgressiveJpeg(path, testing::Quarters(p.size), "1x1");
    return testing::WriteQuarters(path, p.size, p.format, p.progressive);
}

// A header claiming 30000x30000, coded in passes: even an eighth of it is past what a picture may
// take.
bool WriteClaimingTooMuch(const fs::path& file) {
    QFile out(QString::fromStdString(file.string()));
    const QByteArray bytes = testing::JpegClaiming({30000, 30000}, testing::JpegCoding::Progressive);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

const std::string TooLargeText = "Here's the problem:\r\nError 7\r\n: Picture too large (30000 x 30000 pixels)";
const std::string InvalidPictureText = "Here's the problem:\r\nError 481\r\n: Invalid picture";

// The background that held every start for five minutes: 90 KB, 9,000 empty passes over 16000x16000.
bool WriteFreezing(const fs::path& file) {
    testing::WriteBytes(file, testing::FreezingBackgroundJpeg());
    return fs::file_size(file) > 0;
}

size_t CountShown(const std::vector<BoxShown>& shown, const std::string& text) {
    return size_t(std::ranges::count_if(shown, [&](const BoxShown& box) { return box.Text == text; }));
}

bool Near(QColor shown, QColor expected) {
    return std::abs(shown.red() - expected.red()) < 40 && std::abs(shown.green() - expected.green()) < 40 &&
           std::abs(shown.blue() - expected.blue()) < 40;
}

// `path` typed into the file dialog and Return, as the player picks a file.
void XPickFile(QFileDialog& dialog, const std::string& path) {
    if (!QTest::qWaitFor([&] { return XFocusedWindow() == &dialog; }, 8000)) {
        ADD_FAILURE() << "the file dialog has no focus";
        dialog.close();
        return;
    }
    // On a busy machine the name field takes the typed path late: Return waits for it, and a
    // dialog that stays open fails the case instead of holding it.
    const QPointer<QWidget> open = &dialog;
    const QString typed = QString::fromStdString(path);
    XType(typed);
    const auto* name = dialog.findChild<QLineEdit*>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !open || (name && name->text() == typed); }, 8000))
        << "the file name was not typed in";
    XKeys({"Return"}, 300);
    if (!QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 8000)) {
        ADD_FAILURE() << "the file dialog stayed open";
        if (open) open->close();
    }
}

class LargePictures : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ZARLE_NEED_PLAYER_SCREEN();
        ProgramFolderTest::SetUp();
    }

    QWidget& Board() { return Window->Window(); }
    FrmZarle& Surface() { return static_cast<FrmZarle&>(Window->Surface()); }
    QImage Table() { return static_cast<Form&>(Board()).Picture().toImage(); }

    // The table shows the quarters stretched over the whole board.
    void ExpectQuartersShown(const char* what) {
        const QImage table = Table();
        ASSERT_FALSE(table.isNull()) << what << ": a plain table";
        const int w = table.width();
        const int h = table.height();
        EXPECT_TRUE(Near(table.pixelColor(w / 8, h / 8), Qt::red)) << what;
        EXPECT_TRUE(Near(table.pixelColor(w - w / 8, h / 8), Qt::green)) << what;
        EXPECT_TRUE(Near(table.pixelColor(w / 8, h - h / 8), Qt::blue)) << what;
        EXPECT_TRUE(Near(table.pixelColor(w - w / 8, h - h / 8), Qt::yellow)) << what;
    }

    std::string Listed(int idx) {
        return idx >= 1 && idx <= Profile->BackCount ? Profile->BackList.at(static_cast<size_t>(idx - 1)) : "";
    }

    // Down until the table is `file`, as the player steps through the backgrounds.
    void StepTo(const std::string& file) {
        for (int step = 0; step <= Profile->BackCount && Listed(Profile->BackIdx) != file; ++step)
            XKeys({"Down"}, 300);
        ASSERT_EQ(Listed(Profile->BackIdx), file);
    }

    // The program started, the tip of the day closed and the table stepped to `file`.
    void StartSteppedTo(const std::string& file) {
        ASSERT_EQ(Start(), StartOutcome::Running);
        FramedAndSettled(Board());
        XCloseShownWindow("frmTip"); // the tip of the day, over the board at every start
        StepTo(file);
    }

    // Options, Add Background, with `path` typed into its file dialog.
    void AddBackgroundTyping(const std::string& path) {
        const ModalWatch<QFileDialog> pick([&](QFileDialog& dialog) { XPickFile(dialog, path); });
        XChooseMenuEntry(Surface(), Window->Commands().Strip(), OptionsMenu, AddBackgroundEntry);
        EXPECT_TRUE(pick.Ran()) << "no file dialog";
    }
};

// The quarters stretched over a picture shown, or shrunk into it keeping their proportions.
void ExpectQuartersIn(const QImage& picture, const std::string& what) {
    ASSERT_FALSE(picture.isNull()) << what << ": no picture";
    const QRect used = picture.rect();
    int left = 0, right = used.width() - 1;
    while (left < right && qAlpha(picture.pixel(left, used.height() / 2)) == 0) ++left;
    while (right > left && qAlpha(picture.pixel(right, used.height() / 2)) == 0) --right;
    const int w = right - left + 1;
    const int h = picture.height();
    EXPECT_TRUE(Near(picture.pixelColor(left + w / 8, h / 8), Qt::red)) << what;
    EXPECT_TRUE(Near(picture.pixelColor(left + w - w / 8, h / 8), Qt::green)) << what;
    EXPECT_TRUE(Near(picture.pixelColor(left + w / 8, h - h / 8), Qt::blue)) << what;
    EXPECT_TRUE(Near(picture.pixelColor(left + w - w / 8, h - h / 8), Qt::yellow)) << what;
}

TEST_F(LargePictures, EachShowsAsTheTableWhenSteppedToAndAtTheNextStart) {
    for (const LargePicture& p : Large) ASSERT_TRUE(Write(p, File("backgrounds") / p.file)) << p.file;
    ASSERT_EQ(Start(), StartOutcome::Running);
    FramedAndSettled(Board());
    XCloseShownWindow("frmTip"); // the tip of the day, over the board at every start
    for (const LargePicture& p : Large) {
        StepTo(p.file);
        ExpectQuartersShown(p.file);
    }
    Close();

    ASSERT_EQ(Start(), StartOutcome::Running);
    FramedAndSettled(Board());
    XCloseShownWindow("frmTip"); // the tip of the day, over the board at every start
    ASSERT_EQ(Listed(Profile->BackIdx), std::rbegin(Large)->file);
    ExpectQuartersShown("at the next start");
}

TEST_F(LargePictures, AddBackgroundTakesThemAndSaysWhenOneIsTooLarge) {
    const fs::path outside = Root() / "Pictures";
    fs::create_directories(outside);
    for (const LargePicture& p : Large) {
        ASSERT_TRUE(Write(p, outside / p.file)) << p.file;
    }
    ASSERT_EQ(Start(), StartOutcome::Running);
    FramedAndSettled(Board());
    XCloseShownWindow("frmTip"); // the tip of the day, over the board at every start
    for (const LargePicture& p : Large) {
        const size_t boxes = Box.Shown.size();
        AddBackgroundTyping((outside / p.file).string());
        for (size_t n = boxes; n < Box.Shown.size(); ++n)
            EXPECT_EQ(Box.Shown[n].Text.find("Error"), std::string::npos) << p.file << ": " << Box.Shown[n].Text;
        EXPECT_TRUE(fs::exists(File("backgrounds") / p.file)) << p.file;
        ASSERT_GE(Profile->BackIdx, 1);
        EXPECT_EQ(Listed(Profile->BackIdx), p.file);
        ExpectQuartersShown(p.file);
    }

    // Headers claiming 65000x65000 and 30000x30000: even an eighth of them is past what a picture
    // may take. The file of 9,000 passes would take minutes.
    const std::vector<uint8_t> freezing = testing::FreezingBackgroundJpeg();
    const struct {
        const char* file;
        QByteArray bytes;
        std::string told;
    } absurd[] = {{"claims_65000.jpg", testing::JpegClaiming({65000, 65000}),
                   "Here's the problem:\r\nError 7\r\n: Picture too large (65000 x 65000 pixels)"},
                  {"claims_30000_progressive.jpg",
                   testing::JpegClaiming({30000, 30000}, testing::JpegCoding::Progressive), TooLargeText},
                  {"many_passes.jpg",
                   QByteArray(reinterpret_cast<const char*>(freezing.data()), qsizetype(freezing.size())),
                   InvalidPictureText}};
    for (const auto& a : absurd) {
        QFile file(QString::fromStdString((outside / a.file).string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(a.bytes);
        file.close();
        const int before = Profile->BackIdx;
        AddBackgroundTyping((outside / a.file).string());
        ASSERT_FALSE(Box.Shown.empty());
        EXPECT_EQ(Box.Shown.back().Text, a.told) << a.file;
        EXPECT_FALSE(fs::exists(File("backgrounds") / a.file));
        EXPECT_EQ(Profile->BackIdx, before);
        ExpectQuartersShown("the table after the refusal");
    }
}

// Stepped to with Down, a picture too large to read leaves the table as it was and says why; the
// next Down goes on past it.
TEST_F(LargePictures, SteppedToAPictureTooLargeTheTableKeepsItsPictureAndSaysWhy) {
    const LargePicture& before = Large[0];
    ASSERT_TRUE(Write(before, File("backgrounds") / before.file));
    ASSERT_TRUE(WriteClaimingTooMuch(File("backgrounds") / "b_claims_30000.jpg"));
    StartSteppedTo(before.file);
    ExpectQuartersShown(before.file);
    Box.Shown.clear();
    XKeys({"Down"}, 300);
    ASSERT_EQ(Listed(Profile->BackIdx), "b_claims_30000.jpg");
    ExpectQuartersShown("stepped to the picture too large");
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, TooLargeText);
    XKeys({"Down"}, 300);
    EXPECT_NE(Listed(Profile->BackIdx), "b_claims_30000.jpg");
}

// Stepped to, the file of 9,000 passes is refused at once, saying it is no picture, and the table
// keeps its picture; kept as the background, the next start shows the window as soon as ever,
// says so again and shows the plain table.
TEST_F(LargePictures, ABackgroundInMorePassesThanAnyPictureIsRefusedWhenSteppedToAndAtTheNextStart) {
    const LargePicture& before = Large[0];
    ASSERT_TRUE(Write(before, File("backgrounds") / before.file));
    ASSERT_TRUE(WriteFreezing(File("backgrounds") / "b_many_passes.jpg"));
    StartSteppedTo(before.file);
    Box.Shown.clear();
    XKeys({"Down"}, 300);
    ASSERT_EQ(Listed(Profile->BackIdx), "b_many_passes.jpg");
    ExpectQuartersShown("stepped to the file of 9,000 passes");
    EXPECT_EQ(CountShown(Box.Shown, InvalidPictureText), 1u);
    Close();

    Box.Shown.clear();
    ASSERT_EQ(Start(), StartOutcome::Running);
    FramedAndSettled(Board());
    EXPECT_EQ(Listed(Profile->BackIdx), "b_many_passes.jpg");
    EXPECT_EQ(CountShown(Box.Shown, InvalidPictureText), 1u) << "at the next start";
    EXPECT_TRUE(Table().isNull()) << "the table shows a picture at the next start";
    XCloseShownWindow("frmTip");
}

// Added in Opponents Setup as the opponent's avatar, the file of 9,000 passes shows nothing, and
// the board says once that it is no picture; kept for the opponent, the next start says so again.
TEST_F(LargePictures, AnAvatarInMorePassesThanAnyPictureIsToldOnceAndAtTheNextStart) {
    const fs::path outside = Root() / "Pictures";
    fs::create_directories(outside);
    ASSERT_TRUE(WriteFreezing(outside / "many_passes.jpg"));
    ASSERT_EQ(Start(), StartOutcome::Running);
    FramedAndSettled(Board());
    XCloseShownWindow("frmTip"); // the tip of the day, over the board at every start
    Box.Shown.clear();
    // The box saying the picture is invalid, then "Save Settings?" as the window closes: yes.
    Box.Answers = {AnswerOk, AnswerYes};
    const ModalWatch<frmMulti> setup([&](frmMulti& setup) {
        const ModalWatch<QFileDialog> pick(
            [&](QFileDialog& dialog) { XPickFile(dialog, (outside / "many_passes.jpg").string()); });
        XClick(*setup.Command1);
        EXPECT_TRUE(pick.Ran()) << "Add new Avatar showed no file dialog";
        EXPECT_TRUE(setup.imgOppAvatar->pixmap().isNull()) << "Opponents Setup shows a picture";
        XClick(*setup.cmdDone);
    });
    XKeys({"F10"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup.Ran() && !QApplication::activeModalWidget(); }, 20000));
    EXPECT_EQ(Game->SeatRec1.Avatar, "many_passes.jpg");
    EXPECT_EQ(CountShown(Box.Shown, InvalidPictureText), 1u);
    Close();

    Box.Shown.clear();
    ASSERT_EQ(Start(), StartOutcome::Running);
    FramedAndSettled(Board());
    EXPECT_EQ(Game->SeatRec1.Avatar, "many_passes.jpg");
    EXPECT_EQ(CountShown(Box.Shown, InvalidPictureText), 1u) << "at the next start";
    XCloseShownWindow("frmTip");
}

// Opponents Setup's Add new Avatar takes each picture, which shows in the avatar box and beside
// the board; kept for the first opponent, it shows in Customize Comments (F6) too.
TEST_F(LargePictures, AsAnAvatarEachShowsInTheSetupBesideTheBoardAndInCustomizeComments) {
    const fs::path outside = Root() / "Pictures";
    fs::create_directories(outside);
    for (const LargePicture& p : Large) ASSERT_TRUE(Write(p, outside / p.file)) << p.file;
    ASSERT_EQ(Start(), StartOutcome::Running);
    FramedAndSettled(Board());
    XCloseShownWindow("frmTip"); // the tip of the day, over the board at every start
    for (const LargePicture& p : Large) {
        SCOPED_TRACE(p.file);
        // "Save Settings?" as the window closes: yes.
        Box.Answers = {AnswerYes};
        const ModalWatch<frmMulti> setup([&](frmMulti& setup) {
            const ModalWatch<QFileDialog> pick(
                [&](QFileDialog& dialog) { XPickFile(dialog, (outside / p.file).string()); });
            XClick(*setup.Command1);
            EXPECT_TRUE(pick.Ran()) << "Add new Avatar showed no file dialog";
            ExpectQuartersIn(setup.imgOppAvatar->pixmap().toImage(), "in Opponents Setup");
            XClick(*setup.cmdDone);
        });
        XKeys({"F10"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return setup.Ran() && !QApplication::activeModalWidget(); }, 20000));
        EXPECT_EQ(Game->SeatRec1.Avatar, p.file);
        auto* avatar = dynamic_cast<ImageBox*>(Surface().ControlWidget({Ctl::ImgAvatar, 0}));
        ASSERT_NE(avatar, nullptr);
        ExpectQuartersIn(avatar->grab().toImage(), "beside the board");

        XKeys({"F6"});
        QPointer<frmCustom> comments;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* shown = qobject_cast<frmCustom*>(w); shown && shown->isVisible()) comments = shown;
                return comments;
            },
            10000))
            << "F6 showed no Customize Comments";
        Settled(*comments);
        ExpectQuartersIn(comments->Image1->pixmap().toImage(), "in Customize Comments");
        XClick(*comments->Command1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !comments || !comments->isVisible(); }, 10000));
    }
}

} // namespace
} // namespace zarle::test
