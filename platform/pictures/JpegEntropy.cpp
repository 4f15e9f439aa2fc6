/*
 * Reads a JPEG's bytes through the caller's read function, a 64 KiB buffer at a time, finds its
 * markers and segments, and decodes its entropy-coded data. JpegHuffman::Build turns the counts of
 * codes of each length into a 9-bit lookup plus per-length code bounds, and JpegReader::Decode
 * reads both. The reader holds up to 64 bits ahead in bits_, with the next bit at the top. A pass
 * goes StartData, then GetBits and Decode with Restart at each interval's end, then EndData, which
 * hands the marker that ended the data on to NextMarker.
 */
#include "platform/pictures/JpegEntropy.h"

#include <algorithm>
#include <utility>

namespace zarle {

namespace {

constexpr size_t ReadChunk = 64 * 1024;
constexpr size_t CountsOfLengths = 16;

} // namespace

// Codes are canonical: each length's codes are consecutive and start where the previous length's
// ended, doubled. Counts 0, 1, 5 give no 1-bit code, 00 at length 2, then 010 to 110 at length 3,
// and the next length starts at 1110.
bool JpegHuffman::Build(const uint8_t* counts, const uint8_t* symbols, int total) {
    // Stays false until every length checks, so a refused table stays undefined. fast_ is cleared
    // because 0 there means a longer code.
    defined_ = false;
    fast_.fill(0);
    std::copy_n(symbols, total, values_.begin());
    int32_t code = 0;
    int value = 0;
    for (int length = 1; length <= LongestCode; ++length) {
        const int count = counts[length - 1];
        firstValue_[size_t(length)] = value;
        minCode_[size_t(length)] = code;
        // -1 for a length with no codes: no code read is ever at or below it.
        maxCode_[size_t(length)] = count ? code + count - 1 : -1;
        // More codes than this length has room for.
        if (code + count > (1 << length)) return false;
        if (length <= FastBits)
            for (int c = code; c < code + count; ++c) {
                const int spread = FastBits - length;
                const auto entry = static_cast<uint16_t>((length << 8) | values_[size_t(value + c - code)]);
                // Every 9-bit prefix that begins with this code maps to it, so a 2-bit code fills
                // 128 entries. The length in the high byte keeps an entry nonzero even for symbol
                // 0.
                std::fill_n(fast_.begin() + (c << spread), 1 << spread, entry);
            }
        code = (code + count) << 1;
        value += count;
    }
    defined_ = true;
    return true;
}

// A segment may hold several tables back to back, each a class and id byte, 16 counts, then its
// symbols. An empty segment changes nothing and succeeds.
bool ReadHuffmanTables(const std::vector<uint8_t>& s, std::array<JpegHuffman, JpegTables>& dc,
                       std::array<JpegHuffman, JpegTables>& ac) {
    for (size_t at = 0; at < s.size();) {
        const int kind = s[at] >> 4, id = s[at] & 15;
        const size_t symbols = at + 1 + CountsOfLengths;
        if (kind > 1 || id >= JpegTables || symbols > s.size()) return false;
        int total = 0;
        for (size_t i = at + 1; i < symbols; ++i) total += s[i];
        // values_ holds at most 256 symbols.
        if (total > 256 || symbols + size_t(total) > s.size()) return false;
        JpegHuffman& table = kind == 0 ? dc[size_t(id)] : ac[size_t(id)];
        if (!table.Build(&s[at + 1], &s[symbols], total)) return false;
        at = symbols + size_t(total);
    }
    return true;
}

int JpegExtend(int bits, int size) {
    // A value whose top bit is clear is negative. For size 3, bits 010 give 2 - 8 + 1 = -5 and
    // bits 101 give 5. The shown callers pass a size of at least 1.
    return bits < (1 << (size - 1)) ? bits - (1 << size) + 1 : bits;
}

JpegReader::JpegReader(Read read) : read_(std::move(read)), buffer_(ReadChunk) {}

int JpegReader::Byte() {
    if (at_ == filled_) {
        // Once a read returns 0, the read function is not called again.
        if (fileEnded_) return -1;
        filled_ = read_(buffer_.data(), buffer_.size());
        at_ = 0;
        if (filled_ == 0) {
            fileEnded_ = true;
            return -1;
        }
    }
    return buffer_[at_++];
}

int JpegReader::NextMarker() {
    // A marker that ended the last pass's data comes first.
    if (pending_ >= 0) return std::exchange(pending_, -1);
    for (;;) {
        int b = Byte();
        if (b < 0) return -1;
        if (b != 0xFF) continue;
        // 0xFF bytes may pad before a marker. 0xFF 00 is a stuffed byte of data and is passed over
        // like any other.
        do b = Byte();
        while (b == 0xFF);
        if (b < 0) return -1;
        if (b != 0) return b;
    }
}

bool JpegReader::ReadSegment(std::vector<uint8_t>& segment) {
    const int high = Byte();
    const int low = Byte();
    // The length counts its own two bytes: 0x0043 leaves 65, one 8-bit quantisation table.
    if (high < 0 || low < 0 || ((high << 8) | low) < 2) return false;
    segment.resize(size_t((high << 8) | low) - 2);
    for (uint8_t& b : segment) {
        const int read = Byte();
        if (read < 0) return false;
        b = static_cast<uint8_t>(read);
    }
    return true;
}

int JpegReader::CountScans(int most) {
    int scans = 0;
    std::vector<uint8_t> segment;
    // Stops after counting most + 1 passes, enough to show there are more than most. The data
    // between segments is skipped by NextMarker.
    while (scans <= most) {
        const int marker = NextMarker();
        if (marker < 0 || marker == JpegMarkerEoi) break;
        if (IsJpegStandAlone(marker)) continue;
        if (!ReadSegment(segment)) break;
        if (marker == JpegMarkerSos) ++scans;
    }
    return scans;
}

void JpegReader::StartData() {
    bits_ = 0;
    bitCount_ = 0;
    madeUp_ = 0;
    pastData_ = false;
    stop_ = Reading;
}

void JpegReader::Fill() {
    // Ends with 57 to 64 bits held, so a 16-bit code or 15 raw bits always fit.
    while (bitCount_ <= 56) {
        int b = 0;
        if (stop_ == Reading) {
            b = Byte();
            if (b < 0) {
                stop_ = -1;
                b = 0;
            } else if (b == 0xFF) {
                int next;
                do next = Byte();
                while (next == 0xFF);
                if (next == 0) {
                    b = 0xFF; // a stuffed byte of the data
                } else {
                    // Any other byte after 0xFF, or -1 at the file's end, stops the data here.
                    stop_ = next;
                    b = 0;
                }
            }
        }
        // From the stop on, each byte is a zero counted as made up, so bits can still be taken.
        if (stop_ != Reading) madeUp_ += 8;
        bits_ |= uint64_t(b) << (56 - bitCount_);
        bitCount_ += 8;
    }
}

void JpegReader::Drop(int n) {
    bits_ <<= n;
    bitCount_ -= n;
    // Made-up bits sit at the bottom, so once fewer bits remain than were made up, some made-up
    // ones were taken. Holding 64 bits with 16 made up, dropping 50 leaves 14 and sets pastData_.
    if (bitCount_ < madeUp_) {
        pastData_ = true;
        madeUp_ = bitCount_;
    }
}

int JpegReader::GetBits(int n) {
    // A shift by 64 would be undefined.
    if (n == 0) return 0;
    if (bitCount_ < n) Fill();
    const int value = static_cast<int>(bits_ >> (64 - n));
    Drop(n);
    return value;
}

int JpegReader::Decode(const JpegHuffman& table) {
    if (bitCount_ < JpegHuffman::LongestCode) Fill();
    if (const uint16_t fast = table.fast_[size_t(bits_ >> (64 - JpegHuffman::FastBits))]) {
        Drop(fast >> 8);
        return fast & 0xFF;
    }
    for (int length = JpegHuffman::FastBits + 1; length <= JpegHuffman::LongestCode; ++length) {
        const auto code = static_cast<int32_t>(bits_ >> (64 - length));
        // With canonical codes, the first length whose top bits stay within its largest code is
        // the code's length.
        if (code <= table.maxCode_[size_t(length)]) {
            Drop(length);
            return table.values_[size_t(table.firstValue_[size_t(length)] + code - table.minCode_[size_t(length)])];
        }
    }
    return -1;
}

void JpegReader::Restart() {
    bits_ = 0;
    bitCount_ = 0;
    madeUp_ = 0;
    // The interval's remaining bits are dropped. If the data stopped at a restart marker, or one
    // comes next, reading goes on; any other stop keeps giving zeros.
    if (stop_ == Reading) stop_ = NextMarker();
    if (IsJpegRestart(stop_)) stop_ = Reading;
}

void JpegReader::EndData() {
    // Only a real marker is handed on. At the file's end, or when the pass ended before its data
    // did, NextMarker reads on from the bytes.
    if (stop_ >= 0) pending_ = stop_;
    StartData();
}

} // namespace zarle
