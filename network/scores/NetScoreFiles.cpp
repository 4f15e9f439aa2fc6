#include "network/scores/NetScoreFiles.h"

#include "network/scores/NetScoreCheck.h"
#include "network/scores/PeerName.h"
#include "persistence/profiles/ProfileText.h"
#include "base/records/RecordFile.h"
#include "engine/Rules.h"
#include "engine/Saturating.h"
#include "base/records/ScoreRecord.h"
#include "base/text/VbText.h"

#include <system_error>

namespace zarle {

namespace fs = std::filesystem;

namespace {

constexpr int WarnGamesAbove = 32000;

std::string SeatName(const GameState& s, int seat) {
    return CleanPeerName(s.Seat(seat).Name);
}

// One more game for the record in hand; `won` from that record's point of view.
void CountGame(NetScoreRecord& r, bool won, int16_t margin) {
    AddSaturating(r.Games, 1);
    if (won) {
        AddSaturating(r.Wins, 1);
        AddSaturating(r.Margin, margin);
    } else {
        AddSaturating(r.Margin, -margin);
    }
}

// "" when the file is there or was made now (`created`), else why it could not be made.
std::string EnsureFile(const fs::path& path, std::string_view owner, bool& created) {
    std::error_code error;
    created = false;
    if (fs::exists(path, error)) return "";
    const std::string failure = Scores_NetOpen(path, owner);
    created = failure.empty();
    return failure;
}

// The record of seat 2's opponent in a 2-player file, a new one after the last when not met yet.
int64_t OpponentRecord(RecordFile& file, int16_t& lastRec, const std::string& opponent) {
    if (lastRec < 2) return 2;
    for (int64_t n = 2; n <= lastRec; ++n)
        if (Upper(Trim(ReadRecord<NetScoreRecord>(file, n).Name)) == Upper(opponent)) return n;
    return lastRec + 1;
}

// The first record of the line-up now at the table, or 0 when it was never met.
int64_t LineUpFirst(RecordFile& file, const GameState& s, int16_t lastRec, int players) {
    for (int64_t r = 3; r <= lastRec + players - 1; r += players) {
        bool all = true;
        for (int k = 0; k < players - 1 && all; ++k)
            all = NameInGame(s, Trim(ReadRecord<NetScoreRecord>(file, r + k).Name));
        if (all) return r - 1;
    }
    return 0;
}

// The records that count the game just ended, from record `First` on, and the last record in use
// after them.
struct GameCount {
    int64_t First = 0;
    std::vector<uint8_t> Bytes;
    int16_t LastRec = 0;
};

GameCount CountInto(RecordFile& file, const GameState& s, int16_t lastRec, std::string_view winnerName) {
    const bool ownerWon = s.SideCount == 0;
    const int16_t margin = s.LastMargin;
    const int players = s.NumPlayers;
    GameCount count;
    std::vector<NetScoreRecord> counted;
    if (players == 2) {
        const std::string opponent = SeatName(s, 2);
        count.First = OpponentRecord(file, lastRec, opponent);
        NetScoreRecord r =
            count.First <= lastRec ? ReadRecord<NetScoreRecord>(file, count.First) : NetScoreRecord{};
        if (count.First > lastRec) lastRec = static_cast<int16_t>(count.First);
        CountGame(r, ownerWon, margin);
        r.Name = opponent;
        counted.push_back(r);
    } else {
        int64_t first = lastRec < 2 ? 0 : LineUpFirst(file, s, lastRec, players);
        const bool known = first != 0;
        if (lastRec < 2) {
            first = lastRec = 2;
        } else if (!known) {
            first = lastRec = Saturate16(lastRec + players);
        }
        const std::string winner = CleanPeerName(winnerName);
        for (int k = 0; k < players; ++k) {
            NetScoreRecord r = known ? ReadRecord<NetScoreRecord>(file, first + k) : NetScoreRecord{};
            if (k == 0) {
                CountGame(r, ownerWon, margin);
                r.Name = Trim(s.PlayerName);
            } else {
                if (Trim(r.Name).empty()) r.Name = SeatName(s, k + 1);
                CountGame(r, Trim(r.Name) == winner, margin);
            }
            counted.push_back(r);
        }
        count.First = first;
    }
    count.LastRec = lastRec;
    for (NetScoreRecord& r : counted) {
        r.LastRec = lastRec;
        const auto encoded = r.Encode();
        count.Bytes.insert(count.Bytes.end(), encoded.begin(), encoded.end());
    }
    return count;
}

// The game could not be counted into `path`: told as every save of the player's that fails is.
NetScoreUpdate NotCounted(MessageBoxPort& box, const fs::path& path, const std::string& reason,
                          NetScoreUpdate result) {
    std::error_code error;
    const std::string kept = path.filename().string() +
                             (fs::exists(path, error) ? " is as it was before this game." : " was not made.");
    box.MsgBox("The scores of this game could not be saved." + Crlf + reason + Crlf + Crlf + kept,
               MbExclamation, "Files cannot be saved");
    result.Error = reason;
    return result;
}

} // namespace

fs::path NetUsersFolder(const std::string& appPath) {
    return fs::path(appPath) / "users";
}

fs::path NetScorePath(const std::string& appPath, std::string_view player, int players,
                      std::string_view competition) {
    std::string name = Trim(player) + "_" + std::to_string(players);
    name += competition.empty() ? ".ran" : "_" + std::string(competition) + ".rcm";
    return NetUsersFolder(appPath) / name;
}

bool NameInGame(const GameState& s, std::string_view name) {
    const int last = s.NumPlayers >= 4 ? 4 : 3;
    for (int seat = 2; seat <= last; ++seat)
        if (name == SeatName(s, seat)) return true;
    return false;
}

std::string Scores_NetOpen(const fs::path& path, std::string_view owner) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    RecordFile file(path, NetScoreRecord::Size, RecordFile::Access::Create);
    if (file.IsOpen() && WriteRecord(file, 1, NetScoreRecord{Trim(owner), 0, 0, 0, 1})) return "";
    // An empty file would be taken for a damaged one at its next reading.
    if (file.IsOpen()) fs::remove(path, error);
    return file.Error();
}

NetScoreUpdate Scores_Net(GameState& s, MessageBoxPort& box, std::string_view winnerName,
                          std::string_view competition) {
    NetScoreUpdate result;
    const int players = s.NumPlayers;
    const std::string owner = Trim(s.PlayerName);
    if (owner.empty() || players < 2 || players > MaxPlayers) {
        result.Error = "no player or table to count";
        return result;
    }
    // The session's own count goes on whether a file takes the game or not.
    const int16_t margin = DoTheMargin(s);
    AddSaturating(s.NetMargin, s.SideCount == 0 ? margin : -margin);
    s.LastMargin = margin;
    // The default file is made even for a competition game: the viewer reaches a player's
    // competitions through it.
    const fs::path defaultPath = NetScorePath(s.AppPath, owner, players, "");
    const std::string noDefault = EnsureFile(defaultPath, owner, result.NewDefaultFile);
    if (!noDefault.empty() && competition.empty()) return NotCounted(box, defaultPath, noDefault, result);
    const fs::path path =
        competition.empty() ? defaultPath : NetScorePath(s.AppPath, owner, players, competition);
    bool createdNow = false;
    if (const std::string failure = EnsureFile(path, owner, createdNow); !failure.empty())
        return NotCounted(box, path, failure, result);
    // The game is counted into a sound file: damage found in it is repaired first, and told; a
    // file that had to be left damaged takes no count.
    const CheckedNetScores checked = HealNetScoreFile(path, players);
    if (!checked.Notice.empty()) box.MsgBox(checked.Notice, MbExclamation, "Damaged files");
    if (checked.LeftDamaged)
        return NotCounted(
            box, path, path.string() + " is damaged, and no copy of it could be kept to repair it", result);
    RecordFile file(path, NetScoreRecord::Size, RecordFile::Access::ReadWrite);
    if (!file.IsOpen()) return NotCounted(box, path, file.Error(), result);
    NetScoreRecord header = ReadRecord<NetScoreRecord>(file, 1);
    const GameCount count = CountInto(file, s, header.LastRec, winnerName);
    CountGame(header, s.SideCount == 0, s.LastMargin);
    header.LastRec = count.LastRec;
    // The opponent's record or the line-up's records in one write, then the owner's totals: a
    // write that fails leaves the file as it was.
    if (!file.WriteRange(count.First, count.Bytes) || !WriteRecord(file, 1, header))
        return NotCounted(box, path, file.Error(), result);
    if (header.Games > WarnGamesAbove) {
        box.MsgBox("The number of games you've played will soon exceed my memory.\r\n"
                   "Please clear your score file and start fresh!",
                   MbInformation, "Score file overflowing");
    }
    s.TotGames = header.Games;
    s.TotWins = header.Wins;
    s.TotMargin = header.Margin;
    result.Written = true;
    return result;
}

} // namespace zarle
