#pragma once
// Pictures for the limits on what a picture may take in memory: large ones made at test time, and
// ones of a few hundred bytes whose headers claim a huge size.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace zarle::testing {

enum class JpegCoding { Sequential, Progressive };
enum class JpegColours { AsWritten, FullResolution };

// A JPEG whose frame header claims `size`: the decoder fills what the data leaves out, so the
// picture would take the whole size in memory. FullResolution samples every colour component as
// finely as the brightness, the most a progressive decoding can take.
QByteArray JpegClaiming(QSize size, JpegCoding coding = JpegCoding::Sequential,
                        JpegColours colours = JpegColours::AsWritten);

// Red, green, blue and yellow quarters (top left, top right, bottom left, bottom right): where
// they land shows that the whole picture was read.
QImage Quarters(QSize size);
// Quarters of `size` written to `path` in `format` ("JPG", "PNG", "BMP"); a progressive JPEG with
// `progressive`. False when it could not be written.
bool WriteQuarters(const QString& path, QSize size, const char* format, bool progressive = false);
// `picture` written to `path` as a progressive JPEG by ImageMagick's convert, as photo editors and
// web tools write them, its colour sampled as `sampling` says ("1x1" as finely as the brightness,
// as a phone's full-resolution colour; "2x2" half as finely across and down); grey with
// `sampling` "grey". False when convert is missing or fails.
bool WriteProgressiveJpeg(const QString& path, const QImage& picture, const char* sampling);

} // namespace zarle::testing
