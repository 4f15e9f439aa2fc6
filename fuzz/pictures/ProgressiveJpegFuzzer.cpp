// Our reader of progressive JPEGs on a file's bytes, at the number of eighths the first byte picks:
// it decodes or declines, never reads past the bytes, never keeps more than its limit, and a
// picture it decodes fills every row of its size. Its work goes with the bytes, not with the size
// the frame claims: the seeds slow- are files of a few kilobytes that once took seconds.

#include "platform/pictures/ProgressiveJpeg.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Enough for a frame of 5000x5000 at an eighth, small enough that rendering the largest picture it
// keeps, and refining every block of it in each of the passes a file may have, take a fraction of
// the time one input may take under the sanitizers.
constexpr int64_t KeptLimit = 4 * 1024 * 1024;
constexpr int64_t LargestPicture = 4096 * 4096;

void Check(bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarle;
    if (size < 1) return 0;
    const int eighths = 1 + data[0] % 8;
    size_t at = 1;
    ProgressiveJpeg jpeg([&](uint8_t* into, size_t most) {
        const size_t n = std::min(most, size - at);
        std::memcpy(into, data + at, n);
        at += n;
        return n;
    });
    if (!jpeg.Decode(eighths, KeptLimit)) return 0;
    const int width = jpeg.Width(), height = jpeg.Height();
    Check(width > 0 && height > 0);
    if (int64_t(width) * height > LargestPicture) return 0;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), 0);
    std::vector<bool> written(size_t(height), false);
    jpeg.Render([&](int y) {
        Check(y >= 0 && y < height && !written[size_t(y)]);
        written[size_t(y)] = true;
        return &pixels[size_t(y) * size_t(width)];
    });
    Check(std::all_of(written.begin(), written.end(), [](bool w) { return w; }));
    for (const uint32_t p : pixels) Check((p >> 24) == 0xFF);
    return 0;
}
