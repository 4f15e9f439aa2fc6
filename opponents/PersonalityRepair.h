#pragma once
// A damaged personality file, kept beside itself and made sound again, so that it is reported once:
// the record as far as it can be read (a file longer than its record is cut after it, a record cut
// short keeps what it holds, fields that are not text are left blank) is written in its place. A
// file with nothing left to read is moved aside: the personality is then one that is not there. A
// file that can be neither copied nor moved aside is left as it is, and read the same way.

#include "base/records/DamagedFile.h"
#include "base/records/PersonalityRecord.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zarle {

struct PersonalityRepair {
    std::optional<PersonalityRecord> Record; // what the seat plays with; none when moved aside
    std::string Done;                        // what was done, for the note
    DamagedCopy Copy;
};

PersonalityRepair RepairPersonalityFile(const std::filesystem::path& file, Damage found);

} // namespace zarle
