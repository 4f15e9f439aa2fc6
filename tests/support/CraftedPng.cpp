/*
 * Builds a one-bit grey PNG whose rows are all a "no filter" byte followed by zero bits, deflated
 * at the highest level so the file stays small while a decoder still has to inflate and walk every
 * row. FlatPng writes the signature and the IHDR, IDAT and IEND chunks in that order. Chunk frames
 * each one, and Rows streams the raw rows through zlib one row at a time.
 */
#include "tests/support/CraftedPng.h"

#include <zlib.h>

#include <array>
#include <string_view>

namespace zarle::testing {

namespace {

void PutWord(std::vector<uint8_t>& out, uint32_t word) {
    out.insert(out.end(), {uint8_t(word >> 24), uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word)});
}

void Chunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    PutWord(out, uint32_t(data.size()));
    const size_t from = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length word, which is why it starts at
    // `from`.
    PutWord(out, uint32_t(crc32(0, out.data() + from, uInt(out.size() - from))));
}

// Every row: no filter, then zeros.
std::vector<uint8_t> Rows(int width, int height) {
    // Each row is one filter byte plus one bit a pixel, rounded up: a width of 10 gives 1 + 2 = 3
    // bytes.
    const std::vector<uint8_t> row(1 + (size_t(width) + 7) / 8, 0);
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    std::vector<uint8_t> out;
    std::array<uint8_t, 64 * 1024> chunk{};
    // The extra pass at y == height feeds no input and only asks for Z_FINISH, so the end of the
    // stream is written once, after the last row.
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = const_cast<Bytef*>(row.data());
        z.avail_in = last ? 0 : uInt(row.size());
        // A full output buffer means zlib may have more to give, so the loop drains it until a
        // pass leaves room.
        do {
            z.next_out = chunk.data();
            z.avail_out = uInt(chunk.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

} // namespace

std::vector<uint8_t> FlatPng(int width, int height) {
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutWord(header, uint32_t(width));
    PutWord(header, uint32_t(height));
    header.insert(header.end(), {1, 0, 0, 0, 0}); // one bit of grey a pixel, not interlaced
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", Rows(width, height));
    Chunk(out, "IEND", {});
    return out;
}

} // namespace zarle::testing
