/*
 * Test doubles and a shared base for the chat tests, so sent lines, board calls and sounds can be
 * checked as plain data. FakeLink keeps each outgoing line with its socket index and answers
 * version, seat-name and hosting questions from public fields that tests change between steps.
 * FakeChatBoard and the other fakes write each call as one text line into the shared Transcript.
 * ChatTest wires game state, session state, link, chat log, board, sound, waiter and message box
 * into one ChatServices, which both the outbox and the receiver use. Members initialise in
 * declaration order, so the fakes come before services, and services before outbox and receiver.
 */
#pragma once
// The chat with a fake session and a fake board: what is sent, logged, shown and heard.

#include "network/chat/ChatLink.h"
#include "network/chat/ChatOutbox.h"
#include "network/chat/ChatReceiver.h"
#include "tests/support/engine/FakeServices.h"
#include "base/records/ProfileState.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace zarle::testing {

class FakeLink : public ChatLink {
  public:
    // Defaulted equality lets tests compare whole vectors of sent lines.
    struct Sent {
        int Index; // the socket, or for a broadcast the socket left out, as -index
        std::string Line;
        friend bool operator==(const Sent&, const Sent&) = default;
    };
    std::vector<Sent> Lines;
    // Peer 1 starts at version 82; tests set it lower to get the older line forms.
    std::map<int, std::string> Versions{{1, "82"}};
    bool Host = false;
    // The defaults make a remote side with one peer; tests set Host and Remotes to act as a host.
    int Remotes = 1;

    void SendTo(int index, std::string_view line) override { Lines.push_back({index, std::string(line)}); }
    void SendToAll(std::string_view line, int except) override {
        Lines.push_back({-except, std::string(line)});
    }
    std::string PeerVersion(int index) const override {
        const auto it = Versions.find(index);
        // Any socket missing from Versions counts as version 82.
        return it == Versions.end() ? "82" : it->second;
    }
    // The local player, seat 1, is always Alice and every other seat is Bob, so sent and echoed
    // lines begin "Alice: " and received relays under a seat use "Bob".
    std::string SeatName(int seat) const override { return seat == 1 ? "Alice" : "Bob"; }
    bool Hosting() const override { return Host; }
    int RemoteCount() const override { return Remotes; }
};

class FakeChatBoard : public ChatBoardPort {
  public:
    explicit FakeChatBoard(Transcript& t) : t_(t) {}
    void ShowChatText(std::string_view text) override { t_.Add("Label9(2) " + Quoted(text)); }
    bool ShowChatPicture(std::string_view path) override {
        // An empty path adds nothing to the transcript, but the call still reports success.
        if (!path.empty()) t_.Add("Picture " + Quoted(path));
        return true;
    }
    void ShowPeekNotice(std::string_view caption) override { t_.Add("LabelPeek " + Quoted(caption)); }
    void AvatarSlap() override { t_.Add("AvatarSlap"); }
    void AnimateCardsFlow() override { t_.Add("AnimateCardsFlow"); }
    void AskSaveEndedGame() override { t_.Add("AskSaveEndedGame"); }

  private:
    Transcript& t_;
};

class ChatTest : public ::testing::Test, protected TempFolder {
  protected:
    void SetUp() override;
    // Creates an empty file below the program folder.
    void Touch(const std::string& relative);
    std::string Under(const std::string& relative) const;

    GameState s;
    SessionState net;
    ProfileState profile;
    Transcript log;
    FakeLink link;
    ChatLog chatLog;
    FakeChatBoard board{log};
    FakeSound sound{log};
    FakeWaiter waits{log};
    FakeMessageBox box{log};
    ChatServices services{s, net, link, chatLog, board, sound, waits, box};
    ChatOutbox outbox{services};
    ChatReceiver receiver{services};
};

} // namespace zarle::testing
