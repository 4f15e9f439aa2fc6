#pragma once
// A progressive JPEG decoded at k eighths of its size (k = 1..8). Its passes each run over the whole
// picture, so a decoder has to keep every coefficient until the last one: two bytes each, 200 MB
// for an 8K photo with full-resolution colour, whatever size it is shown at. Of each 8x8 block this
// keeps the k x k lowest frequencies, all a picture k/8 the size needs, and one bit for each of the
// others, which the later passes ask for. Plain C++: it reads its bytes through a function.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zarle {

struct JpegSampling {
    int H = 1; // the component's samples across and down for each of the frame's largest units
    int V = 1;
};

// The picture's blocks of 8x8 coefficients, each component's padded to whole units of the coding.
int64_t JpegBlocks(int width, int height, const std::vector<JpegSampling>& components);
// What the decoder keeps of a picture's coefficients at `eighths`.
int64_t ProgressiveJpegKeptBytes(int width, int height, const std::vector<JpegSampling>& components, int eighths);

class ProgressiveJpeg {
  public:
    // Fills up to `most` bytes; 0 at the end of the file.
    using Read = std::function<size_t(uint8_t* into, size_t most)>;
    explicit ProgressiveJpeg(Read read);
    ~ProgressiveJpeg();
    ProgressiveJpeg(const ProgressiveJpeg&) = delete;
    ProgressiveJpeg& operator=(const ProgressiveJpeg&) = delete;

    // Reads the file to its end. False when it is no progressive JPEG of one or three components
    // of 8-bit samples, when what it keeps would pass `keptLimit` bytes, or when it breaks before
    // its first pass; a file that breaks later gives what its passes so far hold, as a file still
    // arriving shows.
    bool Decode(int eighths, int64_t keptLimit);
    // The picture's size at the eighths decoded.
    int Width() const;
    int Height() const;
    // Writes the picture's rows as 0xFFRRGGBB into the row of Width() pixels that `row(y)` gives,
    // once each, then lets go of the coefficients; after that it writes nothing.
    void Render(const std::function<uint32_t*(int y)>& row);

  private:
    struct State;
    std::unique_ptr<State> s_;
};

} // namespace zarle
