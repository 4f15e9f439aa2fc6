#pragma once
// A PNG shrunk row by row while it is decoded: a wallpaper many times the screen's size never
// takes its whole size in memory, only one of its rows.

#include <QImage>
#include <QString>

#include <optional>

namespace zarle {

// The picture averaged down to `size`. Nothing when the file is no PNG, is broken, or is
// interlaced (its rows come in passes over the whole picture, so it cannot be shrunk row by row).
std::optional<QImage> ReadPngShrunk(const QString& path, QSize size);

} // namespace zarle
