/*
 * Decodes a progressive JPEG at the given eighths with ProgressiveJpeg, which reads the open file
 * through FileBytes, and renders each row straight into a 32-bit RGB QImage. Failing to open,
 * decode or allocate gives nothing.
 */
#include "platform/pictures/JpegShrunk.h"

#include "platform/pictures/PictureHeaders.h"
#include "platform/pictures/ProgressiveJpeg.h"

#include <QFile>

namespace zarle {

std::optional<QImage> ReadJpegShrunk(const QString& path, int eighths, qint64 keptLimit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    ProgressiveJpeg jpeg(FileBytes(file));
    if (!jpeg.Decode(eighths, keptLimit)) return std::nullopt;
    QImage picture(jpeg.Width(), jpeg.Height(), QImage::Format_RGB32);
    if (picture.isNull()) return std::nullopt;
    jpeg.Render([&picture](int y) { return reinterpret_cast<uint32_t*>(picture.scanLine(y)); });
    return picture;
}

} // namespace zarle
