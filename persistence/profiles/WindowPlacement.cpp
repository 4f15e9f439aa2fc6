/*
 * Saves the display size and the board window's placement when the program exits, and reads them
 * back at start-up; it does the same for the counter's place and the hidden-cards window's place.
 * Each writer first reads its record, so the fields it does not set keep their values. It then
 * cuts every number to its 16-bit field and keeps the whole numbers in the record's name through
 * WideFields, and each reader rebuilds the whole numbers from the fields and the name.
 * ReadWindowSettings opens record 15 only when record 14 carries the saved mark.
 * WriteWindowSettings writes 14 first and stops if that write fails.
 */
#include "persistence/profiles/WindowPlacement.h"

#include "base/records/ScoreRecord.h"
#include "persistence/profiles/WideFields.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace zarle {

namespace {

constexpr int HoldWindowRecord = 8; // unused by the settings before
constexpr int CounterRecord = 9;    // unused by the settings before
constexpr int DisplaySizeRecord = 14;
constexpr int PlacementRecord = 15;
constexpr int16_t StoredOffset = 20; // added to the display size, and the "placement saved" mark
constexpr int16_t MaximisedHeight = 2;
constexpr int16_t MinimisedHeight = 0;
constexpr int MaxDisplaySize = 3;
constexpr int SmallestWindow = 1500; // twips; smaller windows are taken as damaged

// The name of a record of the settings file that keeps `numbers` in its fields.
std::string NameKeeping(std::span<const int> numbers) {
    return WholeNumbersName(numbers, ScoreRecord::NameWidth);
}

} // namespace

bool WriteWindowSettings(RecordFile& scores, int displaySize, const WindowPlacement& placement) {
    ScoreRecord rec = ReadRecord<ScoreRecord>(scores, DisplaySizeRecord);
    // A display size of 2 is stored as 22. ReadWindowSettings subtracts 20 and turns anything
    // outside 0..3 into 0.
    rec.Value2 = static_cast<int16_t>(displaySize + StoredOffset);
    // This is the mark ReadWindowSettings checks before it reads record 15.
    rec.Value3 = StoredOffset;
    // The file keeps the reason of a first failure.
    if (!WriteRecord(scores, DisplaySizeRecord, rec)) return false;

    // Record 15 is rebuilt from nothing, so a maximised or minimised window leaves an empty name
    // and only Value0 set.
    rec.Name.clear();
    rec.Value0 = rec.Value1 = rec.Value2 = rec.Value3 = 0;
    switch (placement.State) {
    // Value0 also carries the state. The reader takes 0 as minimised, 2 as maximised, and any
    // other value as a normal window's height.
    case PlacementState::Maximised: rec.Value0 = MaximisedHeight; break;
    case PlacementState::Minimised: rec.Value0 = MinimisedHeight; break;
    case PlacementState::Normal: {
        // The name keeps the numbers in the fields' order: height, width, left, top. It stays
        // empty when none of them had to be cut.
        rec.Name = NameKeeping(std::array{placement.Height, placement.Width, placement.Left, placement.Top});
        rec.Value0 = CutToField(placement.Height);
        rec.Value1 = CutToField(placement.Width);
        rec.Value2 = CutToField(placement.Left);
        rec.Value3 = CutToField(placement.Top);
        break;
    }
    }
    return WriteRecord(scores, PlacementRecord, rec);
}

WindowPlacement FitOnScreen(WindowPlacement p, ScreenTwips screen, int leastHeight) {
    // A screen reported below 1500 twips counts as 1500, so each clamp's lower bound never exceeds
    // its upper bound.
    const int width = std::max(screen.Width, SmallestWindow);
    const int height = std::max(screen.Height, SmallestWindow);
    p.Width = std::clamp(p.Width, SmallestWindow, width);
    // The least height is raised to SmallestWindow but never above the screen. With leastHeight
    // 3000 on a screen 2400 high, the window gets 2400.
    p.Height = std::clamp(p.Height, std::min(std::max(leastHeight, SmallestWindow), height), height);
    // Sizes are fitted before positions, so the upper bound is never negative. For example, a
    // window 5000 wide at left 9000 on a screen 12000 wide moves to left 7000.
    p.Left = std::clamp(p.Left, 0, width - p.Width);
    p.Top = std::clamp(p.Top, 0, height - p.Height);
    return p;
}

StoredWindow ReadWindowSettings(RecordFile& scores, ScreenTwips screen, int leastHeight) {
    StoredWindow w;
    const auto sizes = ReadRecord<ScoreRecord>(scores, DisplaySizeRecord);
    // A stored 22 gives 2. A Value2 of 0 gives -20, which is outside 0..3, so the display size
    // falls back to 0.
    const int stored = sizes.Value2 - StoredOffset;
    w.DisplaySize = static_cast<int16_t>(stored >= 0 && stored <= MaxDisplaySize ? stored : 0);
    w.PlacementSaved = sizes.Value3;
    // Without the mark, the result has WindowMode 0 and no placement.
    if (w.PlacementSaved != StoredOffset) return w;

    const auto rec = ReadRecord<ScoreRecord>(scores, PlacementRecord);
    if (rec.Value0 == MinimisedHeight) {
        w.WindowMode = 3;
    } else if (rec.Value0 == MaximisedHeight) {
        w.WindowMode = 2;
    } else {
        w.HasPlacement = true;
        const auto [height, width, left, top] =
            WholeNumbers(std::array{rec.Value0, rec.Value1, rec.Value2, rec.Value3}, rec.Name);
        const WindowPlacement saved{PlacementState::Normal, left, top, width, height};
        // Only display sizes 0 and 1 pass the least height. The others pass 0, which FitOnScreen
        // raises to SmallestWindow.
        w.Placement = FitOnScreen(saved, screen, w.DisplaySize < 2 ? leastHeight : 0);
    }
    return w;
}

// As record 15 keeps the board's: left and top in Value2 and Value3, with the "placement saved"
// mark in Value0.
bool WriteCounterPlace(RecordFile& scores, const WindowPlace& place) {
    // The record is read first, so Value1 and any other field not set here keeps its value.
    ScoreRecord rec = ReadRecord<ScoreRecord>(scores, CounterRecord);
    rec.Name = NameKeeping(std::array{place.Left, place.Top});
    rec.Value0 = StoredOffset;
    rec.Value2 = CutToField(place.Left);
    rec.Value3 = CutToField(place.Top);
    return WriteRecord(scores, CounterRecord, rec);
}

std::optional<WindowPlace> ReadCounterPlace(RecordFile& scores) {
    const auto rec = ReadRecord<ScoreRecord>(scores, CounterRecord);
    // A Value0 of 20 marks a place as written; without it, nothing is returned.
    if (rec.Value0 != StoredOffset) return std::nullopt;
    const auto [left, top] = WholeNumbers(std::array{rec.Value2, rec.Value3}, rec.Name);
    return WindowPlace{left, top};
}

// The player's record number in Value0, the whole numbers of the place in the name.
bool WriteHoldWindowPlace(RecordFile& scores, int playerRecNo, const WindowPlace& place) {
    ScoreRecord rec = ReadRecord<ScoreRecord>(scores, HoldWindowRecord);
    const std::string whole = NameKeeping(std::array{place.Left, place.Top});
    // When the place fits in 16 bits and record 8 holds another player's place, that place is left
    // as it is. For the same player, an empty name is written, so an earlier whole place no longer
    // counts.
    if (whole.empty() && rec.Value0 != playerRecNo) return true;
    rec.Name = whole;
    rec.Value0 = CutToField(playerRecNo);
    return WriteRecord(scores, HoldWindowRecord, rec);
}

WindowPlace ReadHoldWindowPlace(RecordFile& scores, int playerRecNo, const WindowPlace& kept) {
    const auto rec = ReadRecord<ScoreRecord>(scores, HoldWindowRecord);
    // Another player's record yields an empty name, so the place comes from `kept` alone.
    const std::string whole = rec.Value0 == playerRecNo ? rec.Name : std::string();
    // `kept` is cut to the 16-bit range so that WholeNumbers receives it as the player file's
    // fields hold it.
    const auto [left, top] = WholeNumbers(std::array{CutToField(kept.Left), CutToField(kept.Top)}, whole);
    return WindowPlace{left, top};
}

} // namespace zarle
