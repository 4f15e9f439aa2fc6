/*
 * Decodes progressive Huffman JPEGs (SOF2) at a size given in eighths. Of each block it keeps only
 * the lowest frequencies that size needs, plus a 64-bit mask of the block's nonzero coded
 * positions. Decode walks the markers and stores Huffman, quantisation, restart and Adobe segments
 * in State. ReadFrame sizes every store and refuses a frame whose store would pass keptLimit, and
 * each pass is decoded as its marker comes. The mask lets refinements find nonzero coefficients
 * that are not kept. Render must follow Decode: it transforms a row of units at a time to samples,
 * converts colour, writes rows through its callback and frees the coefficients.
 */
#include "platform/pictures/ProgressiveJpeg.h"

#include "platform/pictures/JpegEntropy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zarle {

namespace {

constexpr int BlockSide = 8;
constexpr int Coefficients = 64;
// ReadFrame refuses sampling factors above 4.
constexpr int MaxSampling = 4;
// ReadScan refuses shifts (Ah or Al) above this.
constexpr int LargestShift = 13;

// The block's coefficients in the order the file codes them (zigzag), as row * 8 + column.
constexpr std::array<uint8_t, Coefficients> NaturalOrder{
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

constexpr int MarkerSof2 = 0xC2;
constexpr int MarkerDht = 0xC4;
constexpr int MarkerDqt = 0xDB;
constexpr int MarkerDri = 0xDD;
constexpr int MarkerAdobe = 0xEE;

// Rounds up for positive b: 100 over 16 gives 7.
int CeilDiv(int64_t a, int64_t b) {
    return static_cast<int>((a + b - 1) / b);
}

} // namespace

// The decoder's parts: the types its state holds.
namespace progressive_jpeg {

// Where the frame's blocks lie: each component's blocks padded to whole units of the coding
// (what a pass over several components runs through), and the blocks a pass over the component
// alone codes.
struct BlockGrid {
    // Blocks padded to whole units. Across is also the row stride of every per-block store.
    int Across = 0, Down = 0;
    // Blocks of the component's own extent, as a pass over it alone codes them; they lie within
    // the padded grid.
    int CodedAcross = 0, CodedDown = 0;
};

// How many of a block's lowest frequencies across and down a component keeps.
struct KeptSize {
    // 1 by 1 keeps only a block's average (DC).
    int Across = 1, Down = 1;
};

// What the decoder knows and keeps of one component of the frame.
struct Component {
    int Id = 0;
    JpegSampling Sampling;
    int QuantTable = 0;
    BlockGrid Grid;
    KeptSize Keep;
    std::array<int, Coefficients> Slot{}; // coded position -> its place among the kept, or -1
    // Kept or not, so that refinements can tell which coefficients are already nonzero.
    std::vector<uint64_t> Nonzero; // a bit for each coded position of each block
    std::vector<int16_t> Kept;     // the kept frequencies of each block, row by row
    std::array<uint16_t, Coefficients> Quant{}; // row by row, as the component's first pass found it
    // Set at the component's first pass. After that, later DQT segments with the same id no longer
    // change Quant.
    bool Latched = false;
    // The running DC value. It starts from 0 with each pass and each restart interval.
    int DcPrediction = 0;
    // Set by each pass that includes the component.
    int DcTable = 0, AcTable = 0;
};

// Chosen by ReadScan from the band's start (0 means DC) and from whether an earlier shift Ah is
// given.
enum class Pass { DcFirst, DcRefine, AcFirst, AcRefine };

// Colours from the brightness and the two colour differences, as JFIF gives them, in 16-bit fixed
// point.
struct ColourTables {
    std::array<int, 256> CrToR{}, CbToB{}, CrToG{}, CbToG{};
    // d centres the value on 0. Cr 255 gives d 127 and CrToR 1.402 · 127 · 65536, about 178 in
    // 16-bit fixed point.
    ColourTables() {
        for (int i = 0; i < 256; ++i) {
            const double d = i - 128;
            CrToR[i] = static_cast<int>(std::lround(1.402 * d * 65536));
            CbToB[i] = static_cast<int>(std::lround(1.772 * d * 65536));
            CrToG[i] = static_cast<int>(std::lround(-0.714136 * d * 65536));
            CbToG[i] = static_cast<int>(std::lround(-0.344136 * d * 65536));
        }
    }
};

} // namespace progressive_jpeg

namespace {

// For 100x60 with 2x2 brightness and 1x1 colour, there are 7x4 units. Brightness has Across 14,
// Down 8, CodedAcross 13 and CodedDown 8. Colour is 7x4 both ways.
progressive_jpeg::BlockGrid GridOf(int width, int height, JpegSampling c, int hMax, int vMax) {
    const int unitsAcross = CeilDiv(width, int64_t(BlockSide) * hMax);
    const int unitsDown = CeilDiv(height, int64_t(BlockSide) * vMax);
    return {unitsAcross * c.H, unitsDown * c.V, CeilDiv(CeilDiv(int64_t(width) * c.H, hMax), BlockSide),
            CeilDiv(CeilDiv(int64_t(height) * c.V, vMax), BlockSide)};
}

// As many of the lowest frequencies as give the component's samples the resolution of the picture
// at `eighths`: colour sampled more coarsely than the brightness needs no stretching then (up to
// all eight).
progressive_jpeg::KeptSize KeptOf(JpegSampling c, int hMax, int vMax, int eighths) {
    // At 2 eighths with 2x2 brightness and 1x1 colour, brightness keeps 2x2 frequencies and colour
    // 4x4, both a quarter of the picture's resolution. At 8 eighths colour would want 16 and is
    // held to 8.
    return {std::min(BlockSide, eighths * hMax / c.H), std::min(BlockSide, eighths * vMax / c.V)};
}

int64_t KeptBytesPerBlock(progressive_jpeg::KeptSize keep) {
    // The nonzero mask plus two bytes for each kept coefficient: keeping 2x2 gives 16 bytes.
    return int64_t(sizeof(uint64_t)) + int64_t(sizeof(int16_t)) * keep.Across * keep.Down;
}

// The inverse transform of the n lowest frequencies sampled at n points, for n = 1..8:
// [n][point][frequency].
using CosineTable = std::array<std::array<std::array<float, BlockSide>, BlockSide>, BlockSide + 1>;
const CosineTable& Cosines() {
    // Built once, on the first call.
    static const CosineTable table = [] {
        CosineTable t{};
        for (int n = 1; n <= BlockSide; ++n)
            for (int i = 0; i < n; ++i)
                for (int u = 0; u < n; ++u)
                    t[size_t(n)][size_t(i)][size_t(u)] = static_cast<float>(
                        (u == 0 ? std::numbers::sqrt2 / 2 : 1.0) * std::cos((2 * i + 1) * u * std::numbers::pi / (2 * n)));
        return t;
    }();
    return table;
}

uint8_t ClampedByte(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

uint32_t Rgb(int r, int g, int b) {
    // Alpha is always opaque, 0xFFRRGGBB, as Format_RGB32 stores a pixel.
    return 0xFF000000u | (uint32_t(ClampedByte(r)) << 16) | (uint32_t(ClampedByte(g)) << 8) | ClampedByte(b);
}

// The sum over the components of their blocks, each weighed as `perBlock` says.
template <class PerBlock>
int64_t SumOverBlocks(int width, int height, const std::vector<JpegSampling>& components, PerBlock perBlock) {
    // The largest sampling of any component sets the unit's size; it is at least 1.
    int hMax = 1, vMax = 1;
    for (const JpegSampling& c : components) {
        hMax = std::max(hMax, c.H);
        vMax = std::max(vMax, c.V);
    }
    int64_t sum = 0;
    for (const JpegSampling& c : components) {
        const progressive_jpeg::BlockGrid grid = GridOf(width, height, c, hMax, vMax);
        // Padded blocks, as ReadFrame allocates them.
        sum += int64_t(grid.Across) * grid.Down * perBlock(c, hMax, vMax);
    }
    return sum;
}

} // namespace

int64_t JpegBlocks(int width, int height, const std::vector<JpegSampling>& components) {
    // In the 100x60 example this is 112 brightness blocks and 2 × 28 colour blocks, 168 in all.
    return SumOverBlocks(width, height, components, [](JpegSampling, int, int) { return 1; });
}

int64_t ProgressiveJpegKeptBytes(int width, int height, const std::vector<JpegSampling>& components, int eighths) {
    // This matches what ReadFrame allocates for Nonzero and Kept, so the limit is checked before
    // either is allocated.
    return SumOverBlocks(width, height, components, [eighths](JpegSampling c, int hMax, int vMax) {
        return KeptBytesPerBlock(KeptOf(c, hMax, vMax, eighths));
    });
}

// Everything Decode gathers from segment to segment, which Render reads afterwards.
struct ProgressiveJpeg::State {
    using Component = progressive_jpeg::Component;
    using Pass = progressive_jpeg::Pass;

    explicit State(Read read) : In(std::move(read)) {}

    // One reader serves both segments and data, so the marker that ends a pass's data is the next
    // one Decode sees.
    JpegReader In;
    // Set by Decode before any frame, since ReadFrame sizes the stores by it.
    int Eighths = 1;

    // A later DHT replaces a table for the passes that follow it.
    std::array<JpegHuffman, JpegTables> Dc, Ac;
    // Stored row by row, as ReadQuant puts them.
    std::array<std::array<uint16_t, Coefficients>, JpegTables> Quant{};
    std::array<bool, JpegTables> QuantDefined{};
    // Units between restart markers (blocks, in a pass over one component); 0 for none.
    int RestartInterval = 0;
    bool AdobeSeen = false;
    // 1 until an Adobe segment says otherwise. Only 0 matters, to IsRgb.
    int AdobeTransform = 1;

    bool Framed = false;
    int Width = 0, Height = 0;
    int HMax = 1, VMax = 1;
    // Units of a pass over several components.
    int UnitsAcross = 0, UnitsDown = 0;
    std::vector<Component> Components;

    // The pass being read.
    std::vector<Component*> InScan;
    Pass Kind = Pass::DcFirst;
    // The pass's band of zigzag positions, Ss to Se, and its shift Al.
    int Ss = 0, Se = 0, Al = 0;
    // Blocks after the current one with nothing more in the band, carried from block to block
    // within a restart interval.
    int EobRun = 0;

    // Each table is a byte giving its width (0: 8-bit, 1: 16-bit) and id, then 64 values in zigzag
    // order, stored here by row and column. An 8-bit table takes 65 bytes.
    bool ReadQuant(const std::vector<uint8_t>& s) {
        for (size_t at = 0; at < s.size();) {
            const int wide = s[at] >> 4, id = s[at] & 15;
            const size_t size = wide ? 2 : 1;
            if (wide > 1 || id >= JpegTables || at + 1 + Coefficients * size > s.size()) return false;
            auto& table = Quant[static_cast<size_t>(id)];
            for (size_t z = 0; z < Coefficients; ++z) {
                const size_t from = at + 1 + z * size;
                table[NaturalOrder[z]] = static_cast<uint16_t>(wide ? (s[from] << 8) | s[from + 1] : s[from]);
            }
            QuantDefined[static_cast<size_t>(id)] = true;
            at += 1 + Coefficients * size;
        }
        return true;
    }

    void ReadAdobe(const std::vector<uint8_t>& s) {
        // The transform byte follows the identifier, the version and two flag words.
        if (s.size() < 12 || !std::equal(s.begin(), s.begin() + 5, "Adobe")) return;
        AdobeSeen = true;
        AdobeTransform = s[11];
    }

    bool ReadFrame(const std::vector<uint8_t>& s, int64_t keptLimit) {
        // Only 8-bit samples are taken.
        if (s.size() < 6 || s[0] != 8) return false;
        Height = (s[1] << 8) | s[2];
        Width = (s[3] << 8) | s[4];
        const int count = s[5];
        // One component (grey) or three.
        if (Width == 0 || Height == 0 || (count != 1 && count != 3) || s.size() < 6 + 3 * size_t(count))
            return false;
        std::vector<JpegSampling> sampling;
        for (int c = 0; c < count; ++c) {
            const size_t at = 6 + 3 * size_t(c);
            Component component;
            component.Id = s[at];
            component.Sampling = {s[at + 1] >> 4, s[at + 1] & 15};
            component.QuantTable = s[at + 2];
            const JpegSampling f = component.Sampling;
            if (f.H < 1 || f.H > MaxSampling || f.V < 1 || f.V > MaxSampling || component.QuantTable >= JpegTables)
                return false;
            HMax = std::max(HMax, f.H);
            VMax = std::max(VMax, f.V);
            sampling.push_back(f);
            Components.push_back(component);
        }
        // Checked before any store is allocated, with the same sum that sizes the stores.
        if (ProgressiveJpegKeptBytes(Width, Height, sampling, Eighths) > keptLimit) return false;
        UnitsAcross = CeilDiv(Width, int64_t(BlockSide) * HMax);
        UnitsDown = CeilDiv(Height, int64_t(BlockSide) * VMax);
        for (Component& c : Components) {
            c.Grid = GridOf(Width, Height, c.Sampling, HMax, VMax);
            c.Keep = KeptOf(c.Sampling, HMax, VMax, Eighths);
            c.Slot.fill(-1);
            // Slot maps each zigzag position inside the kept corner to its row-major place. With
            // 2x2 kept, positions 0, 1, 2 and 4 get 0, 1, 2 and 3, and all others get -1.
            for (int z = 0; z < Coefficients; ++z) {
                const int row = NaturalOrder[size_t(z)] / BlockSide, column = NaturalOrder[size_t(z)] % BlockSide;
                if (row < c.Keep.Down && column < c.Keep.Across) c.Slot[size_t(z)] = row * c.Keep.Across + column;
            }
            const size_t blocks = size_t(c.Grid.Across) * size_t(c.Grid.Down);
            // Zeroed, so a block no pass reaches transforms to a flat 128 in that component.
            c.Nonzero.assign(blocks, 0);
            c.Kept.assign(blocks * size_t(c.Keep.Across * c.Keep.Down), 0);
        }
        Framed = true;
        return true;
    }

    // The first component with that id. Null when there is none, which fails the pass.
    Component* ComponentWithId(int id) {
        for (Component& c : Components)
            if (c.Id == id) return &c;
        return nullptr;
    }

    bool ReadScan(const std::vector<uint8_t>& s) {
        // The layout is a count, an id and a table byte for each component, then Ss, Se and Ah/Al.
        // The size check covers all of it.
        const size_t count = s.empty() ? 0 : s[0];
        if (count < 1 || count > Components.size() || s.size() < 4 + 2 * count) return false;
        InScan.clear();
        for (size_t i = 0; i < count; ++i) {
            Component* c = ComponentWithId(s[1 + 2 * i]);
            if (!c) return false;
            c->DcTable = s[2 + 2 * i] >> 4;
            c->AcTable = s[2 + 2 * i] & 15;
            if (c->DcTable >= JpegTables || c->AcTable >= JpegTables) return false;
            InScan.push_back(c);
        }
        Ss = s[1 + 2 * count];
        Se = s[2 + 2 * count];
        const int ah = s[3 + 2 * count] >> 4;
        Al = s[3 + 2 * count] & 15;
        if (Al > LargestShift || ah > LargestShift) return false;
        if (Ss == 0) {
            if (Se != 0) return false;
            Kind = ah == 0 ? Pass::DcFirst : Pass::DcRefine;
        } else {
            // A pass over higher frequencies covers a single component and a band within 1..63.
            if (Se < Ss || Se >= Coefficients || count != 1) return false;
            Kind = ah == 0 ? Pass::AcFirst : Pass::AcRefine;
        }
        for (Component* c : InScan) {
            // A DC refinement reads raw bits and needs no table.
            if (Kind == Pass::DcFirst && !Dc[size_t(c->DcTable)].Defined()) return false;
            if (Ss > 0 && !Ac[size_t(c->AcTable)].Defined()) return false;
            if (!c->Latched) {
                if (!QuantDefined[size_t(c->QuantTable)]) return false;
                // Latched at the component's first pass, so later DQT segments with this id no
                // longer change it.
                c->Quant = Quant[size_t(c->QuantTable)];
                c->Latched = true;
            }
        }
        return true;
    }

    static int16_t* KeptOfBlock(Component& c, size_t block) {
        // Each block's kept coefficients lie together, Keep.Across · Keep.Down of them.
        return &c.Kept[block * size_t(c.Keep.Across * c.Keep.Down)];
    }

    void SetCoefficient(Component& c, size_t block, int z, int value) {
        const auto stored = static_cast<int16_t>(value);
        // The mask bit is set even where the value is not kept. A zero value leaves the bit alone.
        if (stored != 0) c.Nonzero[block] |= uint64_t(1) << z;
        if (const int slot = c.Slot[size_t(z)]; slot >= 0) KeptOfBlock(c, block)[slot] = stored;
    }

    bool IsNonzero(const Component& c, size_t block, int z) const { return (c.Nonzero[block] >> z) & 1; }

    // A correction bit for a coefficient already nonzero: its next lower bit.
    void Correct(Component& c, size_t block, int z, int p1) {
        // The bit is read even for a coefficient that is not kept, so the stream stays in step.
        if (!In.GetBits(1)) return;
        const int slot = c.Slot[size_t(z)];
        if (slot < 0) return;
        int16_t& coefficient = KeptOfBlock(c, block)[slot];
        // Adds p1 away from zero unless that bit is already set: with Al 1, -4 becomes -6.
        if ((coefficient & p1) == 0) coefficient = static_cast<int16_t>(coefficient >= 0 ? coefficient + p1 : coefficient - p1);
    }

    bool DecodeDcFirst(Component& c, size_t block) {
        const int size = In.Decode(Dc[size_t(c.DcTable)]);
        // A code the table lacks gives -1. Sizes above 15 are refused.
        if (size < 0 || size > 15) return false;
        const int difference = size ? JpegExtend(In.GetBits(size), size) : 0;
        if (In.PastData()) return false;
        // An unsigned sum, so a prediction out of range wraps rather than overflowing. A
        // prediction of 50 plus bits 010 of size 3 (-5) gives 45, stored as 90 with Al 1.
        c.DcPrediction = static_cast<int>(uint32_t(c.DcPrediction) + uint32_t(difference));
        // DC always sits in slot 0, since every component keeps at least one frequency.
        KeptOfBlock(c, block)[0] = static_cast<int16_t>(uint32_t(c.DcPrediction) << Al);
        return true;
    }

    void DecodeDcRefine(Component& c, size_t block) {
        if (In.GetBits(1)) {
            int16_t& dc = KeptOfBlock(c, block)[0];
            dc = static_cast<int16_t>(uint16_t(dc) | uint16_t(1u << Al));
        }
    }

    bool DecodeAcFirst(Component& c, size_t block) {
        // A block inside a run of empty blocks from an earlier end-of-band code takes no bits.
        if (EobRun > 0) {
            --EobRun;
            return true;
        }
        const JpegHuffman& table = Ac[size_t(c.AcTable)];
        for (int z = Ss; z <= Se; ++z) {
            const int symbol = In.Decode(table);
            if (symbol < 0) return false;
            // The high nibble is the count of zeros to skip; the low nibble is the count of bits
            // of the value.
            const int run = symbol >> 4, size = symbol & 15;
            if (size) {
                z += run;
                if (z > Se) return false;
                const int value = JpegExtend(In.GetBits(size), size);
                if (In.PastData()) return false;
                SetCoefficient(c, block, z, static_cast<int>(uint32_t(value) << Al));
            } else if (run == 15) {
                // Sixteen zeros: 15 here and one by the loop.
                z += 15;
            } else {
                // An end-of-band run covers 2^run plus run bits of blocks, this one included.
                // Symbol 0x20 with bits 01 leaves 4 more blocks after this one.
                EobRun = (1 << run) - 1 + In.GetBits(run);
                break;
            }
        }
        return true;
    }

    bool DecodeAcRefine(Component& c, size_t block) {
        // New coefficients come as ±p1, and old ones may gain the bit p1.
        const int p1 = 1 << Al;
        int z = Ss;
        if (EobRun == 0) {
            const JpegHuffman& table = Ac[size_t(c.AcTable)];
            for (; z <= Se; ++z) {
                const int symbol = In.Decode(table);
                if (symbol < 0) return false;
                int run = symbol >> 4;
                int value = 0;
                if (symbol & 15) {
                    // One bit gives the new coefficient's sign.
                    value = In.GetBits(1) ? p1 : -p1;
                    if (In.PastData()) return false;
                } else if (run != 15) {
                    // Unlike in the first pass, this block counts in EobRun: the code below
                    // corrects its remaining coefficients and takes the block off the run.
                    EobRun = (1 << run) + In.GetBits(run);
                    break;
                }
                // Past the coefficients already nonzero, each with its correction bit, and `run`
                // zero ones, to where the new one goes.
                for (; z <= Se; ++z) {
                    if (IsNonzero(c, block, z))
                        Correct(c, block, z, p1);
                    else if (--run < 0)
                        break;
                }
                // A symbol of run 15 and size 0 arrives here with value 0: it passes 16 zero
                // coefficients and sets nothing.
                if (value && z <= Se) SetCoefficient(c, block, z, value);
            }
        }
        // Within an empty run of blocks, the coefficients already nonzero still take their
        // correction bits.
        if (EobRun > 0) {
            for (; z <= Se; ++z)
                if (IsNonzero(c, block, z)) Correct(c, block, z, p1);
            --EobRun;
        }
        return true;
    }

    bool DecodeBlock(Component& c, int across, int down) {
        // Blocks run row by row over the padded grid, in passes over one component or over
        // several.
        const size_t block = size_t(down) * size_t(c.Grid.Across) + size_t(across);
        switch (Kind) {
        case Pass::DcFirst: return DecodeDcFirst(c, block);
        case Pass::DcRefine: DecodeDcRefine(c, block); return true;
        case Pass::AcFirst: return DecodeAcFirst(c, block);
        case Pass::AcRefine: return DecodeAcRefine(c, block);
        }
        return false;
    }

    // The predictions and the run of empty blocks start from nothing with the pass and after each
    // restart marker.
    void StartInterval() {
        for (Component* c : InScan) c->DcPrediction = 0;
        EobRun = 0;
    }

    // One pass; a code that is no code of its table ends it where it stands, and so does the end of
    // its data: a pass costs what its bytes hold, whatever size the frame claims.
    void DecodeScan() {
        In.StartData();
        StartInterval();
        // A pass over one component codes its blocks one by one without padding. A pass over
        // several codes whole units.
        const bool alone = InScan.size() == 1;
        const int units = alone ? InScan[0]->Grid.CodedAcross * InScan[0]->Grid.CodedDown : UnitsAcross * UnitsDown;
        for (int unit = 0; unit < units;) {
            // Restart intervals count the pass's units, and no restart comes before unit 0.
            if (RestartInterval > 0 && unit > 0 && unit % RestartInterval == 0) {
                In.Restart();
                StartInterval();
            }
            // The end of the current interval, so a run that is passed over never crosses a
            // restart. With an interval of 100, unit 250 ends at 300.
            const int intervalEnd =
                RestartInterval > 0
                    ? int(std::min<int64_t>(units, (int64_t(unit) / RestartInterval + 1) * RestartInterval))
                    : units;
            if (const int passed = PassEmptyBlocks(unit, intervalEnd)) {
                unit += passed;
                continue;
            }
            // A broken code or bits past the data end the pass. Blocks not reached keep what
            // earlier passes gave them.
            if (!DecodeUnit(unit, alone) || In.PastData()) break;
            ++unit;
        }
        In.EndData();
    }

    // A run of empty blocks codes a few bits for thousands of blocks. Of those from `unit` on, up to
    // `end`, it passes over those that take no bits: every one in a first pass over the higher
    // frequencies, those with no coefficient of the band yet in a refinement. How many it passed.
    int PassEmptyBlocks(int unit, int end) {
        // Only passes over higher frequencies have runs of empty blocks.
        if (EobRun == 0 || (Kind != Pass::AcFirst && Kind != Pass::AcRefine)) return 0;
        const int most = std::min(EobRun, end - unit);
        // Passes over higher frequencies cover one component, so InScan[0] is that component.
        const int passed = Kind == Pass::AcRefine ? BlocksOutsideBand(*InScan[0], unit, most) : most;
        EobRun -= passed;
        return passed;
    }

    // Of `most` blocks of a pass over the component alone, from `unit` on, how many come before the
    // first with a coefficient of the band; a row of blocks at a time.
    int BlocksOutsideBand(const Component& c, int unit, int most) const {
        // A mask of positions Ss..Se. Se 63 needs all ones, because 1 << 64 would be undefined. Ss
        // 1 with Se 5 gives 0b111110.
        const uint64_t upTo = Se == Coefficients - 1 ? ~uint64_t(0) : (uint64_t(1) << (Se + 1)) - 1;
        const uint64_t band = upTo & ~((uint64_t(1) << Ss) - 1);
        const int across = c.Grid.CodedAcross;
        int passed = 0;
        while (passed < most) {
            const int at = unit + passed;
            const int column = at % across;
            // Unit numbers run over CodedAcross but storage over the padded Across, so the blocks
            // are checked a row at a time.
            const int inRow = std::min(most - passed, across - column);
            const uint64_t* nonzero =
                &c.Nonzero[size_t(at / across) * size_t(c.Grid.Across) + size_t(column)];
            int quiet = 0;
            while (quiet < inRow && (nonzero[quiet] & band) == 0) ++quiet;
            passed += quiet;
            if (quiet < inRow) break;
        }
        return passed;
    }

    bool DecodeUnit(int unit, bool alone) {
        // Alone, a unit is a single block numbered over CodedAcross.
        if (alone) {
            Component& c = *InScan[0];
            return DecodeBlock(c, unit % c.Grid.CodedAcross, unit / c.Grid.CodedAcross);
        }
        const int across = unit % UnitsAcross, down = unit / UnitsAcross;
        // Within a unit, each component's H x V blocks follow one another row by row, in the
        // pass's order of components.
        for (Component* c : InScan)
            for (int v = 0; v < c->Sampling.V; ++v)
                for (int h = 0; h < c->Sampling.H; ++h)
                    if (!DecodeBlock(*c, across * c->Sampling.H + h, down * c->Sampling.V + v)) return false;
        return true;
    }

    // One block's kept samples into `out` (`stride` samples a row): the inverse transform of the
    // kept frequencies, sampled as many times across and down.
    static void Transform(Component& c, size_t block, uint8_t* out, size_t stride) {
        // The transform is separable. Each kept frequency row is dequantised (Quant is row by row,
        // at v · 8 + u) and transformed across, then each column is transformed down.
        const int across = c.Keep.Across, down = c.Keep.Down;
        const auto& horizontal = Cosines()[size_t(across)];
        const auto& vertical = Cosines()[size_t(down)];
        const int16_t* kept = KeptOfBlock(c, block);
        std::array<std::array<float, BlockSide>, BlockSide> rows{}; // [frequency down][sample across]
        for (int v = 0; v < down; ++v)
            for (int i = 0; i < across; ++i) {
                float sum = 0;
                for (int u = 0; u < across; ++u)
                    sum += horizontal[size_t(i)][size_t(u)] * float(kept[v * across + u]) *
                           float(c.Quant[size_t(v * BlockSide + u)]);
                rows[size_t(v)][size_t(i)] = sum;
            }
        for (int j = 0; j < down; ++j)
            for (int i = 0; i < across; ++i) {
                float sum = 0;
                for (int v = 0; v < down; ++v) sum += vertical[size_t(j)][size_t(v)] * rows[size_t(v)][size_t(i)];
                // Divided by 4 and raised by 128: a block with only DC 10 at quant 16 gives 20 +
                // 128 = 148 everywhere.
                out[size_t(j) * stride + size_t(i)] =
                    static_cast<uint8_t>(std::lround(std::clamp(sum / 4 + 128, 0.0f, 255.0f)));
            }
    }

    bool IsRgb() const {
        if (Components.size() != 3) return false;
        // An Adobe segment decides alone, and transform 0 means RGB. Without one, ids 'R', 'G',
        // 'B' decide.
        if (AdobeSeen) return AdobeTransform == 0;
        return Components[0].Id == 'R' && Components[1].Id == 'G' && Components[2].Id == 'B';
    }
};

// The state lives on the heap behind the pointer.
ProgressiveJpeg::ProgressiveJpeg(Read read) : s_(std::make_unique<State>(std::move(read))) {}

ProgressiveJpeg::~ProgressiveJpeg() = default;

bool ProgressiveJpeg::Decode(int eighths, int64_t keptLimit) {
    State& s = *s_;
    // Held to 1..8; Width, Height and every store follow it.
    s.Eighths = std::clamp(eighths, 1, BlockSide);
    // The file must start with SOI.
    if (s.In.Byte() != 0xFF || s.In.Byte() != JpegMarkerSoi) return false;
    int scans = 0;
    std::vector<uint8_t> segment;
    for (;;) {
        const int marker = s.In.NextMarker();
        if (marker < 0 || marker == JpegMarkerEoi) break;
        if (IsJpegStandAlone(marker)) continue;
        if (!s.In.ReadSegment(segment)) break;
        bool fine = true;
        if (marker == MarkerDht) fine = ReadHuffmanTables(segment, s.Dc, s.Ac);
        if (marker == MarkerDqt) fine = s.ReadQuant(segment);
        // A segment too short sets no interval.
        if (marker == MarkerDri) s.RestartInterval = segment.size() >= 2 ? (segment[0] << 8) | segment[1] : 0;
        if (marker == MarkerAdobe) s.ReadAdobe(segment);
        if (IsJpegFrame(marker)) {
            // A second frame is past the picture.
            if (s.Framed) break;
            // Only progressive Huffman frames are taken. Any other frame, sequential ones
            // included, fails the whole read.
            if (marker != MarkerSof2 || !s.ReadFrame(segment, keptLimit)) return false;
        }
        if (marker == JpegMarkerSos) {
            // More passes than any picture has.
            if (scans == JpegMostScans) return false;
            // A pass before any frame, or a broken pass segment, stops reading.
            fine = s.Framed && s.ReadScan(segment);
            if (fine) {
                s.DecodeScan();
                ++scans;
            }
        }
        if (!fine) break;
    }
    // True once a pass was decoded, even if the file is cut short or broken after it. What was
    // decoded so far stays.
    return s.Framed && scans > 0;
}

int ProgressiveJpeg::Width() const {
    // Rounded up: 100 wide at 3 eighths gives 38.
    return CeilDiv(int64_t(s_->Width) * s_->Eighths, BlockSide);
}

int ProgressiveJpeg::Height() const {
    return CeilDiv(int64_t(s_->Height) * s_->Eighths, BlockSide);
}

void ProgressiveJpeg::Render(const std::function<uint32_t*(int y)>& row) {
    State& s = *s_;
    // Nothing decoded, or the coefficients already let go.
    if (!s.Framed || s.Components.front().Kept.empty()) return;
    // Built once, on first use.
    static const progressive_jpeg::ColourTables colour;
    const int k = s.Eighths;
    const int width = Width(), height = Height();
    const bool rgb = s.IsRgb();
    const size_t count = s.Components.size();
    // Each component's samples for one row of units at a time, and the sample under each column of
    // the picture.
    std::vector<std::vector<uint8_t>> samples(count);
    std::vector<std::vector<int>> columns(count);
    for (size_t ci = 0; ci < count; ++ci) {
        const State::Component& c = s.Components[ci];
        columns[ci].resize(size_t(width));
        // Which kept sample of the component's row lies under picture column x. With 2x2
        // brightness, 1x1 colour and 2 eighths, both components give x, since colour keeps 4
        // samples for a block that covers 16 pixels.
        for (int x = 0; x < width; ++x)
            columns[ci][size_t(x)] = int(int64_t(x) * c.Sampling.H * c.Keep.Across / (int64_t(k) * s.HMax));
    }
    std::array<const uint8_t*, 3> line{};
    for (int unitRow = 0; unitRow < s.UnitsDown; ++unitRow) {
        for (size_t ci = 0; ci < count; ++ci) {
            State::Component& c = s.Components[ci];
            // Samples for one row of units, every block of the padded grid side by side.
            const size_t stride = size_t(c.Grid.Across) * size_t(c.Keep.Across);
            samples[ci].resize(stride * size_t(c.Sampling.V * c.Keep.Down));
            for (int v = 0; v < c.Sampling.V; ++v)
                for (int across = 0; across < c.Grid.Across; ++across) {
                    const size_t block = size_t(unitRow * c.Sampling.V + v) * size_t(c.Grid.Across) + size_t(across);
                    State::Transform(c, block,
                                     &samples[ci][size_t(v * c.Keep.Down) * stride + size_t(across * c.Keep.Across)],
                                     stride);
                }
        }
        // Each row of units covers VMax · k picture rows, 4 with 2x2 sampling at 2 eighths. The
        // last row of units is cut at the height.
        const int top = unitRow * s.VMax * k;
        for (int y = top; y < std::min(height, top + s.VMax * k); ++y) {
            for (size_t ci = 0; ci < count; ++ci) {
                const State::Component& c = s.Components[ci];
                // The row of this unit row's samples that the picture row falls on.
                const int64_t sampleRow = int64_t(y) * c.Sampling.V * c.Keep.Down / (int64_t(k) * s.VMax) -
                                          int64_t(unitRow) * c.Sampling.V * c.Keep.Down;
                line[ci] = &samples[ci][size_t(sampleRow) * size_t(c.Grid.Across) * size_t(c.Keep.Across)];
            }
            uint32_t* pixels = row(y);
            for (int x = 0; x < width; ++x) {
                const auto at = [&](size_t ci) { return int(line[ci][columns[ci][size_t(x)]]); };
                if (count == 1) {
                    pixels[x] = Rgb(at(0), at(0), at(0));
                } else if (rgb) {
                    pixels[x] = Rgb(at(0), at(1), at(2));
                } else {
                    // Adding 1 << 15 rounds to the nearest value when shifting back by 16.
                    const int luma = (at(0) << 16) + (1 << 15), cb = at(1), cr = at(2);
                    pixels[x] = Rgb((luma + colour.CrToR[size_t(cr)]) >> 16,
                                    (luma + colour.CbToG[size_t(cb)] + colour.CrToG[size_t(cr)]) >> 16,
                                    (luma + colour.CbToB[size_t(cb)]) >> 16);
                }
            }
        }
    }
    // Swapping with an empty vector releases the memory itself, not only the values, once the
    // picture is drawn.
    for (State::Component& c : s.Components) {
        std::vector<uint64_t>().swap(c.Nonzero);
        std::vector<int16_t>().swap(c.Kept);
    }
}

} // namespace zarle
