#include "base/records/DamagedFile.h"

#include "base/records/WholeFile.h"

#include <functional>
#include <system_error>

namespace zarle {

namespace fs = std::filesystem;

Damage DamageBySize(uintmax_t size, size_t recordLength, int64_t fewest, int64_t most) {
    if (size == 0) return Damage::Empty;
    // A zero record length can only be judged as empty or not, and it returns before any division
    // by zero.
    if (recordLength == 0) return Damage::None;
    // With 10-byte records and most 3: 35 bytes gives quotient 3 with remainder 5, so TooLong; 30
    // bytes passes on. The too-long test runs first, so a file both too long and cut mid-record
    // counts as TooLong.
    if (size / recordLength > uintmax_t(most) || (size / recordLength == uintmax_t(most) && size % recordLength != 0))
        return Damage::TooLong;
    // With fewest 3, 25 bytes is CutShort by its remainder and 20 bytes is CutShort by its count.
    if (size % recordLength != 0 || size / recordLength < uintmax_t(fewest)) return Damage::CutShort;
    return Damage::None;
}

std::string Counted(int64_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

bool HasControlCharacters(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7F) return true;
        // U+0080..U+009F, the C1 controls, are C2 80..C2 9F.
        if (c == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

namespace {

// Far more kept copies of one file than a player lets pile up.
constexpr int MostDamagedCopies = 1000;

// "<file>.damaged", else "<file>.damaged2", "<file>.damaged3", ...: the first name `keep` can
// take without replacing anything there. `keep` gives "" when it kept the file there, else why not.
DamagedCopy KeepUnder(const fs::path& file, const std::function<std::string(const fs::path&)>& keep) {
    for (int n = 1; n <= MostDamagedCopies; ++n) {
        fs::path kept = file;
        kept += ".damaged" + (n == 1 ? std::string() : std::to_string(n));
        std::error_code error;
        // symlink_status rather than status, so a symbolic link at the name counts as taken even
        // when it points nowhere.
        if (fs::exists(fs::symlink_status(kept, error))) continue;
        DamagedCopy copy;
        copy.Failed = keep(kept);
        // Kept is set only when `keep` returned "", so a failed keep leaves Kept empty and Failed
        // holding the reason.
        if (!copy.LeftAsItIs()) copy.Kept = kept;
        return copy;
    }
    DamagedCopy none;
    none.Failed = "There are " + std::to_string(MostDamagedCopies) + " kept copies of " +
                  file.filename().string() + " already";
    return none;
}

} // namespace

DamagedCopy KeepDamagedCopy(const fs::path& file) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    DamagedCopy uncopied;
    if (error) uncopied.Failed = "Cannot read " + file.string() + ": " + error.message();
    // TooLarge is set only when the size could be read: a 5 MB file passes 4 MB, gets no copy, and
    // leaves Failed empty, so it is not left as it is.
    uncopied.TooLarge = !error && size > LargestDamagedCopy;
    if (error || uncopied.TooLarge) return uncopied;
    return KeepUnder(file, [&](const fs::path& copy) { return CopyToNewFile(file, copy); });
}

DamagedCopy MoveDamagedAside(const fs::path& file) {
    DamagedCopy moved = KeepUnder(file, [&](const fs::path& aside) -> std::string {
        std::error_code error;
        fs::rename(file, aside, error);
        return error ? "Cannot move " + file.string() + " to " + aside.filename().string() + ": " +
                           error.message()
                     : "";
    });
    // Set even when the move failed, so DamageNotice says it could not be moved aside rather than
    // copied.
    moved.Moving = true;
    return moved;
}

std::string DamageNotice(const fs::path& file, Damage damage, std::string_view done, const DamagedCopy& copy) {
    std::string what;
    switch (damage) {
    case Damage::Empty: what = "empty"; break;
    case Damage::CutShort: what = "cut short"; break;
    case Damage::TooLong: what = "too long"; break;
    case Damage::Garbage: what = "damaged (it holds garbage)"; break;
    case Damage::OutOfRange: what = "damaged (it holds numbers out of range)"; break;
    case Damage::None: what = "in order"; break;
    }
    std::string text = Sentences({file.string() + " is " + what + ".", std::string(done)});
    if (copy.Kept) text += " The damaged file was kept as " + copy.Kept->filename().string() + ".";
    if (copy.TooLarge)
        text += " No copy of the damaged file was kept: it is larger than " +
                std::to_string(LargestDamagedCopy / (1024 * 1024)) + " MB.";
    if (copy.LeftAsItIs())
        text += std::string(copy.Moving ? " It could not be moved aside" : " No copy of it could be kept") +
                ", so it was left as it is. " + copy.Failed + ".";
    return text;
}

std::string Enumeration(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        // For {"a", "b", "c"} this gives "a, b and c"; a single item stands alone.
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

std::string Sentences(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        if (!part.empty()) text += (text.empty() ? "" : " ") + part;
    return text;
}

void NoteDamagedFile(ProfileState& profile, const fs::path& file, std::string notice) {
    // insert's second is false when the path is already there; normalizing makes "dir/./f" and
    // "dir/f" one file.
    if (!profile.DamagedFilesSeen.insert(file.lexically_normal().string()).second) return;
    profile.DamageNotices.push_back(std::move(notice));
}

} // namespace zarle
