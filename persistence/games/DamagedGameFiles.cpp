#include "persistence/games/DamagedGameFiles.h"

#include "base/records/DamagedFile.h"
#include "persistence/games/HighScores.h"
#include "base/records/RecordFile.h"
#include "persistence/games/SavedGameCheck.h"
#include "base/records/SavedGameRecord.h"
#include "persistence/games/SavedGames.h"
#include "base/records/ScoreRecord.h"

#include <algorithm>
#include <system_error>

namespace zarle {

namespace {

namespace fs = std::filesystem;

// A data file as it lies on the disk: open for its repair when the folder allows it.
struct DataFile {
    uintmax_t Size = 0;
    int64_t Whole = 0;    // whole records
    bool Partial = false; // a record cut short after them
    RecordFile File;

    DataFile(const fs::path& path, size_t recordLength, uintmax_t size)
        : Size(size), Whole(int64_t(size / recordLength)), Partial(size % recordLength != 0),
          File(path, recordLength, RecordFile::Access::ReadWrite) {
        if (!File.IsOpen()) File = RecordFile(path, recordLength, RecordFile::Access::ReadOnly);
    }
};

std::optional<DataFile> Open(const fs::path& path, size_t recordLength) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    DataFile file(path, recordLength, size);
    if (!file.File.IsOpen()) return std::nullopt;
    return file;
}

std::string SlotList(const std::vector<int>& slots) {
    std::vector<std::string> numbers;
    for (const int slot : slots) numbers.push_back(std::to_string(slot));
    return (slots.size() == 1 ? "slot " : "slots ") + Enumeration(numbers);
}

// A file longer than the records the game uses is cut after them; what the note says of it.
std::string CutToRecords(RecordFile& file, int64_t records, std::string_view noun, std::string_view nouns) {
    if (!file.Truncate(records)) return "";
    return "It was cut after its " + Counted(records, noun, nouns) + ".";
}

// Slots holding no game that can be played are emptied; a last slot cut short keeps the game it
// still holds; a file longer than its slots is cut after them. The note tells only what was lost.
// Here and below, a file of which no copy could be kept is left as it is and read as it is.
void HealSaveFile(ProfileState& profile, const fs::path& path) {
    auto data = Open(path, SavedGameRecord::Size);
    if (!data) return;
    RecordFile& file = data->File;
    const Damage bySize = DamageBySize(data->Size, SavedGameRecord::Size, 1, SaveFileRecords);
    std::vector<int> unreadable;
    for (int slot = 1; slot <= LatestAutoSlot && slot <= data->Whole; ++slot) {
        const auto rec = ReadRecord<SavedGameRecord>(file, slot);
        if (!HoldsNoGame(rec) && !SavedGameProblem(rec).empty()) unreadable.push_back(slot);
    }
    const bool cut = bySize == Damage::CutShort;
    const int cutSlot = static_cast<int>(data->Whole + 1);
    std::optional<SavedGameRecord> cutRecord;
    bool cutGame = false;
    if (cut) {
        const auto rec = ReadRecord<SavedGameRecord>(file, cutSlot);
        cutGame = !HoldsNoGame(rec);
        if (!cutGame || SavedGameProblem(rec).empty())
            cutRecord = cutGame ? rec : SavedGameRecord{};
        else
            unreadable.push_back(cutSlot);
    }
    if (unreadable.empty() && bySize == Damage::None) return;

    const DamagedCopy copy = KeepDamagedCopy(path);
    const Damage damage = bySize != Damage::None ? bySize : Damage::Garbage;
    const std::string games = unreadable.size() == 1 ? "The saved game of " : "The saved games of ";
    if (copy.LeftAsItIs()) {
        // Its slots that cannot be read stay as they are, listed as damaged; a last slot cut short
        // holds nothing the game reads.
        std::vector<std::string> found;
        if (!unreadable.empty()) found.push_back(games + SlotList(unreadable) + " could not be read.");
        if (cutRecord && cutGame) found.push_back("The game of its last slot cannot be restored.");
        NoteDamagedFile(profile, path, DamageNotice(path, damage, Sentences(found), copy));
        return;
    }
    bool written = true;
    if (cutRecord) written = WriteRecord(file, cutSlot, *cutRecord);
    for (const int slot : unreadable) written = WriteRecord(file, slot, SavedGameRecord{}) && written;
    std::vector<std::string> done;
    if (bySize == Damage::TooLong) done.push_back(CutToRecords(file, SaveFileRecords, "slot", "slots"));
    if (cutRecord && cutGame) done.push_back("The game of its last slot was read as far as it goes.");
    if (unreadable.size() == 1)
        done.push_back(games + SlotList(unreadable) + " could not be read" +
                       (written ? "; the slot was emptied." : "."));
    else if (!unreadable.empty())
        done.push_back(games + SlotList(unreadable) + " could not be read" +
                       (written ? "; those slots were emptied." : "."));
    else if (!cutGame)
        done.push_back("No saved game was lost.");
    NoteDamagedFile(profile, path, DamageNotice(path, damage, Sentences(done), copy));
}

// Entries that cannot be read leave the lists; both lists are written whole again, and a file longer
// than the lists is cut after them.
void HealHighScoreFile(ProfileState& profile, const fs::path& path) {
    auto data = Open(path, HighScoreRecord::Size);
    if (!data) return;
    bool garbage = false;
    for (int n = RunListFirst; n <= SideListLast && n <= data->Whole; ++n)
        garbage = garbage || !IsReadableEntry(ReadRecord<HighScoreRecord>(data->File, n));
    // A list shorter than its entries is one with fewer entries: only a record cut short is damage.
    Damage bySize = DamageBySize(data->Size, HighScoreRecord::Size, 1, HighScoreFileRecords);
    if (bySize == Damage::Empty) bySize = Damage::None;
    if (!garbage && bySize == Damage::None) return;

    const DamagedCopy copy = KeepDamagedCopy(path);
    const Damage damage = bySize != Damage::None ? bySize : Damage::Garbage;
    const bool unread = garbage || bySize == Damage::CutShort;
    if (copy.LeftAsItIs()) {
        // The lists as they are shown leave out the entries that cannot be read.
        NoteDamagedFile(profile, path,
                        DamageNotice(path, damage,
                                     unread ? "The entries that cannot be read are not listed." : "", copy));
        return;
    }
    std::vector<std::string> done;
    if (bySize == Damage::TooLong) done.push_back(CutToRecords(data->File, HighScoreFileRecords, "entry", "entries"));
    if (unread) {
        const HighScoreFile lists(path);
        std::vector<HighScoreRecord> entries = lists.Read(RunListFirst, RunListLast);
        const auto sides = lists.Read(SideListFirst, SideListLast);
        entries.insert(entries.end(), sides.begin(), sides.end());
        if (lists.Write(RunListFirst, entries).empty())
            done.push_back("The entries that could not be read were taken out of the lists.");
    }
    NoteDamagedFile(profile, path, DamageNotice(path, damage, Sentences(done), copy));
}

bool IsCardCount(int16_t value) {
    return value >= 0 && value <= MaxDeckSize;
}

// A record cut short fills the settings records up to their number again, and the computer's best
// runs with counts beyond a deck are cleared.
void HealScoresFile(ProfileState& profile, const fs::path& path) {
    auto data = Open(path, ScoreRecord::Size);
    if (!data) return;
    RecordFile& file = data->File;
    // A file with fewer records is one the settings' save has not extended yet: only a record cut
    // short is damage.
    Damage bySize = DamageBySize(data->Size, ScoreRecord::Size, 1, SettingsFileRecords);
    if (bySize == Damage::Empty) bySize = Damage::None;
    std::vector<int> wrongRuns;
    for (const int n : {ComputerBestRunRecord, ComputerBestSideRecord}) {
        const auto rec = ReadRecord<ScoreRecord>(file, n);
        if (!IsCardCount(rec.Value0) || !IsCardCount(rec.Value1) || !IsCardCount(rec.Value2) ||
            !IsCardCount(rec.Value3))
            wrongRuns.push_back(n);
    }
    if (bySize == Damage::None && wrongRuns.empty()) return;

    const DamagedCopy copy = KeepDamagedCopy(path);
    const Damage damage = bySize != Damage::None ? bySize : Damage::OutOfRange;
    if (copy.LeftAsItIs()) {
        // The settings past its end read as their defaults; the records after its own are not read.
        NoteDamagedFile(
            profile, path,
            DamageNotice(path, damage,
                         bySize == Damage::CutShort ? "The settings it lost start from their defaults." : "",
                         copy));
        return;
    }
    std::vector<std::string> done;
    if (bySize == Damage::TooLong) {
        done.push_back(CutToRecords(file, SettingsFileRecords, "record", "records"));
    } else if (bySize != Damage::None) {
        const int64_t last = std::max<int64_t>(SettingsFileRecords, data->Whole + (data->Partial ? 1 : 0));
        bool written = true;
        for (int64_t n = data->Whole + 1; n <= last; ++n) written = file.Write(n, file.Read(n)) && written;
        done.push_back(std::string("The settings it lost start from their defaults") +
                       (written ? "; the file was written whole again." : "."));
    }
    bool cleared = !wrongRuns.empty();
    for (const int n : wrongRuns) {
        ScoreRecord rec = ReadRecord<ScoreRecord>(file, n);
        rec.Value0 = rec.Value1 = rec.Value2 = rec.Value3 = 0;
        cleared = WriteRecord(file, n, rec) && cleared;
    }
    if (cleared) done.push_back("The computer's best runs, which were out of range, were cleared.");
    NoteDamagedFile(profile, path, DamageNotice(path, damage, Sentences(done), copy));
}

} // namespace

void HealGameFiles(Profiles& profiles) {
    ProfileState& profile = profiles.Profile();
    HealScoresFile(profile, profiles.ScoresFile());
    HealHighScoreFile(profile, profiles.DataPath("Data/highscore.ran"));
    HealSaveFile(profile, profiles.DataPath("Data/backup.sav"));
}

} // namespace zarle
