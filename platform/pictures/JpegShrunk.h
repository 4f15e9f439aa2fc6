#pragma once
// A progressive JPEG read at a number of eighths of its size, keeping only what that size needs:
// a phone photo or an 8K wallpaper never takes its whole coefficients in memory.

#include <QImage>
#include <QString>

#include <optional>

namespace zarle {

// Nothing when the file cannot be opened, is no progressive JPEG this reader takes, or would keep
// more than `keptLimit` bytes of coefficients.
std::optional<QImage> ReadJpegShrunk(const QString& path, int eighths, qint64 keptLimit);

} // namespace zarle
