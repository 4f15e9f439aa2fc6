#pragma once
// JPEGs made to cost a reader work or memory by the size their frame claims rather than by their
// bytes. Plain C++, for the tests, the fuzz seeds and the benches.

#include <cstdint>
#include <vector>

namespace zarle::testing {

enum class CraftedPass {
    // The header of a first pass over the brightness again, and no data.
    Empty,
    // A first pass over the higher frequencies whose data is only runs of empty blocks, each as
    // long as a run may be, over the whole frame: a few bytes stand for every block.
    BlockRuns,
    // The same runs as a refinement pass of those frequencies.
    RefiningRuns,
    // The header of a first pass over the higher frequencies, and no data: zeros in its place would
    // read as a coefficient in every block, and the picture would be grey no more.
    EmptyBand,
};

// A progressive grey frame of any size, a first pass of one brightness code (mid grey), then
// `passes` more passes of one kind.
std::vector<uint8_t> CraftedProgressiveJpeg(int width, int height, int passes,
                                            CraftedPass pass = CraftedPass::Empty);

// A sequential JPEG of three components whose one pass holds the first alone: a decoder keeps every
// coefficient of the frame until its other passes come.
std::vector<uint8_t> ComponentAtATimeJpeg(int width, int height);

// The file a player was given as a background: 90 KB, a 16000x16000 frame and 9,000 empty passes.
std::vector<uint8_t> FreezingBackgroundJpeg();

} // namespace zarle::testing
