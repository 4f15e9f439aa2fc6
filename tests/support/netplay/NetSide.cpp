/*
 * Provides in-process doubles for network tests. NetSide joins a session, a computer player, an
 * engine and a game port over fakes that log into one transcript. ScriptedPeer is a bare TCP end
 * that splits received bytes into lines and can send raw text. ScriptedJoiner uses a peer to
 * answer a host's handshake lines with fixed replies.
 */
#include "tests/support/netplay/NetSide.h"

#include "network/scores/NetScoreFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarle::testing {

NetSide::NetSide(const std::string& name, int players)
    : Session(SessionPorts{State, Profile, Exchange, Board, Box, Sound, Waiter, Chat, GamePort}),
      Opponents(State, Game,
                OpponentsPorts{Board, Sound, Waiter, Random, Persistence, Net, Window, Timer, &Session}),
      Game(State, EnginePorts{Board, Sound, Waiter, Box, Random, Opponents, Persistence, Net}),
      GamePort(Game, Opponents, [this] {
          BoardHooks hooks;
          hooks.Beep = [this] { Log.Add("Beep"); };
          return hooks;
      }()) {
    State.PlayerName = name;
    State.NumPlayers = static_cast<int16_t>(players);
    State.NumCenters = static_cast<int16_t>(players > 2 ? 4 : 3);
    State.DeckSize = static_cast<int16_t>(PackSize * players);
    State.SideSizeM1 = 19;
    // A nonzero MoveDelay keeps the engine's move pacing, unlike the bench sides.
    State.MoveDelay = 0.5f;
}

void ScoredNet::Scores_Net(std::string_view winnerName) {
    // Without a program folder there is no score file to write.
    if (!state_.AppPath.empty()) zarle::Scores_Net(state_, box_, winnerName, "");
}

std::vector<std::string> NetSide::Boxes() const {
    std::vector<std::string> boxes;
    // Every message box shown leaves a transcript line beginning "MsgBox".
    for (const auto& line : Log.Lines())
        if (line.starts_with("MsgBox")) boxes.push_back(line);
    return boxes;
}

void ScriptedPeer::ConnectTo(int port) {
    own_ = std::make_unique<QTcpSocket>();
    // The socket is adopted before connecting, so its signals are hooked before any data can
    // arrive.
    Adopt(own_.get());
    own_->connectToHost("127.0.0.1", static_cast<quint16>(port));
}

int ScriptedPeer::Listen(int port) {
    server_ = std::make_unique<QTcpServer>();
    // Port 0 lets the system choose; the port actually bound is returned.
    server_->listen(QHostAddress::LocalHost, static_cast<quint16>(port));
    QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] {
        // Each new connection replaces socket_, so Send and Close reach the latest one.
        if (QTcpSocket* s = server_->nextPendingConnection()) Adopt(s);
    });
    return server_->serverPort();
}

void ScriptedPeer::Adopt(QTcpSocket* socket) {
    socket_ = socket;
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        partial_ += socket->readAll().toStdString();
        // Bytes after the last newline stay in partial_ until more arrive; each line loses its
        // "\n" and is stored before OnLine sees it.
        for (size_t lf; (lf = partial_.find('\n')) != std::string::npos;) {
            const std::string line = partial_.substr(0, lf);
            partial_.erase(0, lf + 1);
            Lines.push_back(line);
            if (OnLine) OnLine(line);
        }
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { closed_ = true; });
}

void ScriptedPeer::Send(const std::string& bytes) {
    if (!socket_) return;
    // Nothing is sent before a socket is adopted; flush pushes the bytes out at once.
    socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket_->flush();
}

void ScriptedPeer::Close() {
    if (socket_) socket_->disconnectFromHost();
}

bool ScriptedPeer::Connected() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

bool ScriptedPeer::Closed() const {
    return closed_;
}

ScriptedJoiner::ScriptedJoiner(const std::string& name, int port, bool helloTwice) {
    Peer.OnLine = [this, name, helloTwice](const std::string& line) {
        // With helloTwice the same IP line goes out twice in one write.
        if (line.starts_with("IP")) Peer.Send(helloTwice ? "IP ^ 8. 2. 0\nIP ^ 8. 2. 0\n" : "IP ^ 8. 2. 0\n");
        if (line.starts_with("NM")) Peer.Send("NM " + name + "\n");
        if (line.starts_with("LO")) Peer.Send("LO\n");
    };
    Peer.ConnectTo(port);
}

bool ScriptedJoiner::Seated() const {
    // Seated holds once any received line starts with "LO"; Refused looks for the busy text
    // anywhere in a line.
    return std::ranges::any_of(Peer.Lines, [](const std::string& line) { return line.starts_with("LO"); });
}

bool ScriptedJoiner::Refused() const {
    return std::ranges::any_of(Peer.Lines, [](const std::string& line) {
        return line.find("Sorry I'm busy!") != std::string::npos;
    });
}

} // namespace zarle::testing
