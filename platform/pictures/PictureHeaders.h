#pragma once
// What a picture's header tells before it is decoded about the memory its decoder takes.

#include "platform/pictures/ProgressiveJpeg.h"

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace zarle {

struct JpegFrame {
    // Coded in passes over the whole picture, as web pictures often are; cameras and phones code
    // in one sequential pass.
    bool Progressive = false;
    // What the picture reader keeps of the whole picture while it decodes: a progressive JPEG's
    // every coefficient, two bytes each, whatever size it is read at; nothing for a sequential one.
    qint64 WholePictureBytes = 0;
    QSize Size;
    std::vector<JpegSampling> Components;
};

// Nothing when the file is no JPEG or its frame header lies past the first bytes.
std::optional<JpegFrame> ReadJpegFrame(const QString& path);

// The area a GIF's frames are drawn on, which its decoder takes whole, however small its frames;
// nothing when the file is no GIF.
std::optional<QSize> ReadGifScreen(const QString& path);

} // namespace zarle
