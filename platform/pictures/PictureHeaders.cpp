#include "platform/pictures/PictureHeaders.h"

#include "platform/files/FileHead.h"

#include <algorithm>

namespace zarle {

namespace {

// Enough of a JPEG to pass its tables and comments and reach its frame header.
constexpr qint64 JpegHeadBytes = 256 * 1024;
constexpr qint64 BlockBytes = 8 * 8 * 2;
constexpr qint64 GifHeadBytes = 10; // signature, version, width and height

bool IsFrameMarker(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsProgressiveMarker(unsigned char marker) {
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

} // namespace

std::optional<JpegFrame> ReadJpegFrame(const QString& path) {
    const std::optional<FileHead> head = ReadFileHead(path, JpegHeadBytes);
    if (!head) return std::nullopt;
    const QByteArray& b = head->Bytes;
    const auto byte = [&b](qsizetype at) { return static_cast<unsigned char>(b[at]); };
    const auto word = [&byte](qsizetype at) { return (byte(at) << 8) | byte(at + 1); };
    if (b.size() < 2 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
    qsizetype at = 2; // past the start-of-image marker
    while (at + 4 <= b.size() && byte(at) == 0xFF) {
        const unsigned char marker = byte(at + 1);
        if (!IsFrameMarker(marker)) {
            at += 2 + word(at + 2);
            continue;
        }
        // Precision, height, width, then three bytes for each component.
        const qsizetype data = at + 4;
        if (data + 6 > b.size()) return std::nullopt;
        const int height = word(data + 1);
        const int width = word(data + 3);
        const int components = byte(data + 5);
        if (data + 6 + 3 * components > b.size()) return std::nullopt;
        JpegFrame frame{IsProgressiveMarker(marker), 0, QSize(width, height), {}};
        for (int c = 0; c < components; ++c)
            frame.Components.push_back({std::max(1, byte(data + 7 + 3 * c) >> 4), std::max(1, byte(data + 7 + 3 * c) & 0x0F)});
        if (frame.Progressive) frame.WholePictureBytes = JpegBlocks(width, height, frame.Components) * BlockBytes;
        return frame;
    }
    return std::nullopt;
}

std::optional<QSize> ReadGifScreen(const QString& path) {
    const std::optional<FileHead> head = ReadFileHead(path, GifHeadBytes);
    if (!head || head->Bytes.size() < GifHeadBytes || !head->Bytes.startsWith("GIF8")) return std::nullopt;
    const auto byte = [&b = head->Bytes](qsizetype at) { return static_cast<unsigned char>(b[at]); };
    return QSize(byte(6) | (byte(7) << 8), byte(8) | (byte(9) << 8));
}

} // namespace zarle
