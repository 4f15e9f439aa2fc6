/*
 * Steps the table background through the pictures listed in the player's profile and the plain mat
 * colour, and adds a picture chosen from disk to the backgrounds folder. SteppedBackIdx gives the
 * next index, ChosenBackgroundFile turns an index into a file under the program's backgrounds
 * folder, and Backgrounds::backgrounds shows it through the board presenter, telling the player
 * when a picture is refused. AddBackground checks and copies the file, rereads the profile's list
 * and then steps forward onto the new entry.
 */
#include "board/looks/Backgrounds.h"

#include "persistence/profiles/Profiles.h"
#include "engine/Utilities.h"
#include "base/records/WholeFile.h"
#include "base/text/VbText.h"
#include "board/looks/PictureProblems.h"
#include "platform/pictures/Pictures.h"

#include <algorithm>

namespace zarle {

namespace {

namespace fs = std::filesystem;

constexpr int FileAccessError = 75;
constexpr int ExplanationFirst = 32;
constexpr int ExplanationLast = 34;

// The backgrounds list takes only these endings.
bool ListedPictureName(const std::string& name) {
    if (name.size() < 4) return false;
    // Only the last three characters are compared, in any case: "Lake.JPG" and "lake.jpg" pass,
    // "lake.png" does not.
    const std::string_view ending = std::string_view(name).substr(name.size() - 3);
    return EqualsNoCase(ending, "JPG") || EqualsNoCase(ending, "GIF") || EqualsNoCase(ending, "BMP");
}

// An error, such as a target that does not exist yet, counts as a different file, so a first copy
// goes ahead.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

} // namespace

int16_t SteppedBackIdx(int16_t backIdx, int16_t backCount, int keyCode) {
    // With backCount 3, plain is 4: forward from 4 gives 1, back from 1 gives 4, and back from 0
    // also gives 4. A negative count leaves only the plain colour.
    const int plain = std::max<int>(backCount, 0) + 1;
    int idx = backIdx;
    if (keyCode == KeySpace || keyCode == KeyDown) {
        if (++idx > plain) idx = 1;
    } else {
        // An index above plain comes back to it: back from 9 with plain 4 gives 4.
        idx = std::min(idx - 1, plain);
        if (idx < 1) idx = plain;
    }
    return static_cast<int16_t>(idx);
}

std::optional<fs::path> ChosenBackgroundFile(const GameState& game, const ProfileState& profile) {
    const int idx = profile.BackIdx;
    // Index 1 names the list's first entry; the plain colour's index, or one past the count or the
    // list, gives nothing.
    if (idx < 1 || idx > profile.BackCount || idx > static_cast<int>(profile.BackList.size()))
        return std::nullopt;
    return fs::path(game.AppPath) / "backgrounds" / profile.BackList[static_cast<size_t>(idx - 1)];
}

Backgrounds::Backgrounds(BackgroundsParts parts) : g_(parts.Game), profile_(parts.Profile), p_(parts) {}

void Backgrounds::backgrounds(int keyCode) {
    // lastBackShown_ is 0 only before this object's first step, so the explanation box comes once
    // a run, and never when its text trims to nothing.
    if (lastBackShown_ == 0) {
        g_.MsgText = ReadDataText(g_.AppPath, ExplanationFirst, ExplanationLast);
        if (!Trim(g_.MsgText).empty())
            g_.MsgAnswer =
                static_cast<int16_t>(p_.Box.MsgBox(Trim(g_.MsgText), MbOkOnly, "Zarle Backgrounds"));
    }
    profile_.BackIdx = SteppedBackIdx(profile_.BackIdx, profile_.BackCount, keyCode);
    // Any index but the plain one paints a picture; BackgroundPaint keeps the mat colour while no
    // picture has shown yet.
    if (profile_.BackIdx != profile_.BackCount + 1) {
        p_.Board.BackgroundPaint();
        // The table keeps the picture it showed; the player learns why this one does not show.
        if (const std::optional<PictureRefusal> refused = p_.Board.BackgroundRefusal())
            TellPictureRefused(p_.Box, *refused);
    } else {
        p_.Board.Model().EditWindow().BackColor = profile_.MatColor;
        p_.Board.Present();
        p_.Board.ClearPaintedBoard();
    }
    lastBackShown_ = profile_.BackIdx;
    // Kept with the player's preferences.
    profile_.TableBack = profile_.BackIdx;
}

void Backgrounds::AddBackground() {
    const fs::path folder = fs::path(g_.AppPath) / "backgrounds";
    if (!openFile_) return;
    const auto chosen = openFile_({0x1004, "Pictures (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp",
                                   "Add Background Picture", folder.string()});
    // A cancelled dialog changes nothing.
    if (!chosen) return;
    const fs::path source(*chosen);
    const std::string title = source.filename().string();
    if (title.empty()) return;
    // A name without a listed ending is not read at all, so its empty result is refused like a
    // file that does not read.
    const PictureRead read =
        ListedPictureName(title) ? ReadPicture(QString::fromStdString(source.string())) : PictureRead{};
    if (read.Picture.isNull()) {
        TellPictureRefused(p_.Box, {read.Fault, read.FileSize});
        return;
    }
    const fs::path target = folder / title;
    // Picking a file already in the folder skips the copy and only shows it.
    if (!SameFile(source, target)) {
        std::error_code error;
        fs::create_directories(folder, error);
        // Whole or not at all: on a full disk a picture of that name stays as it was.
        if (!ReplaceWithCopy(source, target).empty()) {
            // A non-empty result from ReplaceWithCopy stops here; the list is not reread and the
            // index stays.
            ReportPictureProblem(p_.Box, FileAccessError, "Path/File access error");
            return;
        }
    }
    p_.PlayerProfiles.ReadBacks();
    const auto& list = profile_.BackList;
    // Example: a title third in the list is found at offset 2, and the KeyDown step below moves
    // BackIdx from 2 to 3.
    const auto found = std::ranges::find(list, title);
    // One before the added picture: the step below lands on it.
    profile_.BackIdx = static_cast<int16_t>(found - list.begin());
    // The step also paints the picture and keeps the index as TableBack.
    backgrounds(KeyDown);
}

} // namespace zarle
