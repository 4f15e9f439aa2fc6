/*
 * Repairs a damaged personality file from its own first record. Salvage reads that record and
 * blanks every text that holds control characters, and HoldsNothing decides whether anything is
 * left. RepairPersonalityFile then either moves the file aside and returns no record, or keeps a
 * copy of it and writes the re-encoded record over it.
 */
#include "opponents/PersonalityRepair.h"

#include "base/records/RecordFile.h"
#include "base/records/WholeFile.h"

#include <algorithm>

namespace zarle {

namespace {

namespace fs = std::filesystem;

void BlankGarbage(std::string& text) {
    // A field with any control character counts as unreadable and is emptied whole rather than
    // kept in part.
    if (HasControlCharacters(text)) text.clear();
}

// The record's texts that are text; a record cut short reads as far as it goes.
PersonalityRecord Salvage(const fs::path& file) {
    RecordFile pms(file, PersonalityRecord::Size, RecordFile::Access::ReadOnly);
    PersonalityRecord rec = ReadRecord<PersonalityRecord>(pms, 1);
    std::ranges::for_each(rec.Comments, BlankGarbage);
    for (auto& set : rec.Sounds) std::ranges::for_each(set, BlankGarbage);
    BlankGarbage(rec.Picture);
    return rec;
}

bool HoldsNothing(const PersonalityRecord& rec) {
    const auto blank = [](const std::string& text) { return text.empty(); };
    return std::ranges::all_of(rec.Comments, blank) && rec.Picture.empty() &&
           std::ranges::all_of(rec.Sounds, [&](const auto& set) { return std::ranges::all_of(set, blank); });
}

} // namespace

PersonalityRepair RepairPersonalityFile(const fs::path& file, Damage found) {
    PersonalityRepair repair;
    const PersonalityRecord rec = Salvage(file);
    if (HoldsNothing(rec)) {
        repair.Copy = MoveDamagedAside(file);
        return repair;
    }
    repair.Copy = KeepDamagedCopy(file);
    repair.Record = rec;
    const auto bytes = rec.Encode();
    // Done stays empty when the copy was left as it is or the rewrite failed, yet the caller still
    // gets the salvaged record to play with.
    if (repair.Copy.LeftAsItIs() || !ReplaceFile(file, bytes).empty()) return repair;
    repair.Done = found == Damage::TooLong
                      ? "It was cut after its record."
                      : "It was written again with what could be read; the lines and sounds that could not "
                        "be read are left out.";
    return repair;
}

} // namespace zarle
