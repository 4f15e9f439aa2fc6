/*
 * Passes notices and questions on to the message box port, chaining each notice's closing to the
 * next and queuing questions so that only one is shown at a time. Every callback holds a weak
 * pointer to `self_`, so an answer arriving after this object is gone does nothing.
 */
#include "network/session/SessionBoxes.h"

namespace zarle {

void SessionBoxes::Tell(const std::string& text, int style, const std::string& title,
                        std::function<void()> then) {
    box_.Notice(text, style, title, [self = std::weak_ptr<SessionBoxes*>(self_), then = std::move(then)] {
        if (self.lock() && then) then();
    });
}

void SessionBoxes::TellInTurn(std::vector<Notice> notices, std::function<void()> then) {
    if (notices.empty()) {
        if (then) then();
        return;
    }
    // Copied before the erase, which would leave a reference to the front dangling.
    const Notice first = notices.front();
    notices.erase(notices.begin());
    Tell(first.Text, first.Style, first.Title,
         [this, rest = std::move(notices), then = std::move(then)]() mutable {
             TellInTurn(std::move(rest), std::move(then));
         });
}

void SessionBoxes::Ask(std::string text, int style, std::string title, std::function<void(int)> answered) {
    questions_.push_back({std::move(text), style, std::move(title), std::move(answered)});
    NextQuestion();
}

void SessionBoxes::NextQuestion() {
    if (asking_ || questions_.empty()) return;
    Question next = std::move(questions_.front());
    questions_.pop_front();
    asking_ = true;
    box_.Ask(next.Text, next.Style, next.Title,
             [self = std::weak_ptr<SessionBoxes*>(self_), answered = std::move(next.Answered)](int answer) {
                 const auto alive = self.lock();
                 if (!alive) return;
                 SessionBoxes& boxes = **alive;
                 // Cleared before `answered` runs, so a question asked from inside it is shown at
                 // once instead of waiting.
                 boxes.asking_ = false;
                 if (answered) answered(answer);
                 boxes.NextQuestion();
             });
}

} // namespace zarle
