#pragma once
// What a picture's header tells before it is decoded about the memory and the work its decoder
// takes.

#include "platform/pictures/JpegEntropy.h"
#include "platform/pictures/ProgressiveJpeg.h"

#include <QFile>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace zarle {

struct JpegFrame {
    // Coded in passes over the whole picture, as web pictures often are; cameras and phones code
    // in one sequential pass.
    bool Progressive = false;
    // What the picture reader keeps of the whole picture while it decodes a file of several passes
    // (a progressive one, or a sequential one a component at a time): every coefficient, two bytes
    // each, whatever size it is read at; nothing for a file of one pass.
    qint64 WholePictureBytes = 0;
    QSize Size;
    std::vector<JpegSampling> Components;
    // The passes of the file, counted to its end up to one more than JpegMostScans.
    int Scans = 0;
};

// The frame and the passes of a JPEG, its segments read up to its first pass and, when it comes in
// several, its markers to its end. Nothing when the file is no JPEG or has no frame before its
// first pass.
std::optional<JpegFrame> ReadJpegFrame(const QString& path);

// The bytes of an open file as the JPEG readers take them.
JpegReader::Read FileBytes(QFile& file);

// The area a GIF's frames are drawn on, which its decoder takes whole, however small its frames;
// nothing when the file is no GIF.
std::optional<QSize> ReadGifScreen(const QString& path);

} // namespace zarle
