#pragma once
// How long this side has waited on a peer's part of an exchange with nothing heard from it. Waits
// nest; the time counts from the outermost one's start or the last line heard, whichever is later.
// A timer tells once the limit is reached, whatever event loop runs then.

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace zarle {

class ExchangeLimit {
  public:
    ExchangeLimit();
    // Called from the event loop once the limit has passed with nothing heard.
    void OnSpent(std::function<void()> spent) { spent_ = std::move(spent); }
    void Begin(int milliseconds);
    void End();
    bool Running() const { return depth_ > 0; }
    // Something arrived from the peer: it is not silent.
    void Heard();
    // An exchange is under way and the peer has been silent for the whole limit. Until then the
    // timer stays armed for the time that is left.
    bool Spent();
    int LimitMs() const { return limitMs_; }

  private:
    void Restart();

    int depth_ = 0;
    int limitMs_ = 0;
    QElapsedTimer quiet_;
    QTimer wake_;
    std::function<void()> spent_;
};

} // namespace zarle
