#pragma once
// The boxes the session shows its player, none of which holds the session. A notice tells and
// holds nothing; a question keeps the player's other windows waiting for the answer, one question
// at a time, and what it decides goes on from the answer, whatever lines arrived meanwhile.

#include "engine/ServicePorts.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarle {

class SessionBoxes {
  public:
    explicit SessionBoxes(MessageBoxPort& box) : box_(box) {}

    struct Notice {
        std::string Text;
        int Style = 0;
        std::string Title;
    };

    // `then` runs once the notice has been closed.
    void Tell(const std::string& text, int style, const std::string& title, std::function<void()> then = {});
    // The notices one after another, each once the one before has been closed; then `then`.
    void TellInTurn(std::vector<Notice> notices, std::function<void()> then = {});
    void Ask(std::string text, int style, std::string title, std::function<void(int answer)> answered);

  private:
    struct Question {
        std::string Text;
        int Style = 0;
        std::string Title;
        std::function<void(int)> Answered;
    };

    void NextQuestion();

    MessageBoxPort& box_;
    std::deque<Question> questions_;
    bool asking_ = false;
    // The boxes' answers may come after the session has gone.
    std::shared_ptr<SessionBoxes*> self_ = std::make_shared<SessionBoxes*>(this);
};

} // namespace zarle
