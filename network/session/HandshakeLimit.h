#pragma once
// The time a joiner has for its handshake, counted only while the host could read the joiner's
// lines: the time its lines waited unread (held while a box opened inside a wait was open) is
// given back before the joiner is dropped.

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace zarle {

class HandshakeLimit {
  public:
    // `unreadMs` tells how long the joiner's lines have waited unread in all; `expired` drops it.
    void Watch(std::function<qint64()> unreadMs, std::function<void()> expired);
    void Start(int milliseconds);
    void Stop();

  private:
    void Check();

    QTimer timer_;
    QElapsedTimer since_;
    qint64 unreadAtStart_ = 0;
    int limitMs_ = 0;
    std::function<qint64()> unreadMs_;
    std::function<void()> expired_;
};

} // namespace zarle
