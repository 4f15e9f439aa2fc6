#include "tests/support/CraftedJpeg.h"

#include <algorithm>

namespace zarle::testing {

namespace {

constexpr int LongestRunBits = 14; // a run of empty blocks codes at most 2^14 and 14 more bits
constexpr int LongestRunExtra = (1 << LongestRunBits) - 1;

void Marker(std::vector<uint8_t>& out, uint8_t marker, const std::vector<uint8_t>& segment) {
    const size_t length = segment.size() + 2;
    out.insert(out.end(), {0xFF, marker, uint8_t(length >> 8), uint8_t(length)});
    out.insert(out.end(), segment.begin(), segment.end());
}

// A Huffman table of one code, "0", for `symbol`.
std::vector<uint8_t> OneCodeTable(uint8_t classAndId, uint8_t symbol) {
    std::vector<uint8_t> table{classAndId, 1};
    table.resize(1 + 16, 0);
    table.push_back(symbol);
    return table;
}

std::vector<uint8_t> PassHeader(uint8_t first, uint8_t last, uint8_t approximation, uint8_t tables = 0x00) {
    return {1, 1, tables, first, last, approximation};
}

// The start of the file, its quantisation and its brightness table.
std::vector<uint8_t> Opening() {
    std::vector<uint8_t> out{0xFF, 0xD8};
    std::vector<uint8_t> quant{0x00};
    quant.resize(1 + 64, 1);
    Marker(out, 0xDB, quant);
    Marker(out, 0xC4, OneCodeTable(0x00, 0x00)); // brightness: no change
    return out;
}

std::vector<uint8_t> Frame(int width, int height, int components) {
    std::vector<uint8_t> frame{
        8, uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8), uint8_t(width), uint8_t(components)};
    for (int c = 1; c <= components; ++c) frame.insert(frame.end(), {uint8_t(c), 0x11, 0});
    return frame;
}

// Entropy-coded bits, most significant first, a 0xFF byte followed by a stuffed zero.
class Bits {
  public:
    explicit Bits(std::vector<uint8_t>& out) : out_(out) {}
    void Put(uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = uint8_t((byte_ << 1) | ((value >> i) & 1));
            if (++filled_ == 8) Flush();
        }
    }
    // The last byte filled up with ones, as encoders end a pass.
    void End() {
        while (filled_ != 0) Put(1, 1);
    }

  private:
    void Flush() {
        out_.push_back(byte_);
        if (byte_ == 0xFF) out_.push_back(0x00);
        byte_ = 0;
        filled_ = 0;
    }
    std::vector<uint8_t>& out_;
    uint8_t byte_ = 0;
    int filled_ = 0;
};

// Runs of empty blocks over `blocks` blocks, each 2^14 blocks and as many more as its bits say.
void BlockRunsData(std::vector<uint8_t>& out, int64_t blocks) {
    Bits bits(out);
    constexpr int64_t base = 1 << LongestRunBits;
    while (blocks > 0) {
        const int64_t extra = std::clamp<int64_t>(blocks - base, 0, LongestRunExtra);
        bits.Put(0, 1); // the run's code
        bits.Put(uint32_t(extra), LongestRunBits);
        blocks -= base + extra;
    }
    bits.End();
}

} // namespace

std::vector<uint8_t> CraftedProgressiveJpeg(int width, int height, int passes, CraftedPass pass) {
    std::vector<uint8_t> out = Opening();
    Marker(out, 0xC4, OneCodeTable(0x10, uint8_t(LongestRunBits << 4))); // a run of empty blocks
    Marker(out, 0xC4, OneCodeTable(0x11, 0x01));                         // a coefficient of one bit
    Marker(out, 0xC2, Frame(width, height, 1));
    Marker(out, 0xDA, PassHeader(0, 0, 0x00));
    out.push_back(0x7F); // one brightness code, then the ones that fill a byte
    const int64_t blocks = int64_t((width + 7) / 8) * ((height + 7) / 8);
    for (int n = 0; n < passes; ++n) {
        switch (pass) {
        case CraftedPass::Empty: Marker(out, 0xDA, PassHeader(0, 0, 0x00)); break;
        case CraftedPass::BlockRuns:
            Marker(out, 0xDA, PassHeader(1, 63, 0x00));
            BlockRunsData(out, blocks);
            break;
        case CraftedPass::RefiningRuns:
            Marker(out, 0xDA, PassHeader(1, 63, 0x10));
            BlockRunsData(out, blocks);
            break;
        case CraftedPass::EmptyBand: Marker(out, 0xDA, PassHeader(1, 63, 0x00, 0x01)); break;
        }
    }
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

std::vector<uint8_t> ComponentAtATimeJpeg(int width, int height) {
    std::vector<uint8_t> out = Opening();
    Marker(out, 0xC4, OneCodeTable(0x10, 0x00)); // the end of the block
    Marker(out, 0xC0, Frame(width, height, 3));
    Marker(out, 0xDA, PassHeader(0, 63, 0x00));
    out.push_back(0x3F); // one block: no change, its end, then the ones that fill a byte
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

std::vector<uint8_t> FreezingBackgroundJpeg() {
    return CraftedProgressiveJpeg(16000, 16000, 9000);
}

} // namespace zarle::testing
