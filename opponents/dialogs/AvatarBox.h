#pragma once
// An avatar shown in a window's picture box: the opponents setup windows and the comment-set
// editor read it as the board does, shrunk while it is decoded however large the file.

#include <QLabel>

#include <string>

namespace zarle {

// Shows the picture `file` of Avatars/ in `box`, fitted to it; empty when there is no such
// picture or it cannot be read.
void ShowSeatAvatar(QLabel& box, const std::string& appPath, const std::string& file);

} // namespace zarle
