/*
 * Makes the table picture from a background file and keeps the last one read. TableLook fits a
 * picture to a size, stretched smoothly or repeated as tiles from the top left, and
 * TablePicture::Load reads a file again only when its path, modification time or size changes,
 * keeping that read's refusal.
 */
#include "board/looks/TablePicture.h"

#include "base/text/VbText.h"
#include "platform/pictures/Pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>

namespace zarle {

bool IsTiledBackground(std::string_view fileName) {
    // Names starting with TILE in any case are tiled: "tile_wood.jpg" tiles, "wood.jpg" stretches.
    return fileName.size() >= 4 && EqualsNoCase(fileName.substr(0, 4), "TILE");
}

QSize TileCounts(QSize target, QSize tile) {
    if (tile.width() <= 0 || tile.height() <= 0 || target.isEmpty()) return {0, 0};
    // One extra tile each way covers a part tile at the edge: 800 x 600 with 64 x 64 tiles gives
    // 13 x 10.
    return {target.width() / tile.width() + 1, target.height() / tile.height() + 1};
}

QImage TableLook(const QImage& picture, bool tiled, QSize size) {
    // Clear parts of a picture let the table colour show.
    QImage table(size,
                 picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    table.fill(Qt::transparent);
    QPainter painter(&table);
    if (!tiled) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(table.rect(), picture);
        return table;
    }
    const QSize counts = TileCounts(size, picture.size());
    for (int row = 0; row < counts.height(); ++row)
        for (int column = 0; column < counts.width(); ++column)
            painter.drawImage(column * picture.width(), row * picture.height(), picture);
    return table;
}

const QImage& TablePicture::Load(const std::filesystem::path& file) {
    const QString path = QString::fromStdString(file.string());
    const QFileInfo info(path);
    // A missing file has stamp -1; it is not read, leaves a null picture, and is not looked at
    // again while it stays missing.
    const qint64 stamp = info.exists() ? info.lastModified().toMSecsSinceEpoch() ^ info.size() : -1;
    readAnew_ = path != path_ || stamp != stamp_;
    if (readAnew_) {
        path_ = path;
        stamp_ = stamp;
        PictureRead read = stamp < 0 ? PictureRead{} : ReadPicture(path);
        picture_ = std::move(read.Picture);
        refusal_ = RefusalOf(read);
    }
    return picture_;
}

} // namespace zarle
