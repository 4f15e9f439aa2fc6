#pragma once
// Picture files: JPEG, GIF, BMP (and PNG) read by their content, and pictures saved as BMP.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zarle {

// The most memory reading one picture may take: the decoder's own buffers and the picture as
// decoded before it is shrunk. The game keeps its memory under 150 MB and stands at about 50 MB
// before a background is read; a 4K PNG or BMP read whole takes 33 MB, the picture reader's
// decoding of a progressive 4K JPEG up to 50 MB more.
inline constexpr int PictureReadingMb = 64;
inline constexpr qint64 PictureReadingBytes = qint64(PictureReadingMb) * 1024 * 1024;

// Makes the picture readers refuse, in the whole program, to take more than PictureReadingMb for
// one picture.
void LimitPictureMemory();

// The largest picture any screen of this computer shows whole, in pixels.
QSize ScreenPictureSize();

enum class PictureFault {
    None,
    Unreadable,
    TooLarge,
    // A JPEG in more passes than any picture comes in (JpegMostScans): it would take a reader work by
    // the size it claims for every pass, however few its bytes.
    TooManyPasses,
};

struct PictureRead {
    QImage Picture;
    PictureFault Fault = PictureFault::None;
    QSize FileSize; // as the file's header gives it; invalid when it gives none
};

// A picture larger than `within` (empty: ScreenPictureSize()) comes shrunk to fit inside it, keeping
// its proportions; JPEG and PNG are shrunk while they are decoded, so a photo or wallpaper never
// takes its whole size in memory. A progressive JPEG that would take more than PictureReadingMb
// comes at the most eighths of its size that fit, so it may come smaller than `within`; so does one
// in more passes than the common encoders write, so that its work goes with its bytes.
// TooLarge: the file's picture cannot be read within PictureReadingMb, even shrunk, or is a PNG of
// more than twice an 8K wallpaper's pixels.
PictureRead ReadPicture(const QString& path, QSize within = {});
// Whether ReadPicture refuses the file as TooManyPasses, found without decoding it.
bool InTooManyPasses(const QString& path);
// A null picture when the file is missing, not a picture or too large, as above.
QPixmap LoadPicture(const QString& path, QSize within = {});
// The picture stretched to the size given, in pixels; null as above.
QPixmap LoadPictureScaled(const QString& path, int width, int height);
// False when the file could not be written.
bool SavePicture(const QPixmap& picture, const QString& path);

} // namespace zarle
