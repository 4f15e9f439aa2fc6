// The limit on a wait for a peer's answer: a wait that sleeps until something happens is woken
// once the limit is spent, however early the system's timer wakes it; and each peer that owes a
// line has the limit to itself, so that one that keeps talking keeps only itself from being silent.
#include "network/session/ExchangeLimit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace zarle {
namespace {

constexpr int LimitMs = 300;

SocketSet Peers(std::initializer_list<int> indices) {
    SocketSet set{};
    for (int i : indices) set[static_cast<size_t>(i)] = true;
    return set;
}

TEST(ExchangeLimitTest, ASleepingWaitSeesTheLimitSpentSoonAfterItIs) {
    for (int round = 0; round < 8; ++round) {
        ExchangeLimit limit;
        QElapsedTimer waited;
        waited.start();
        limit.Owe(Peers({1}), LimitMs);
        // Nothing else happens meanwhile: only the limit's own timer can wake this sleep. A
        // last-resort timer ends a sleep that nothing woke, so the case fails instead of hanging.
        QTimer lastResort;
        lastResort.start(10 * LimitMs);
        while (!limit.Spent()[1] && waited.elapsed() < 10 * LimitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        EXPECT_GE(waited.elapsed(), LimitMs) << "round " << round;
        EXPECT_LT(waited.elapsed(), 2 * LimitMs) << "round " << round << ": the wait slept on";
        limit.Owe({}, LimitMs);
    }
}

// Two peers owe a line; one of them is heard from every few milliseconds, the other never.
TEST(ExchangeLimitTest, APeerThatKeepsTalkingKeepsOnlyItselfFromBeingSilent) {
    ExchangeLimit limit;
    SocketSet told{};
    QElapsedTimer waited;
    waited.start();
    qint64 toldAfter = 0;
    limit.OnSpent([&](const SocketSet& silent) {
        told = silent;
        toldAfter = waited.elapsed();
    });
    limit.Owe(Peers({1, 2}), LimitMs);
    QTimer talking;
    QObject::connect(&talking, &QTimer::timeout, [&] { limit.Heard(2); });
    talking.start(20);
    while (!told[1] && waited.elapsed() < 10 * LimitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(told, Peers({1})) << "the silent peer was not told, or the talking one was";
    EXPECT_LT(toldAfter, 2 * LimitMs);

    // A peer that begins to owe later has the whole limit from then on.
    limit.Owe(Peers({2, 3}), LimitMs);
    EXPECT_FALSE(limit.Spent()[3]);
}

} // namespace
} // namespace zarle
