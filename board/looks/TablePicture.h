#pragma once
// The table's background picture: a picture of the backgrounds folder tiled unscaled from the
// board's top-left corner when its name begins with "TILE" (in any case), else stretched over the
// whole board.

#include "board/looks/PictureProblems.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <filesystem>
#include <optional>
#include <string_view>

namespace zarle {

bool IsTiledBackground(std::string_view fileName);

// Columns and rows of whole tiles that cover a target from its top-left corner, one more than fit;
// none for a tile without width or height.
QSize TileCounts(QSize target, QSize tile);

// What the table shows over `size`: the picture tiled or stretched.
QImage TableLook(const QImage& picture, bool tiled, QSize size);

// The background picture a board shows, tiled or stretched.
struct ShownTable {
    QImage Picture;
    bool Tiled = false;
};

// Reads background pictures, keeping the last one read while its file stays the same: the board
// paints it again at every resize.
class TablePicture {
  public:
    // Null when the file is missing, is no picture or is too large to read.
    const QImage& Load(const std::filesystem::path& file);
    // Why the last file loaded shows no picture; nothing when it shows, is missing or is broken.
    std::optional<PictureRefusal> Refusal() const { return refusal_; }
    // The same, only when the last Load read the file rather than keeping what it had read.
    std::optional<PictureRefusal> NewRefusal() const { return readAnew_ ? refusal_ : std::nullopt; }

  private:
    QString path_;
    qint64 stamp_ = -1;
    QImage picture_;
    std::optional<PictureRefusal> refusal_;
    bool readAnew_ = false;
};

} // namespace zarle
