/*
 * Answers the host's questions about its table by scanning the player records, and empties the
 * table in Clear. The counts and the seat lookup start at element 1, while the check for an answer
 * under way looks at every element.
 */
#include "network/session/HostTable.h"

#include <algorithm>

namespace zarle {

int HostTable::PlayerCount() const {
    int c = 0;
    // Only elements up to MaxSocket are scanned, and any nonzero State counts, whatever phase the
    // connection has reached.
    for (int i = 1; i <= MaxSocket; ++i) c += Players[static_cast<size_t>(i)].State != 0 ? 1 : 0;
    return c;
}

int HostTable::Joined(JoinPhase from) const {
    // Runs over every element past 0, not only up to MaxSocket, and relies on the enum's order:
    // Joined(HelloAnswered) counts answered and seated joiners alike.
    return static_cast<int>(std::ranges::count_if(Players.begin() + 1, Players.end(),
                                                  [from](const NetPlayerRec& p) { return p.Phase >= from; }));
}

SocketSet HostTable::SeatedRemotes(int except) const {
    SocketSet seated{};
    for (int i = 1; i <= MaxSocket; ++i) seated[static_cast<size_t>(i)] = i != except && Seated(i);
    return seated;
}

bool HostTable::AnswerUnderWay() const {
    return std::ranges::any_of(Players,
                               [](const NetPlayerRec& p) { return p.Phase == JoinPhase::HelloAnswered; });
}

int HostTable::SocketOfSeat(int netSeat) const {
    int found = 0;
    // Only elements 1..3 are searched. When two hold the same seat the higher element wins, and 0
    // means no connection holds it.
    for (int i = 1; i <= 3; ++i)
        if (Players[static_cast<size_t>(i)].State != 0 && Players[static_cast<size_t>(i)].Seat == netSeat)
            found = i;
    return found;
}

void HostTable::Clear() {
    // The handshake limits are stopped first, so none of them fires on the emptied table.
    for (HandshakeLimit& limit : Handshake) limit.Stop();
    MaxSocket = 0;
    Players = {};
    Before.reset();
}

} // namespace zarle
