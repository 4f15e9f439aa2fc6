#include "fuzz/network_dispatch/StandInLinks.h"

#include "platform/net/Winsock.h"

namespace zarle::fuzzing {

int StandInLinks::Listen(int port) {
    states_[0] = Winsock::StateListening;
    // A zero port is replaced by 41001.
    listeningPort_ = port != 0 ? port : 41001;
    return 0;
}

int StandInLinks::Connect(const std::string&, int) {
    states_[0] = Winsock::StateConnected;
    return 0;
}

int StandInLinks::Accept(int index, qintptr request) {
    // at() throws std::out_of_range for an index outside the arrays.
    states_.at(static_cast<size_t>(index)) = Winsock::StateConnected;
    requests_.at(static_cast<size_t>(index)) = request;
    return 0;
}

void StandInLinks::Send(int index, std::string_view bytes) {
    Sent.emplace_back(index, bytes);
    if (OnSend) OnSend(index, bytes);
}

void StandInLinks::Later(std::function<void()> step) {
    // A queued call on queue_ runs step only when the event loop next handles events, never inside
    // this call.
    QMetaObject::invokeMethod(&queue_, std::move(step), Qt::QueuedConnection);
}

void StandInLinks::Arrive(int index, std::string_view bytes) {
    Later([this, index, text = std::string(bytes)] {
        if (State(index) == Winsock::StateConnected) Sockets().Received(index, text);
    });
}

void StandInLinks::PeerCloses(int index) {
    Later([this, index] {
        if (State(index) != Winsock::StateConnected) return;
        states_.at(static_cast<size_t>(index)) = Winsock::StateClosing;
        Sockets().PeerClosed(index);
    });
}

void StandInLinks::Knock(qintptr request) {
    if (states_[0] == Winsock::StateListening) Sockets().Requested(request);
}

} // namespace zarle::fuzzing
