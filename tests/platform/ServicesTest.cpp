/*
 * Checks the platform services one at a time: settings kept by application, section and key; the
 * in-process instance lock; private fonts; and pictures. ReadPicture is tested against a screen
 * size: it shrinks large pictures to fit and refuses files whose claimed size or passes exceed its
 * limits, giving TooLarge, TooManyPasses or Unreadable. Each picture test first calls
 * LimitPictureMemory, then writes its files, ordinary or crafted by the test support helpers, into
 * a QTemporaryDir.
 */
#include "platform/fonts/PrivateFonts.h"
#include "platform/pictures/JpegEntropy.h"
#include "platform/pictures/Pictures.h"
#include "platform/settings/Registry.h"
#include "platform/shell/InstanceLock.h"

#include "tests/support/CraftedJpeg.h"
#include "tests/support/CraftedPng.h"
#include "tests/support/qt/ClaimingPictures.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace zarle;
using zarle::testing::JpegClaiming;
using zarle::testing::JpegCoding;
using zarle::testing::JpegColours;

namespace {

// A GIF whose logical screen is `screen`, drawn on by a single 16x16 frame.
QByteArray GifWithScreen(QSize screen) {
    QByteArray gif("GIF89a");
    // Writes each value as two bytes, low byte first; 8000 is 0x1F40, so it goes out as 0x40 then
    // 0x1F.
    const auto put16 = [&gif](int v) { gif += char(v & 0xFF), gif += char(v >> 8); };
    put16(screen.width());
    put16(screen.height());
    gif += QByteArray("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF,", 10);
    // The frame's left, top, width and height, so the frame stays 16x16 however large a screen is
    // claimed.
    put16(0), put16(0), put16(16), put16(16);
    // No local palette; codes of 3 bits: clear, end of data; the trailer.
    gif += QByteArray("\x00\x02\x01\x2C\x00;", 6);
    return gif;
}

} // namespace

TEST(Registry, KeepsValuesByApplicationSectionAndKey) {
    // The application name is unique per run, and the scope guard removes its settings file even
    // when an assertion ends the test early.
    const QString app = QStringLiteral("ZarleNET-test-") + QUuid::createUuid().toString(QUuid::Id128);
    const auto cleanUp = qScopeGuard([&] { QFile::remove(SettingsFile(app)); });
    // A setting never saved gives back the default passed in.
    EXPECT_EQ(GetSetting(app, QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"),
                         QStringLiteral("1")),
              QStringLiteral("1"));
    SaveSetting(app, QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
    SaveSetting(app, QStringLiteral("Options"), QStringLiteral("Tip Number"), QStringLiteral("12"));
    EXPECT_EQ(GetSetting(app, QStringLiteral("Options"), QStringLiteral("Show Tips at Startup")),
              QStringLiteral("0"));
    EXPECT_EQ(GetSetting(app, QStringLiteral("Options"), QStringLiteral("Tip Number")), QStringLiteral("12"));
    // Another application does not see these values, and a missing setting with no default gives
    // an empty string.
    EXPECT_EQ(GetSetting(QStringLiteral("Other"), QStringLiteral("Options"), QStringLiteral("Tip Number")),
              QString());
    // Slashes and backslashes stay part of a name, so section "a/b" with key "c\d" is not found as
    // section "a" with key "b/c".
    SaveSetting(app, QStringLiteral("a/b"), QStringLiteral("c\\d"), QStringLiteral("x"));
    EXPECT_EQ(GetSetting(app, QStringLiteral("a/b"), QStringLiteral("c\\d")), QStringLiteral("x"));
    EXPECT_EQ(GetSetting(app, QStringLiteral("a"), QStringLiteral("b/c")), QString()) << "names do not nest";
}

TEST(InstanceLock, ASecondCopySeesTheFirst) {
    const QString name = QStringLiteral("zarlenet-test-") + QUuid::createUuid().toString(QUuid::Id128);
    // With only a name and no folder, the lock works within one process too: a second lock on the
    // same name sees the first until the first is destroyed.
    auto first = std::make_unique<InstanceLock>(name);
    EXPECT_FALSE(first->AnotherIsRunning());
    EXPECT_TRUE(InstanceLock(name).AnotherIsRunning());
    first.reset();
    EXPECT_FALSE(InstanceLock(name).AnotherIsRunning()) << "the lock goes with the copy that held it";
}

// The font path is fixed, so the test is skipped where that file is absent.
TEST(PrivateFonts, AddedFontsAreUsableUntilRemoved) {
    const QString font = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!QFile::exists(font)) GTEST_SKIP() << "no font file to try";
    ASSERT_TRUE(AddFontResource(font));
    EXPECT_TRUE(AddFontResource(font)) << "again is harmless";
    EXPECT_TRUE(PrivateFontFamilies(font).contains(QStringLiteral("DejaVu Sans")));
    // Adding twice does not count twice: a single removal frees the font, and the second removal
    // fails.
    EXPECT_TRUE(RemoveFontResource(font));
    EXPECT_FALSE(RemoveFontResource(font));
    EXPECT_TRUE(PrivateFontFamilies(font).isEmpty());
    EXPECT_FALSE(AddFontResource(QStringLiteral("/no/such/Zarle1.ttf")));
}

TEST(Pictures, SavedAsBmpAndReadByContent) {
    QTemporaryDir dir;
    QPixmap card(71, 96);
    card.fill(Qt::darkGreen);
    const QString saved = dir.filePath(QStringLiteral("~temp.bmp"));
    // The file is written as BMP, then copied under a .gif name, to show that LoadPicture goes by
    // the bytes and not by the extension.
    ASSERT_TRUE(SavePicture(card, saved));
    EXPECT_TRUE(QFile(saved).open(QIODevice::ReadOnly));
    ASSERT_TRUE(QFile::copy(saved, dir.filePath(QStringLiteral("named.gif"))));

    const QPixmap back = LoadPicture(dir.filePath(QStringLiteral("named.gif")));
    ASSERT_FALSE(back.isNull()) << "a BMP under another name still loads";
    EXPECT_EQ(back.size(), QSize(71, 96));
    EXPECT_EQ(back.toImage().pixelColor(5, 5), QColor(Qt::darkGreen));
    // LoadPictureScaled gives exactly the size asked for.
    EXPECT_EQ(LoadPictureScaled(saved, 59, 80).size(), QSize(59, 80));
    EXPECT_TRUE(LoadPicture(dir.filePath(QStringLiteral("missing.jpg"))).isNull());
    EXPECT_FALSE(SavePicture(card, dir.filePath(QStringLiteral("no/such/folder/x.bmp"))));
}

// Pictures as large as a desktop's come shrunk to fit the size asked for, keeping their
// proportions and their whole content; one that cannot be read within the memory a picture may
// take, even shrunk, is refused as too large, and a file that is no picture as unreadable.
TEST(Pictures, LargeOnesComeShrunkAndThoseBeyondReadingAreTooLarge) {
    // Sets the memory limit that the TooLarge cases below are judged by.
    LimitPictureMemory();
    const QSize screen(1920, 1200);
    QTemporaryDir dir;
    const auto written = [&dir](const char* name, QSize size, const char* format, bool progressive = false) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, so a failed write shows up against its case as an unreadable
        // picture.
        EXPECT_TRUE(zarle::testing::WriteQuarters(path, size, format, progressive)) << name;
        return path;
    };
    // As a photo editor writes them, in passes, with full-resolution colour.
    const auto converted = [&dir](const char* name, QSize size) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(zarle::testing::WriteProgressiveJpeg(path, zarle::testing::Quarters(size), "1x1")) << name;
        return path;
    };
    const auto stored = [&dir](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << name;
        return path;
    };
    const struct {
        const char* what;
        QString path;
        QSize loaded; // empty: no picture
        PictureFault fault;
    } cases[] = {
        {"a tile as shipped", written("q-tile.jpg", {256, 256}, "JPG"), {256, 256}, PictureFault::None},
        {"a progressive 4K photo", written("q-4k.jpg", {3840, 2160}, "JPG", true), {1920, 1080}, PictureFault::None},
        {"a 4K PNG", written("q-4k.png", {3840, 2160}, "PNG"), {1920, 1080}, PictureFault::None},
        {"an 8K PNG", written("q-8k.png", {7680, 4320}, "PNG"), {1920, 1080}, PictureFault::None},
        {"a laptop's BMP", written("q-laptop.bmp", {2880, 1800}, "BMP"), {1920, 1200}, PictureFault::None},
        {"an upright phone photo", written("q-phone.jpg", {3000, 4000}, "JPG"), {900, 1200}, PictureFault::None},
        {"a 4K progressive JPEG of full colour resolution",
         stored("full.jpg", JpegClaiming({3840, 2160}, JpegCoding::Progressive, JpegColours::FullResolution)),
         {1920, 1080}, PictureFault::None},
        {"an 8K progressive JPEG of full colour resolution",
         stored("full8k.jpg", JpegClaiming({7680, 4320}, JpegCoding::Progressive, JpegColours::FullResolution)),
         {1920, 1080}, PictureFault::None},
        {"a phone photo of full colour resolution, progressive", converted("q-phone-full.jpg", {4032, 3024}),
         {1600, 1200}, PictureFault::None},
        {"an 8K progressive wallpaper of full colour resolution", converted("q-8k-full.jpg", {7680, 4320}),
         {1920, 1080}, PictureFault::None},
        {"a header claiming 65000x65000", stored("absurd.jpg", JpegClaiming({65000, 65000})), {},
         PictureFault::TooLarge},
        {"a progressive header claiming 30000x30000",
         stored("absurd-progressive.jpg", JpegClaiming({30000, 30000}, JpegCoding::Progressive)), {},
         PictureFault::TooLarge},
        {"a GIF whose screen is 8000x8000", stored("screen.gif", GifWithScreen({8000, 8000})), {},
         PictureFault::TooLarge},
        {"text under a picture's name", stored("notes.jpg", "just text"), {}, PictureFault::Unreadable},
        {"a missing file", dir.filePath("missing.png"), {}, PictureFault::Unreadable},
    };
    for (const auto& c : cases) {
        // Each picture is fitted into 1920x1200 with its proportions kept. For 3840x2160 the scale
        // is min(1920/3840, 1200/2160) = 0.5, giving 1920x1080. For 3000x4000 it is min(0.64, 0.3)
        // = 0.3, giving 900x1200. For 4032x3024 it is 0.397, giving 1600x1200. The 256x256 tile is
        // not enlarged.
        const PictureRead read = ReadPicture(c.path, screen);
        // A null picture is compared as an empty size, which is what the cases with no picture
        // list.
        const QSize loaded = read.Picture.isNull() ? QSize() : read.Picture.size();
        EXPECT_EQ(loaded, c.loaded) << c.what << ": " << loaded.width() << "x" << loaded.height();
        EXPECT_EQ(read.Fault, c.fault) << c.what;
        if (read.Picture.isNull()) continue;
        const QImage& p = read.Picture;
        // A summed difference of up to 60 across the three channels allows for compression and
        // smoothing.
        const auto near = [](QColor shown, QColor expected) {
            return std::abs(shown.red() - expected.red()) + std::abs(shown.green() - expected.green()) +
                       std::abs(shown.blue() - expected.blue()) < 60;
        };
        // The claiming pictures hold grey filler, the others quarters.
        if (!QFileInfo(c.path).fileName().startsWith("q-")) continue;
        // The quarter pictures are red top left, green top right, blue bottom left and yellow
        // bottom right. Sampling each quarter's centre shows the whole content is kept, not
        // cropped.
        EXPECT_TRUE(near(p.pixelColor(p.width() / 4, p.height() / 4), Qt::red)) << c.what;
        EXPECT_TRUE(near(p.pixelColor(3 * p.width() / 4, p.height() / 4), Qt::green)) << c.what;
        EXPECT_TRUE(near(p.pixelColor(p.width() / 4, 3 * p.height() / 4), Qt::blue)) << c.what;
        EXPECT_TRUE(near(p.pixelColor(3 * p.width() / 4, 3 * p.height() / 4), Qt::yellow)) << c.what;
    }
}

// Files made to take work or memory by the size their frame claims, not by their bytes: one in more
// passes than any picture comes in is refused, whichever reader would decode it, and one at the
// limit is read (by our own reader, whose work goes with the bytes); a sequential one that comes a
// component at a time keeps every coefficient while it is read, and is refused as too large when
// those would not fit. A PNG of one colour is read up to twice an 8K wallpaper's size.
TEST(Pictures, FilesClaimingWorkBeyondTheirBytesAreRefused) {
    using zarle::testing::CraftedPass;
    using zarle::testing::CraftedProgressiveJpeg;
    LimitPictureMemory();
    QTemporaryDir dir;
    const auto stored = [&dir](const char* name, const std::vector<uint8_t>& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) &&
                    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
                        qint64(bytes.size()))
            << name;
        return path;
    };
    // The cases call "past the limit" a crafted file built with JpegMostScans, and "to the limit"
    // one built with one fewer; only the second is read.
    const int limit = JpegMostScans;
    // 15360x4320 is 66,355,200 pixels, exactly twice 7680x4320, and is read. 11600x11600 is
    // 134,560,000 pixels, about four times 8K, and is refused.
    const struct {
        const char* what;
        QString path;
        PictureFault fault;
    } cases[] = {
        {"the 90 KB background: 9,000 empty passes over 16000x16000",
         stored("frozen.jpg", zarle::testing::FreezingBackgroundJpeg()), PictureFault::TooManyPasses},
        {"one empty pass past the limit over 16000x16000",
         stored("past.jpg", CraftedProgressiveJpeg(16000, 16000, limit)), PictureFault::TooManyPasses},
        {"one refining pass past the limit over 5200x5200, which fits the picture reader's memory",
         stored("past-whole.jpg", CraftedProgressiveJpeg(5200, 5200, limit, CraftedPass::RefiningRuns)),
         PictureFault::TooManyPasses},
        {"empty passes to the limit over 16000x16000",
         stored("empty.jpg", CraftedProgressiveJpeg(16000, 16000, limit - 1)), PictureFault::None},
        {"passes of runs of empty blocks to the limit over 16000x16000",
         stored("runs.jpg", CraftedProgressiveJpeg(16000, 16000, limit - 1, CraftedPass::BlockRuns)),
         PictureFault::None},
        {"refining passes to the limit over 2400x2400, which fits the picture reader's memory",
         stored("refining.jpg", CraftedProgressiveJpeg(2400, 2400, limit - 1, CraftedPass::RefiningRuns)),
         PictureFault::None},
        {"a sequential JPEG a component at a time claiming 8000x8000",
         stored("components.jpg", zarle::testing::ComponentAtATimeJpeg(8000, 8000)), PictureFault::TooLarge},
        // Every row is decoded: twice an 8K wallpaper's pixels are read, a few more are too many.
        {"a PNG of one colour of 15360x4320",
         stored("flat-8k-twice.png", zarle::testing::FlatPng(15360, 4320)), PictureFault::None},
        {"a PNG of one colour of 11600x11600", stored("flat.png", zarle::testing::FlatPng(11600, 11600)),
         PictureFault::TooLarge},
    };
    for (const auto& c : cases) {
        const PictureRead read = ReadPicture(c.path, {1920, 1200});
        EXPECT_EQ(read.Fault, c.fault) << c.what;
        // The picture is null exactly when a fault is reported.
        EXPECT_EQ(read.Picture.isNull(), c.fault != PictureFault::None) << c.what;
        // InTooManyPasses, given the path alone, must agree with ReadPicture about the pass limit.
        EXPECT_EQ(InTooManyPasses(c.path), c.fault == PictureFault::TooManyPasses) << c.what;
        // Mid grey, as the one brightness code gives it; black, as the PNG's one colour.
        const int grey = QFileInfo(c.path).suffix() == "png" ? 0 : 128;
        if (!read.Picture.isNull()) EXPECT_NEAR(qGray(read.Picture.pixel(17, 23)), grey, 2) << c.what;
    }
}
