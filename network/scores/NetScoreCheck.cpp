/*
 * Checks a network score file of fixed-size records and puts it right. Record 1 is the owner,
 * holding the totals and LastRec, the first record of the last row in use. Rows follow from record
 * 2: one record per row for two players, `players` records per row otherwise. Rows with an
 * unreadable record are dropped whole, the owner's totals are clamped and LastRec is recomputed.
 * When any of that changed something, a damaged copy is kept, and the file is rewritten or, if the
 * copy says so, left as it is with a notice.
 */
#include "network/scores/NetScoreCheck.h"

#include "base/records/DamagedFile.h"
#include "base/records/RecordFile.h"

#include <algorithm>

namespace zarle {

namespace {

namespace fs = std::filesystem;

// A record is readable when its name has no control characters, its counts are not negative and
// its wins do not exceed its games.
bool Readable(const NetScoreRecord& r) {
    return !HasControlCharacters(r.Name) && r.Games >= 0 && r.Wins >= 0 && r.Wins <= r.Games;
}

// The owner's totals put in range as the player file's counts are; true when they were not.
bool RepairTotals(NetScoreRecord& owner) {
    const NetScoreRecord found = owner;
    // Examples: Games -3 with Wins 5 become 0 and 0; Games 4 with Wins 6 become 4 and 4.
    owner.Games = std::max<int16_t>(owner.Games, 0);
    owner.Wins = std::clamp<int16_t>(owner.Wins, 0, owner.Games);
    return !(owner == found);
}

std::string TakenOut(size_t records) {
    return Counted(int64_t(records), "record", "records") + " that could not be read " +
           (records == 1 ? "was" : "were") + " taken out.";
}

std::string NotListed(size_t records) {
    return Counted(int64_t(records), "record", "records") + " that cannot be read " +
           (records == 1 ? "is" : "are") + " not listed.";
}

// The records given, from record 1 on, as all the file holds; "" or the error.
std::string Rewrite(RecordFile& file, const std::vector<NetScoreRecord>& records) {
    // Writes all records from record 1, then truncates the file to their count, so nothing remains
    // of dropped rows past the new end.
    std::vector<uint8_t> bytes;
    for (const NetScoreRecord& r : records) {
        const auto encoded = r.Encode();
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    if (!file.WriteRange(1, bytes) || !file.Truncate(int64_t(records.size()))) return file.Error();
    return "";
}

} // namespace

CheckedNetScores HealNetScoreFile(const fs::path& path, int players) {
    CheckedNetScores checked;
    RecordFile file(path, NetScoreRecord::Size, RecordFile::Access::ReadWrite);
    // A file that cannot be opened for writing is still read; one that cannot be opened at all
    // gives an empty result.
    if (!file.IsOpen()) file = RecordFile(path, NetScoreRecord::Size, RecordFile::Access::ReadOnly);
    if (!file.IsOpen()) return checked;
    const int64_t inFile = file.Count();
    NetScoreRecord owner = ReadRecord<NetScoreRecord>(file, 1);
    const int lineUp = players > 2 ? players : 1;
    // The first record of the last row or line-up in use, as record 1 names it and as far as the
    // file holds whole rows.
    const int64_t named = owner.LastRec;
    int64_t last = std::max<int64_t>(named, 1);
    // `last` is moved down onto a row start (2 plus a multiple of lineUp), then back one row at a
    // time until its whole row is in the file. Example: lineUp 3, LastRec 10 and 9 records: 10
    // moves to 8, whose row 8..10 runs past the end, so last becomes 5.
    if (lineUp > 1 && (last - 2) % lineUp != 0) last -= (last - 2 + lineUp) % lineUp;
    while (last >= 2 && last + lineUp - 1 > inFile) last -= lineUp;
    // A value below 2 means that no row is in use.
    if (last < 2) last = 1;

    const bool ownerUnnamed = HasControlCharacters(owner.Name);
    bool garbage = ownerUnnamed;
    size_t dropped = 0;
    std::vector<NetScoreRecord> kept;
    for (int64_t first = 2; first <= last; first += lineUp) {
        std::vector<NetScoreRecord> row;
        for (int k = 0; k < lineUp; ++k) row.push_back(ReadRecord<NetScoreRecord>(file, first + k));
        // A row is kept or dropped whole, so line-ups stay aligned once the rows are packed
        // together.
        if (std::ranges::all_of(row, Readable)) {
            kept.insert(kept.end(), row.begin(), row.end());
            continue;
        }
        dropped += row.size();
        // Only bad names count as garbage; rows dropped only for out-of-range counts are reported
        // as out of range.
        garbage = garbage ||
                  std::ranges::any_of(row, [](const NetScoreRecord& r) { return HasControlCharacters(r.Name); });
    }
    const bool totals = RepairTotals(owner);
    if (ownerUnnamed) owner.Name.clear();
    // LastRec becomes the first record of the last kept row after packing: 2 rows of 3 give 6 + 2
    // - 3 = 5, 4 rows of 1 give 5, and no rows give 1.
    owner.LastRec = static_cast<int16_t>(kept.empty() ? 1 : int64_t(kept.size()) + 2 - lineUp);
    checked.Records = {owner};
    checked.Records.insert(checked.Records.end(), kept.begin(), kept.end());
    // Nothing is written when nothing was dropped or clamped and LastRec came out as named, or
    // when it named no row and none was kept.
    if (!garbage && dropped == 0 && !totals && (named == owner.LastRec || (named < 2 && kept.empty())))
        return checked;

    const DamagedCopy copy = KeepDamagedCopy(path);
    const Damage damage = garbage ? Damage::Garbage : Damage::OutOfRange;
    if (copy.LeftAsItIs()) {
        // The records as read here are shown; the file waits for a repair that can keep it.
        checked.LeftDamaged = true;
        checked.Notice = DamageNotice(path, damage, dropped > 0 ? NotListed(dropped) : "", copy);
        return checked;
    }
    std::vector<std::string> done;
    if (dropped > 0) done.push_back(TakenOut(dropped));
    if (totals) done.push_back("The owner's totals, which were out of range, were put right.");
    if (dropped == 0 && !totals) done.push_back("The number of its records in use was put right.");
    const std::string error = Rewrite(file, checked.Records);
    // A failed write replaces the list of changes with the error.
    if (!error.empty()) done = {"It could not be written again: " + error + "."};
    checked.Notice = DamageNotice(path, damage, Sentences(done), copy);
    return checked;
}

} // namespace zarle
