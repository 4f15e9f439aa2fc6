/*
 * Finds the named picture under Avatars beside the program, loads it at the box's size and shows
 * it fitted with its aspect kept.
 */
#include "opponents/dialogs/AvatarBox.h"

#include "opponents/DataFiles.h"
#include "platform/pictures/Pictures.h"

#include <filesystem>

namespace zarle {

void ShowSeatAvatar(QLabel& box, const std::string& appPath, const std::string& file) {
    const auto path =
        file.empty() ? std::nullopt : FindDataFile(std::filesystem::path(appPath) / "Avatars", file);
    const QPixmap picture = path ? LoadPicture(QString::fromStdString(path->string()), box.size()) : QPixmap();
    // An empty name, a file not found and one that will not load all end here.
    if (picture.isNull()) {
        box.clear();
        return;
    }
    box.setPixmap(picture.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace zarle
