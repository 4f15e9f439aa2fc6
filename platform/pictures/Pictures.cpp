#include "platform/pictures/Pictures.h"

#include "platform/pictures/PictureHeaders.h"
#include "platform/pictures/PngShrunk.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace zarle {

void LimitPictureMemory() {
    QImageReader::setAllocationLimit(PictureReadingMb);
}

namespace {

constexpr int ScreenBytesPerPixel = 4;
constexpr int JpegEighths = 8;
// Where no screen answers (a program without windows yet).
constexpr QSize CommonScreen(1920, 1200);

qint64 PixelBytes(QSize size) {
    return qint64(size.width()) * size.height() * ScreenBytesPerPixel;
}

QSize Fitted(QSize full, QSize within) {
    if (full.width() <= within.width() && full.height() <= within.height()) return full;
    return full.scaled(within, Qt::KeepAspectRatio).expandedTo({1, 1});
}

// The JPEG reader decodes at the fewest eighths of the whole size that are no smaller than the
// size asked for, and smooths that down.
QSize JpegDecodedSize(QSize full, QSize target) {
    const double ratio = std::min(double(full.width()) / target.width(), double(full.height()) / target.height());
    const int eighths = std::clamp(int(std::ceil(JpegEighths / ratio)), 1, JpegEighths);
    const auto part = [eighths](int side) { return int((qint64(side) * eighths + JpegEighths - 1) / JpegEighths); };
    return {part(full.width()), part(full.height())};
}

// What reading the picture at `target` takes besides the result: JPEG decodes at a fraction of its
// size (a progressive one also keeps its whole coefficients); the other formats decode whole.
qint64 ReadingBytes(const QString& path, const QByteArray& format, QSize full, QSize target) {
    if (format != "jpeg") return PixelBytes(full);
    const std::optional<JpegFrame> frame = ReadJpegFrame(path);
    return PixelBytes(JpegDecodedSize(full, target)) + (frame ? frame->WholePictureBytes : 0);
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
    if (format == "png" && target != full) {
        if (std::optional<QImage> shrunk = ReadPngShrunk(path, target)) {
            read.Picture = std::move(*shrunk);
            return read;
        }
    }
    if (ReadingBytes(path, format, full, target) > PictureReadingBytes) {
        read.Fault = PictureFault::TooLarge;
        return read;
    }
    if (target != full) reader.setScaledSize(target);
    read.Picture = reader.read();
    if (read.Picture.isNull()) read.Fault = PictureFault::Unreadable;
    return read;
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
    return !picture.isNull() && picture.save(path, "BMP");
}

} // namespace zarle
