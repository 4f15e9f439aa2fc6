#pragma once
// Tables set up with scripted peers for the session's tests.

#include "tests/support/netplay/NetSide.h"

namespace zarle::testing {

// Whether one of the side's boxes said `text`.
bool Told(const NetSide& side, const std::string& text);

// A joiner that answers every line of the game as a remote does, once it is seated; OnLine sees
// every line after that.
struct MoveAnsweringJoiner : ScriptedJoiner {
    MoveAnsweringJoiner(const std::string& name, int port);
    std::function<void(const std::string&)> OnLine;
};

// A remote side joined to a scripted host.
struct RemoteAtScriptedHost {
    RemoteAtScriptedHost();
    NetSide Side;
    ScriptedPeer Host;
};

// A remote side in a two-player game whose opponent seat (the host) is about to move.
struct RemoteSeatTurn : RemoteAtScriptedHost {
    RemoteSeatTurn();
    // The host answers each acknowledgement with the next line of the script.
    void Script(std::deque<std::string> lines);
    std::deque<std::string> script_;
};

} // namespace zarle::testing
