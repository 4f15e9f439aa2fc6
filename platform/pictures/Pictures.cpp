#include "platform/pictures/Pictures.h"

#include "platform/pictures/JpegShrunk.h"
#include "platform/pictures/PictureHeaders.h"
#include "platform/pictures/PngShrunk.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QSaveFile>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace zarle {

void LimitPictureMemory() {
    QImageReader::setAllocationLimit(PictureReadingMb);
}

namespace {

constexpr int ScreenBytesPerPixel = 4;
constexpr int WholeEighths = 8;
// The most pixels of a PNG, twice an 8K wallpaper's. It is shrunk while it is decoded, but its
// decoding still takes every row of its whole size (up to a second for this many), which half a
// megabyte of one colour may claim up to 65535x65535: twenty seconds' work.
constexpr qint64 LargestPngPixels = 2 * qint64(7680) * 4320;
// The passes the common encoders stay within. The picture reader's work goes with a file's passes
// times the size its frame claims, ours with its bytes: a progressive JPEG in more passes is ours.
constexpr int CommonScans = 16;
// Where no screen answers (a program without windows yet).
constexpr QSize CommonScreen(1920, 1200);

qint64 PixelBytes(QSize size) {
    return qint64(size.width()) * size.height() * ScreenBytesPerPixel;
}

QSize Fitted(QSize full, QSize within) {
    if (full.width() <= within.width() && full.height() <= within.height()) return full;
    return full.scaled(within, Qt::KeepAspectRatio).expandedTo({1, 1});
}

// The JPEG readers decode at the fewest eighths of the whole size that are no smaller than the
// size asked for, and smooth that down.
int EighthsFor(QSize full, QSize target) {
    const double ratio = std::min(double(full.width()) / target.width(), double(full.height()) / target.height());
    return std::clamp(int(std::ceil(WholeEighths / ratio)), 1, WholeEighths);
}

QSize JpegDecodedSize(QSize full, int eighths) {
    const auto part = [eighths](int side) { return int((qint64(side) * eighths + WholeEighths - 1) / WholeEighths); };
    return {part(full.width()), part(full.height())};
}

// What the picture reader takes to read the picture at `target` besides the result: JPEG decodes
// at a fraction of its size (a progressive one also keeps its whole coefficients); the other
// formats decode whole.
qint64 ReadingBytes(const std::optional<JpegFrame>& jpeg, QSize full, QSize target) {
    if (!jpeg) return PixelBytes(full);
    return PixelBytes(JpegDecodedSize(full, EighthsFor(full, target))) + jpeg->WholePictureBytes;
}

// What our own reader of progressive JPEGs takes at `eighths`: the coefficients it keeps with the
// picture as decoded, then that picture with the one it is smoothed down to.
qint64 ShrunkJpegBytes(const JpegFrame& jpeg, QSize target, int eighths) {
    const QSize decoded = JpegDecodedSize(jpeg.Size, eighths);
    const qint64 kept = ProgressiveJpegKeptBytes(jpeg.Size.width(), jpeg.Size.height(), jpeg.Components, eighths);
    const bool smoothed = decoded.width() > target.width() || decoded.height() > target.height();
    return PixelBytes(decoded) + std::max(kept, smoothed ? PixelBytes(target) : 0);
}

// A progressive JPEG that the picture reader would take too much memory or work for, read by our
// own at the most eighths of its size that fit, the fewest that reach `target` at best: a picture
// larger than the screen shows a little softer rather than not at all. Nothing when our reader
// does not take the file.
std::optional<PictureRead> ReadProgressiveShrunk(const QString& path, const JpegFrame& jpeg, QSize target,
                                                 PictureRead read) {
    int eighths = EighthsFor(jpeg.Size, target);
    while (eighths > 1 && ShrunkJpegBytes(jpeg, target, eighths) > PictureReadingBytes) --eighths;
    if (ShrunkJpegBytes(jpeg, target, eighths) > PictureReadingBytes) {
        read.Fault = PictureFault::TooLarge;
        return read;
    }
    std::optional<QImage> picture = ReadJpegShrunk(path, eighths, PictureReadingBytes);
    if (!picture) return std::nullopt;
    if (picture->width() > target.width() || picture->height() > target.height())
        *picture = picture->scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    read.Picture = std::move(*picture);
    return read;
}

} // namespace

QSize ScreenPictureSize() {
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->size() * screen->devicePixelRatio());
    return largest.isEmpty() ? CommonScreen : largest;
}

PictureRead ReadPicture(const QString& path, QSize within) {
    if (within.isEmpty()) within = ScreenPictureSize();
    QImageReader reader(path);
    // The content decides the format, whatever the file name says.
    reader.setDecideFormatFromContent(true);
    PictureRead read{{}, PictureFault::None, reader.size()};
    if (reader.format() == "gif")
        if (const std::optional<QSize> screen = ReadGifScreen(path)) read.FileSize = read.FileSize.expandedTo(*screen);
    const QSize full = read.FileSize;
    if (full.isEmpty()) {
        read.Fault = PictureFault::Unreadable;
        return read;
    }
    const QSize target = Fitted(full, within);
    const QByteArray format = reader.format();
    if (format == "png" && qint64(full.width()) * full.height() > LargestPngPixels) {
        read.Fault = PictureFault::TooLarge;
        return read;
    }
    if (format == "png" && target != full) {
        if (std::optional<QImage> shrunk = ReadPngShrunk(path, target)) {
            read.Picture = std::move(*shrunk);
            return read;
        }
    }
    const std::optional<JpegFrame> jpeg = format == "jpeg" ? ReadJpegFrame(path) : std::nullopt;
    // Each pass takes work by the size the file claims, however few its bytes.
    if (jpeg && jpeg->Scans > JpegMostScans) {
        read.Fault = PictureFault::TooManyPasses;
        return read;
    }
    const bool tooLarge = ReadingBytes(jpeg, full, target) > PictureReadingBytes;
    if (jpeg && jpeg->Progressive && (tooLarge || jpeg->Scans > CommonScans))
        if (std::optional<PictureRead> shrunk = ReadProgressiveShrunk(path, *jpeg, target, read))
            return *shrunk;
    if (tooLarge) {
        read.Fault = PictureFault::TooLarge;
        return read;
    }
    if (target != full) reader.setScaledSize(target);
    read.Picture = reader.read();
    if (read.Picture.isNull()) read.Fault = PictureFault::Unreadable;
    return read;
}

bool InTooManyPasses(const QString& path) {
    const std::optional<JpegFrame> jpeg = ReadJpegFrame(path);
    return jpeg && jpeg->Scans > JpegMostScans;
}

QPixmap LoadPicture(const QString& path, QSize within) {
    PictureRead read = ReadPicture(path, within);
    return read.Picture.isNull() ? QPixmap() : QPixmap::fromImage(std::move(read.Picture));
}

QPixmap LoadPictureScaled(const QString& path, int width, int height) {
    if (width <= 0 || height <= 0) return LoadPicture(path);
    const QPixmap picture = LoadPicture(path, {width, height});
    if (picture.isNull()) return picture;
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool SavePicture(const QPixmap& picture, const QString& path) {
    if (picture.isNull()) return false;
    // Whole or not at all: a picture the disk cannot take leaves the file as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && file.commit();
}

} // namespace zarle
