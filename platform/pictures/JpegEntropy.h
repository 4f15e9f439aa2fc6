#pragma once
// A JPEG file as its decoder reads it: its markers and their segments, and the bits of its
// entropy-coded data with their Huffman codes. Plain C++: the bytes come through a function.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace zarle {

inline constexpr int JpegTables = 4;

// The most passes (scans) a JPEG may come in; a file with more is refused. Each pass runs over the
// whole picture, so the work of reading a file grows with its passes times the size it claims, not
// with its bytes. The common encoders write 10 passes (6 for grey), photo editors 3 to 5, and those
// that search for the smallest file a few more: six times as many keeps the largest picture a file
// may claim to a fraction of a second's work.
inline constexpr int JpegMostScans = 64;

inline constexpr int JpegMarkerSoi = 0xD8;
inline constexpr int JpegMarkerEoi = 0xD9;
inline constexpr int JpegMarkerSos = 0xDA;
inline constexpr int JpegMarkerTem = 0x01;

// The markers that end each restart interval of the data.
constexpr bool IsJpegRestart(int marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

// The markers that stand alone, with no segment.
constexpr bool IsJpegStandAlone(int marker) {
    return IsJpegRestart(marker) || marker == JpegMarkerSoi || marker == JpegMarkerTem;
}

// A start of frame: the markers 0xC0 to 0xCF but the Huffman tables (0xC4), the extension (0xC8)
// and the arithmetic conditioning (0xCC).
constexpr bool IsJpegFrame(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// A Huffman table: codes of up to FastBits bits are looked up at once, longer ones by length.
class JpegHuffman {
  public:
    static constexpr int FastBits = 9;
    static constexpr int LongestCode = 16;

    // False when the counts of codes of each length 1..16 give more codes than the lengths hold.
    bool Build(const uint8_t* counts, const uint8_t* symbols, int total);
    bool Defined() const { return defined_; }

  private:
    friend class JpegReader;
    bool defined_ = false;
    std::array<uint16_t, 1 << FastBits> fast_{}; // (length << 8) | symbol; 0: a longer code
    std::array<int32_t, LongestCode + 1> maxCode_{};
    std::array<int32_t, LongestCode + 1> minCode_{};
    std::array<int32_t, LongestCode + 1> firstValue_{};
    std::array<uint8_t, 256> values_{};
};

// The DC and AC tables a file defines; false for a segment that is no table.
bool ReadHuffmanTables(const std::vector<uint8_t>& segment, std::array<JpegHuffman, JpegTables>& dc,
                       std::array<JpegHuffman, JpegTables>& ac);

// A value of `size` bits as the coding gives it, made signed.
int JpegExtend(int bits, int size);

class JpegReader {
  public:
    // Fills up to `most` bytes; 0 at the end of the file.
    using Read = std::function<size_t(uint8_t* into, size_t most)>;
    explicit JpegReader(Read read);

    // A byte of the file; -1 at its end.
    int Byte();
    // The next marker, past whatever comes before it; -1 at the file's end.
    int NextMarker();
    // A marker segment's bytes after its length; false when the file ends within it.
    bool ReadSegment(std::vector<uint8_t>& segment);

    // The entropy-coded data of a pass. Past its end, at a marker or the file's end, the bits read
    // are zeros.
    void StartData();
    int GetBits(int n);
    // Whether bits past the end of the data were taken: what they gave was made up.
    bool PastData() const { return pastData_; }
    // A symbol of the table; -1 for bits that are no code of it.
    int Decode(const JpegHuffman& table);
    // At the end of a restart interval: the data starts again after the restart marker.
    void Restart();
    // At the pass's end: the marker that ended its data is the next one NextMarker gives.
    void EndData();

    // The passes from here to the end of the picture, their data passed over; it stops counting,
    // and reading, once they are more than `most`.
    int CountScans(int most);

  private:
    void Fill();
    void Drop(int n);

    static constexpr int Reading = -2;
    Read read_;
    std::vector<uint8_t> buffer_;
    size_t at_ = 0, filled_ = 0;
    bool fileEnded_ = false;
    uint64_t bits_ = 0; // read ahead, in the top bits
    int bitCount_ = 0;
    int madeUp_ = 0; // of bitCount_, the zeros past the end of the data, at the bottom
    bool pastData_ = false;
    int stop_ = Reading; // what ended the data: Reading, -1 the file's end, or a marker
    int pending_ = -1;   // a marker met in the data, for NextMarker
};

} // namespace zarle
