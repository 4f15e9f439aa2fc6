/*
 * Reads picture headers without decoding the pictures. For a JPEG, a JpegReader walks the segments
 * to the frame to get its size, sampling and coding. When the first pass shows the file comes in
 * several passes, it also sizes the coefficient store and counts the passes to the end. For a GIF,
 * the screen size comes from the first ten bytes. FileBytes adapts an open QFile to the reader's
 * read function.
 */
#include "platform/pictures/PictureHeaders.h"

#include "platform/files/FileHead.h"
#include "platform/pictures/JpegEntropy.h"

#include <algorithm>

namespace zarle {

namespace {

// 64 coefficients of two bytes each.
constexpr qint64 BlockBytes = 8 * 8 * 2;
constexpr qint64 GifHeadBytes = 10; // signature, version, width and height

// The four progressive frame markers: Huffman or arithmetic coding, each plain or differential.
bool IsProgressiveMarker(int marker) {
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

// Precision, height, width, then three bytes for each component: its id, its sampling, its table.
std::optional<JpegFrame> FrameOf(int marker, const std::vector<uint8_t>& s) {
    if (s.size() < 6) return std::nullopt;
    const int components = s[5];
    if (s.size() < 6 + 3 * size_t(components)) return std::nullopt;
    // Height is at bytes 1 and 2 and width at 3 and 4, both big-endian. Scans and
    // WholePictureBytes stay 0 until a pass is met.
    JpegFrame frame{IsProgressiveMarker(marker), 0, QSize((s[3] << 8) | s[4], (s[1] << 8) | s[2]), {}, 0};
    for (int c = 0; c < components; ++c) {
        // The high nibble is across and the low nibble down. 0 becomes 1, so block counts never
        // fall to 0.
        const uint8_t sampling = s[7 + 3 * size_t(c)];
        frame.Components.push_back({std::max(1, sampling >> 4), std::max(1, sampling & 0x0F)});
    }
    return frame;
}

} // namespace

JpegReader::Read FileBytes(QFile& file) {
    // Holds the file by reference, so the file must outlive the function. A failed read (-1)
    // becomes 0, which the reader takes as the file's end.
    return [&file](uint8_t* into, size_t most) {
        const qint64 read = file.read(reinterpret_cast<char*>(into), static_cast<qint64>(most));
        return read > 0 ? static_cast<size_t>(read) : size_t(0);
    };
}

std::optional<JpegFrame> ReadJpegFrame(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    JpegReader in(FileBytes(file));
    if (in.Byte() != 0xFF || in.Byte() != JpegMarkerSoi) return std::nullopt;
    std::optional<JpegFrame> frame;
    std::vector<uint8_t> segment;
    for (;;) {
        const int marker = in.NextMarker();
        // A file that ends before any pass gives its frame with no passes counted.
        if (marker < 0 || marker == JpegMarkerEoi) return frame;
        if (IsJpegStandAlone(marker)) continue;
        if (!in.ReadSegment(segment)) return frame;
        if (!frame) {
            if (IsJpegFrame(marker)) frame = FrameOf(marker, segment);
            // A pass before any frame makes the file one these readers do not take.
            if (!frame && marker == JpegMarkerSos) return std::nullopt;
            continue;
        }
        // After the frame, only the first pass matters. Its segment[0] is the pass's component
        // count, and an empty segment counts as coded in passes.
        if (marker != JpegMarkerSos) continue;
        // A first pass over every component is the whole picture, sequential.
        const bool inPasses = frame->Progressive || segment.empty() || segment[0] < frame->Components.size();
        frame->Scans = 1;
        if (inPasses) {
            frame->WholePictureBytes =
                JpegBlocks(frame->Size.width(), frame->Size.height(), frame->Components) * BlockBytes;
            // At most JpegMostScans - 1 more, so Scans may reach JpegMostScans + 1 and a file over
            // the limit is told apart.
            frame->Scans += in.CountScans(JpegMostScans - 1);
        }
        return frame;
    }
}

std::optional<QSize> ReadGifScreen(const QString& path) {
    const std::optional<FileHead> head = ReadFileHead(path, GifHeadBytes);
    if (!head || head->Bytes.size() < GifHeadBytes || !head->Bytes.startsWith("GIF8")) return std::nullopt;
    const auto byte = [&b = head->Bytes](qsizetype at) { return static_cast<unsigned char>(b[at]); };
    // Little-endian width at bytes 6 and 7, height at 8 and 9.
    return QSize(byte(6) | (byte(7) << 8), byte(8) | (byte(9) << 8));
}

} // namespace zarle
