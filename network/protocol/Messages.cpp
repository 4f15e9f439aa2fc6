/*
 * Builds the text lines this side sends, each a two-letter tag followed by its fields, and
 * recognises two kinds of chat line that come back: the busy answer and a closing notice. A chat
 * line carries a sequence number and '#' before its text. ClosingLine and ClosingReason share the
 * system name and closing mark, so ClosingReason can find what ClosingLine writes.
 */
#include "network/protocol/Messages.h"

#include "base/text/VbText.h"

namespace zarle {

std::string OwnVersionText(int major, int minor, int revision) {
    return Str(major) + "." + Str(minor) + "." + Str(revision);
}

// The host's hello is "IP ^", the version, '^' and the socket index; the joiner's hello leaves out
// the socket part.
std::string HostHelloLine(std::string_view ownVersion, int socketIndex) {
    return "IP ^" + std::string(ownVersion) + "^" + Str(socketIndex);
}

std::string JoinerHelloLine(std::string_view ownVersion) {
    return "IP ^" + std::string(ownVersion);
}

std::string NameLine(std::string_view playerName) {
    return "NM " + std::string(playerName);
}

std::string PlayLine(int from, int to) {
    return "PC " + Str(from) + "#" + Str(to);
}

std::string FirstTurnLine(int seat) {
    return "TR " + Str(seat);
}

std::string LayoutLine(int numPlayers, int numCenters, int seat,
                       const std::array<std::string, 3>& seatNames) {
    // A two-player table with four centers is sent as 5 in place of the player count. Tables of
    // three or four players append seat names between '|' marks, with the third name only for four
    // players.
    const int n = numPlayers == 2 && numCenters == 4 ? 5 : numPlayers;
    std::string line = "LO " + Str(n) + " " + Str(seat);
    if (numPlayers > 2) line += "|" + seatNames[0] + "|" + seatNames[1] + "|";
    if (numPlayers == 4) line += seatNames[2] + "|";
    return line;
}

std::string ChatLine(int sequence, std::string_view text) {
    return "SY " + Str(sequence) + "#" + std::string(text);
}

// A Boolean written as a number: a blank, then the word; every peer reads characters 5 to 8.
std::string PeekLine(bool peeking) {
    return std::string("PK  ") + (peeking ? "True" : "False");
}

namespace {
constexpr std::string_view BusyText = "So you want to play with us? Sorry I'm busy!";
} // namespace

std::string BusyLine() {
    return ChatLine(1, "ZARLE: " + std::string(BusyText));
}

bool IsBusyLine(std::string_view line) {
    // The "SY" tag must match exactly, but the busy text may stand anywhere after it, in any case
    // of letters.
    if (!line.starts_with("SY")) return false;
    for (size_t at = 0; at + BusyText.size() <= line.size(); ++at)
        if (EqualsNoCase(line.substr(at, BusyText.size()), BusyText)) return true;
    return false;
}

std::string QuitChatLine(int sequence, std::string_view playerName) {
    return ChatLine(sequence, std::string(playerName) + " Quit!^");
}

std::string ShutDownChatLine(int sequence) {
    return ChatLine(sequence, "Opponent shut down game!");
}

namespace {
constexpr std::string_view ClosingMark = " closed the connection: ";
constexpr std::string_view SystemName = "ZARLE: ";
} // namespace

std::string ClosingLine(int sequence, bool systemMark, std::string_view closer, std::string_view why) {
    return ChatLine(sequence, std::string(systemMark ? "$-" : "") + std::string(SystemName) +
                                  std::string(closer) + std::string(ClosingMark) + std::string(why));
}

std::string ClosingReason(std::string_view line) {
    if (!line.starts_with("SY")) return {};
    // The text starts after the first '#', which ends the sequence number. An optional "$-" mark
    // is dropped; then the text must start with the system name and contain the closing mark. The
    // result is "<closer> closed the connection: <why>" without the system name.
    const size_t hash = line.find('#');
    if (hash == std::string_view::npos) return {};
    std::string_view text = line.substr(hash + 1);
    if (text.starts_with("$-")) text.remove_prefix(2);
    if (!text.starts_with(SystemName) || text.find(ClosingMark) == std::string_view::npos) return {};
    return std::string(text.substr(SystemName.size()));
}

} // namespace zarle
