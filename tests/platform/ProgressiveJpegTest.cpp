// Our reader of progressive JPEGs against the picture reader's whole decoding, at every number of
// eighths: grey pictures, colour sampled half as finely and as finely as the brightness, sizes of
// no whole number of blocks. A file cut short gives what its passes so far hold, a spoiled one a
// picture or none and never a crash, and a picture whose coefficients pass the limit is not read.

#include "platform/pictures/ProgressiveJpeg.h"
#include "platform/pictures/JpegEntropy.h"
#include "platform/pictures/JpegShrunk.h"

#include "tests/support/CraftedJpeg.h"
#include "tests/support/qt/ClaimingPictures.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using namespace zarle;

namespace {

// Smooth shades with a few hard edges, as a photo has.
QImage Scene(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient across(0, 0, size.width(), size.height());
    across.setColorAt(0, QColor(200, 40, 30));
    across.setColorAt(0.5, QColor(40, 180, 90));
    across.setColorAt(1, QColor(30, 60, 220));
    painter.fillRect(picture.rect(), across);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 230, 60));
    painter.drawEllipse(QRectF(size.width() * 0.2, size.height() * 0.3, size.width() * 0.35, size.height() * 0.4));
    return picture;
}

// The mean difference of the two pictures' colours, over every pixel and channel.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Our reader on bytes in memory.
std::optional<QImage> Decoded(const QByteArray& bytes, int eighths, int64_t keptLimit = int64_t(1) << 30) {
    size_t at = 0;
    ProgressiveJpeg jpeg([&](uint8_t* into, size_t most) {
        const size_t n = std::min(most, size_t(bytes.size()) - at);
        std::memcpy(into, bytes.constData() + at, n);
        at += n;
        return n;
    });
    if (!jpeg.Decode(eighths, keptLimit)) return std::nullopt;
    QImage picture(jpeg.Width(), jpeg.Height(), QImage::Format_RGB32);
    jpeg.Render([&](int y) { return reinterpret_cast<uint32_t*>(picture.scanLine(y)); });
    return picture;
}

struct JpegSource {
    const char* what;
    QSize size;
    const char* sampling; // as convert takes it; "" for the picture reader's own writer
    double tolerance;     // of the mean difference from the whole picture smoothed down
};

// A size of no whole number of blocks puts the last row and column of the shrunk picture over
// the blocks' padding, which smoothing the whole picture down does not see.
const JpegSource FullColourOfOddSize{"full colour, a size of no whole number of blocks", {101, 53}, "1x1", 6};
const JpegSource JpegSources[] = {
    {"grey", {96, 64}, "grey", 2.5},
    {"colour at half resolution, as the picture reader writes it", {128, 64}, "", 2.5},
    {"colour at half resolution across only", {128, 64}, "2x1", 2.5},
    {"colour at full resolution", {128, 64}, "1x1", 2.5},
    FullColourOfOddSize,
};

class ProgressiveJpegReader : public ::testing::Test {
  protected:
    QString Written(const JpegSource& s) {
        const QString path = dir_.filePath(QString::fromLatin1(s.what) + ".jpg");
        if (*s.sampling) {
            if (!zarle::testing::WriteProgressiveJpeg(path, Scene(s.size), s.sampling)) return {};
        } else {
            QImageWriter writer(path, "JPG");
            writer.setProgressiveScanWrite(true);
            if (!writer.write(Scene(s.size))) return {};
        }
        return path;
    }

  private:
    QTemporaryDir dir_;
};

TEST_F(ProgressiveJpegReader, AgreesWithThePictureReaderAtEveryEighth) {
    for (const JpegSource& s : JpegSources) {
        const QString path = Written(s);
        ASSERT_FALSE(path.isEmpty()) << s.what << ": not written";
        const QImage whole = QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(whole.size(), s.size) << s.what;
        for (int eighths = 1; eighths <= 8; ++eighths) {
            SCOPED_TRACE(::testing::Message() << s.what << " at " << eighths << " eighths");
            const std::optional<QImage> shrunk = ReadJpegShrunk(path, eighths, int64_t(1) << 30);
            ASSERT_TRUE(shrunk.has_value());
            const QSize expected((s.size.width() * eighths + 7) / 8, (s.size.height() * eighths + 7) / 8);
            ASSERT_EQ(shrunk->size(), expected);
            const QImage reference = whole.scaled(expected, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LT(MeanDifference(*shrunk, reference), s.tolerance);
        }
    }
}

TEST_F(ProgressiveJpegReader, AFileCutShortShowsItsPassesSoFarAndASpoiledOneNeverBreaksIt) {
    const QString path = Written(FullColourOfOddSize);
    ASSERT_FALSE(path.isEmpty());
    const QByteArray bytes = ReadAll(path);
    const std::optional<QImage> whole = Decoded(bytes, 4);
    ASSERT_TRUE(whole.has_value());
    // Cut short: once its first pass is in, every length gives the whole picture's size.
    bool coarse = false;
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        const std::optional<QImage> cut = Decoded(bytes.left(length), 4);
        if (!cut) continue;
        EXPECT_EQ(cut->size(), whole->size()) << length << " bytes";
        coarse = coarse || (length > bytes.size() / 2 && MeanDifference(*cut, *whole) < 12);
    }
    EXPECT_TRUE(coarse) << "half the passes show no likeness of the picture";
    // Spoiled bytes anywhere: the reader goes on to the end of the file.
    for (qsizetype at = 2; at < bytes.size(); ++at)
        for (const char spoiled : {'\x00', '\xFF', static_cast<char>(bytes[at] ^ 0x5A)}) {
            QByteArray changed = bytes;
            changed[at] = spoiled;
            if (const std::optional<QImage> read = Decoded(changed, 3)) {
                EXPECT_FALSE(read->isNull()) << at;
            }
        }
}

TEST_F(ProgressiveJpegReader, APictureWhoseCoefficientsPassTheLimitIsNotRead) {
    const QString path = Written(FullColourOfOddSize);
    ASSERT_FALSE(path.isEmpty());
    const QByteArray bytes = ReadAll(path);
    const int64_t kept = ProgressiveJpegKeptBytes(101, 53, {{1, 1}, {1, 1}, {1, 1}}, 2);
    EXPECT_TRUE(Decoded(bytes, 2, kept).has_value());
    EXPECT_FALSE(Decoded(bytes, 2, kept - 1).has_value());
    EXPECT_FALSE(Decoded(bytes, 3, kept).has_value());
}

// Made files: a pass whose data has run out ends and makes nothing up, however large its frame;
// a file in more passes than any picture comes in is refused, one at the limit read.
TEST(ProgressiveJpegBounds, APassEndsWithItsDataAndTheFileWithTheLimitOfPasses) {
    using zarle::testing::CraftedPass;
    using zarle::testing::CraftedProgressiveJpeg;
    const auto bytes = [](const std::vector<uint8_t>& v) {
        return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
    };
    const int limit = JpegMostScans;
    const struct {
        const char* what;
        QByteArray file;
        int eighths;
        bool read;
    } cases[] = {
        {"a pass over the higher frequencies with no data",
         bytes(CraftedProgressiveJpeg(64, 48, 1, CraftedPass::EmptyBand)), 8, true},
        {"empty passes to the limit",
         bytes(CraftedProgressiveJpeg(64, 48, limit - 1, CraftedPass::EmptyBand)), 8, true},
        {"one pass past the limit", bytes(CraftedProgressiveJpeg(64, 48, limit, CraftedPass::EmptyBand)), 8,
         false},
        {"the 90 KB background of 9,000 empty passes over 16000x16000",
         bytes(zarle::testing::FreezingBackgroundJpeg()), 1, false},
        {"runs of empty blocks to the limit over 16000x16000",
         bytes(CraftedProgressiveJpeg(16000, 16000, limit - 1, CraftedPass::BlockRuns)), 1, true},
        {"refining runs to the limit over 16000x16000",
         bytes(CraftedProgressiveJpeg(16000, 16000, limit - 1, CraftedPass::RefiningRuns)), 1, true},
    };
    for (const auto& c : cases) {
        const std::optional<QImage> read = Decoded(c.file, c.eighths);
        ASSERT_EQ(read.has_value(), c.read) << c.what;
        if (!read) continue;
        // The one brightness code: mid grey everywhere.
        int off = 0;
        for (int y = 0; y < read->height(); y += 7)
            for (int x = 0; x < read->width(); x += 7) off += std::abs(qGray(read->pixel(x, y)) - 128) > 1;
        EXPECT_EQ(off, 0) << c.what << ": pixels that are no longer grey";
    }
}

} // namespace
