// Writes the progressive JPEG reader's seeds made to cost it work by the size their frame claims
// rather than by their bytes, each after the byte that picks an eighth of the size:
//   cmake --build build-fuzz --target progressive_jpeg_slow_seeds
//   build-fuzz/fuzz/pictures/progressive_jpeg_slow_seeds fuzz/pictures/corpus

#include "tests/support/CraftedJpeg.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace zarle::testing;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const struct {
        const char* name;
        uint8_t eighths;
        std::vector<uint8_t> file;
    } seeds[] = {
        // 700 passes with no data over 2500x2500: a walk over every block for each.
        {"slow-empty-passes", 0, CraftedProgressiveJpeg(2500, 2500, 700)},
        // Refining passes to the limit, their data runs of empty blocks: a look at every
        // coefficient of every block for each.
        {"slow-refining-runs", 0, CraftedProgressiveJpeg(2500, 2500, 63, CraftedPass::RefiningRuns)},
        {"slow-block-runs", 0, CraftedProgressiveJpeg(2500, 2500, 63, CraftedPass::BlockRuns)},
        // Passes with no data, which zeros in its place would fill with coefficients.
        {"empty-band", 7, CraftedProgressiveJpeg(64, 48, 8, CraftedPass::EmptyBand)},
    };
    for (const auto& seed : seeds) {
        std::vector<uint8_t> bytes{seed.eighths};
        bytes.insert(bytes.end(), seed.file.begin(), seed.file.end());
        WriteBytes(std::filesystem::path(argv[1]) / seed.name, bytes);
    }
    return 0;
}
