/*
 * Small helpers used by the engine: a browser start that reports failure in a box, a file test
 * that accepts * and ? in the last part of a path, name checks that show one box and return true
 * when they refuse, and a reader that joins records of the text store. BadPlayerName runs the
 * checks in order, so a letter the player file cannot keep is named before any list of forbidden
 * file-name characters is shown.
 */
#include "engine/Utilities.h"

#include "base/records/OpponentSlot.h"
#include "base/records/RecordFile.h"
#include "base/text/Latin1Letters.h"
#include "base/text/VbText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace zarle {

namespace {

namespace fs = std::filesystem;

// ReadFixedText reads this many bytes of each record of the text store.
constexpr size_t TextStoreRecordLength = 100;

char Lower(char c) {
    // The cast to unsigned char keeps tolower defined for bytes above 127, such as Latin-1 or
    // UTF-8 bytes, which are negative as plain char on most platforms.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Wildcard match without regard to case: * any run of characters, ? any one character.
bool Matches(std::string_view pattern, std::string_view name) {
    // starP and starN remember the last * and the name position it was tried from; each backtrack
    // lets the star take one more character. With "a*c" and "abbc": a matches, * sets starN 1, c
    // fails on b twice, moving n to 3, then c matches and the pattern ends: true.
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
    // An empty path is refused before it becomes an fs::path.
    if (normal.empty()) return false;
    const fs::path full(normal);
    std::error_code error;
    // A name without wildcards is first tried directly; the error_code form gives false instead of
    // throwing. If that fails, the scan below still finds the name with another case.
    if (normal.find_first_of("*?") == std::string::npos && fs::exists(full, error)) return true;
    // A bare name is looked for in the current folder.
    const fs::path folder = full.has_parent_path() ? full.parent_path() : fs::path(".");
    const std::string pattern = full.filename().string();
    // A folder that cannot be opened or read sets error and ends the loop, so the result is false.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (Matches(pattern, it->path().filename().string())) return true;
    }
    return false;
}

bool BadFileNameChars(MessageBoxPort& box, std::string_view name) {
    static constexpr std::string_view forbidden = "!\"*./:<>?\\|";
    for (char c : forbidden) {
        // At most one box is shown, for the first forbidden character found, and that box lists
        // them all.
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
    // Counts up to NameWidth characters, not bytes, stepping by the UTF-8 length of each lead
    // byte; min keeps a cut-off sequence at the end inside the string.
    size_t end = 0;
    for (size_t n = 0; n < OpponentSlot::NameWidth && end < trimmed.size(); ++n)
        end = std::min(trimmed.size(), end + Utf8CharacterBytes(static_cast<unsigned char>(trimmed[end])));
    // Trimmed again because the cut can leave a blank at the end.
    return Trim(std::string_view(trimmed).substr(0, end));
}

bool UnkeptCharacter(MessageBoxPort& box, std::string_view name, std::string_view holder) {
    const std::string_view notKept = FirstCharacterNotKept(name);
    // An empty view means every character is kept.
    if (notKept.empty()) return false;
    // A letter the file cannot keep would come back as "?", and a control character unseen: the
    // player is told which it is, not shown a list of characters he did not type.
    const std::string crlf(CRLF);
    const std::string text =
        IsControlCharacter(notKept)
            ? std::string(holder) + " cannot hold control characters, such as a tab or a line break."
            : std::string(holder) +
                  " can hold only Latin-1 letters, the letters of Western European languages:" + crlf +
                  NamedCharacter(notKept) + " is not one of them.";
    box.MsgBox(text + crlf + crlf + "Please re-enter.", MbExclamation, "Non-standard name character");
    return true;
}

bool BadPlayerName(MessageBoxPort& box, std::string_view name) {
    // The || stops at the first refusal, so the player sees only one box.
    return UnkeptCharacter(box, name, "Your name") || BadFileNameChars(box, name);
}

std::string ReadDataText(std::string_view appPath, int first, int last) {
    RecordFile store(fs::path(std::string(appPath)) / "Data" / "snack.ade", TextStoreRecordLength,
                     RecordFile::Access::ReadOnly);
    if (!store.IsOpen()) return "";
    std::string text;
    // If first is greater than last, the result is "".
    for (int n = first; n <= last; ++n) {
        const auto record = store.Read(n);
        // Every record, the last one included, is followed by one blank.
        text += ReadFixedText(record.data(), TextStoreRecordLength) + " ";
    }
    return text;
}

} // namespace zarle
