#include "engine/Utilities.h"

#include "base/records/OpponentSlot.h"
#include "base/records/RecordFile.h"
#include "base/text/VbText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace zarle {

namespace {

namespace fs = std::filesystem;

constexpr size_t TextStoreRecordLength = 100;

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Wildcard match without regard to case: * any run of characters, ? any one character.
bool Matches(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// What the player file would keep as a character no one sees.
bool IsControl(char latin1) {
    const auto c = static_cast<unsigned char>(latin1);
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The bytes of the UTF-8 character that starts with `lead`; a stray byte stands alone.
size_t Utf8Bytes(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    return lead < 0xF0 ? 3 : 4;
}

// The first character of a name typed as UTF-8 that the player file, which keeps single-byte
// Latin-1 characters, cannot keep or would keep as a control character; empty when there is none.
std::string_view FirstCharacterNotKept(std::string_view name) {
    for (size_t i = 0; i < name.size();) {
        const size_t length = std::min(name.size() - i, Utf8Bytes(static_cast<unsigned char>(name[i])));
        const std::string_view character = name.substr(i, length);
        const std::string kept = Utf8ToLatin1(character);
        if (kept.size() != 1 || IsControl(kept[0]) || (kept == "?" && character != "?")) return character;
        i += length;
    }
    return {};
}

} // namespace

void OpenBrowser(MessageBoxPort& box, const std::function<bool(std::string_view)>& launch,
                 std::string_view address) {
    if (!launch(address)) box.MsgBox("Unable to launch default browser", MbOkOnly, "");
}

bool FileExists(std::string_view path) {
    std::string normal(path);
    for (char& c : normal) {
        if (c == '\\') c = '/';
    }
    if (normal.empty()) return false;
    const fs::path full(normal);
    std::error_code error;
    if (normal.find_first_of("*?") == std::string::npos && fs::exists(full, error)) return true;
    const fs::path folder = full.has_parent_path() ? full.parent_path() : fs::path(".");
    const std::string pattern = full.filename().string();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (Matches(pattern, it->path().filename().string())) return true;
    }
    return false;
}

bool BadFileNameChars(MessageBoxPort& box, std::string_view name) {
    static constexpr std::string_view forbidden = "!\"*./:<>?\\|";
    for (char c : forbidden) {
        if (name.find(c) == std::string_view::npos) continue;
        const std::string crlf(CRLF);
        box.MsgBox("Please do not use the following characters:  " + crlf + crlf + "/ \\ : * . ? ! < > | \"" +
                       crlf + crlf + "Please re-enter.",
                   MbExclamation, "Non-standard filename character");
        return true;
    }
    return false;
}

std::string TypedPlayerName(std::string_view text) {
    // Cut by characters, not by what the player file makes of them: a letter it cannot keep is
    // still there for BadPlayerName to name.
    const std::string trimmed = Trim(text);
    size_t end = 0;
    for (size_t n = 0; n < OpponentSlot::NameWidth && end < trimmed.size(); ++n)
        end = std::min(trimmed.size(), end + Utf8Bytes(static_cast<unsigned char>(trimmed[end])));
    return Trim(std::string_view(trimmed).substr(0, end));
}

bool BadPlayerName(MessageBoxPort& box, std::string_view name) {
    const std::string_view notKept = FirstCharacterNotKept(name);
    if (notKept.empty()) return BadFileNameChars(box, name);
    // A letter the player file cannot keep would come back as "?", and a control character unseen:
    // the player is told which it is, not shown a list of characters he did not type.
    const std::string kept = Utf8ToLatin1(notKept);
    const std::string crlf(CRLF);
    const std::string text =
        kept.size() == 1 && IsControl(kept[0])
            ? "Your name cannot hold control characters, such as a tab or a line break."
            : "Your name can hold only Latin-1 letters, the letters of Western European languages:" + crlf +
                  "\"" + std::string(notKept) + "\" is not one of them.";
    box.MsgBox(text + crlf + crlf + "Please re-enter.", MbExclamation, "Non-standard name character");
    return true;
}

std::string ReadDataText(std::string_view appPath, int first, int last) {
    RecordFile store(fs::path(std::string(appPath)) / "Data" / "snack.ade", TextStoreRecordLength,
                     RecordFile::Access::ReadOnly);
    if (!store.IsOpen()) return "";
    std::string text;
    for (int n = first; n <= last; ++n) {
        const auto record = store.Read(n);
        text += ReadFixedText(record.data(), TextStoreRecordLength) + " ";
    }
    return text;
}

} // namespace zarle
