// The session's waits on its peers, step by step in every order that matters: waits opened by a
// caller or with a continuation, answers taken, waits ended all at once, closed, continuations run
// when due or dropped with the waits they belonged to, and the marks that go up and come down.
//
// A case is a list of steps; what each step shows is written to a log, which must read as the case
// says. Steps: "open W CODE SOCKETS" (a caller's wait W; "-" owes nothing), "then W CODE SOCKETS"
// (the same with a continuation, which logs "ran W"), "take SOCKET CODE", "endall HOW", "close W",
// "end W", "due" (runs what is due), "defer W", "waiting".

#include "network/session/PeerWaits.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zarle {
namespace {

struct Case {
    const char* Name;
    std::vector<std::string> Steps;
    std::string Log;
};

const char* EndName(std::optional<WaitEnd> end) {
    if (!end) return "open";
    switch (*end) {
    case WaitEnd::Done: return "done";
    case WaitEnd::Aborted: return "aborted";
    case WaitEnd::Silent: return "silent";
    case WaitEnd::NewGame: return "newgame";
    case WaitEnd::PeerLeft: return "left";
    }
    return "?";
}

NetCode CodeOf(const std::string& name) {
    return name == "PC" ? NetPlay : name == "WT" ? NetStep : name == "LO" ? NetLayout : NetDeck;
}

class PeerWaitsTable : public ::testing::TestWithParam<Case> {
  protected:
    std::string Run(const std::vector<std::string>& steps) {
        PeerWaits waits(PeerWaitHooks{[] { return 60000; }, [](const SocketSet&) {}, [](const SocketSet&) {},
                                      [this](const PeerWait& wait, bool shown) {
                                          log_ += "[" + wait.Prompt + (shown ? " up] " : " down] ");
                                      }});
        for (const std::string& step : steps) {
            std::istringstream in(step);
            std::string verb, name, code, sockets;
            in >> verb >> name >> code >> sockets;
            if (verb == "open" || verb == "then") {
                SocketSet owed{};
                for (const char c : sockets)
                    if (c >= '0' && c <= '4') owed[static_cast<size_t>(c - '0')] = true;
                std::function<void()> then;
                if (verb == "then") then = [this, name] { log_ += "ran " + name + " "; };
                ids_[name] = waits.Open(PeerWait({}, CodeOf(code), PeerWait::By::Program, name), owed,
                                        std::move(then));
            } else if (verb == "take") {
                log_ += waits.Take(std::stoi(name), CodeOf(code)) ? "took " : "not-taken ";
            } else if (verb == "endall") {
                waits.EndAll(name == "silent"    ? WaitEnd::Silent
                             : name == "newgame" ? WaitEnd::NewGame
                                                 : WaitEnd::Aborted);
            } else if (verb == "close") {
                log_ += name + ":" + EndName(waits.Close(ids_[name])) + " ";
            } else if (verb == "end") {
                log_ += name + "=" + EndName(waits.End(ids_[name])) + " ";
            } else if (verb == "due") {
                waits.RunDue();
            } else if (verb == "defer") {
                waits.Defer([this, name] { log_ += "ran " + name + " "; });
            } else if (verb == "waiting") {
                log_ += waits.Waiting() ? "waiting " : "idle ";
            }
        }
        return log_;
    }

  private:
    std::string log_;
    std::map<std::string, int> ids_;
};

TEST_P(PeerWaitsTable, StepsShowWhatTheCaseSays) {
    EXPECT_EQ(Run(GetParam().Steps), GetParam().Log);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, PeerWaitsTable,
    ::testing::Values(
        Case{"CallersWaitEndsOnceEveryAnswerCame",
             {"open a PC 12", "take 1 PC", "end a", "take 2 PC", "end a", "waiting", "close a", "waiting"},
             "[a up] took a=open [a down] took a=done idle a:done idle "},
        Case{"AnswerFromOneNotOwedOrOfAnotherCodeIsNotTaken",
             {"open a PC 1", "take 2 PC", "take 1 WT", "take 1 PC", "take 1 PC"},
             "[a up] not-taken not-taken [a down] took not-taken "},
        Case{"ClosedBeforeItsAnswersItEndsAborted",
             {"open a PC 1", "close a", "take 1 PC", "waiting"},
             "[a up] [a down] a:aborted not-taken idle "},
        Case{"WaitOwingNothingEndsAtOnce",
             {"open a PC -", "end a", "then b PC -", "waiting", "due", "waiting"},
             "[a up] [a down] a=done [b up] [b down] waiting ran b idle "},
        Case{"ContinuationRunsOnlyWhenDueIsHandedOn",
             {"then b PC 1", "take 1 PC", "waiting", "due", "due", "waiting"},
             "[b up] [b down] took waiting ran b idle "},
        Case{"EndingAllDropsContinuationsThatWereDue",
             {"then b PC 1", "take 1 PC", "endall aborted", "due", "waiting"},
             "[b up] [b down] took idle "},
        Case{"EndingAllBeforeTheAnswerEndsTheContinuationWithoutRunningIt",
             {"then b PC 1", "endall silent", "take 1 PC", "due", "waiting"},
             "[b up] [b down] not-taken idle "},
        Case{"CallersWaitKeepsHowItEndedUntilClosed",
             {"open a PC 1", "endall silent", "end a", "take 1 PC", "close a", "close a"},
             "[a up] [a down] a=silent not-taken a:silent a:aborted "},
        Case{"TheLatestWaitTakesTheAnswerFirst",
             {"open a PC 1", "open b PC 1", "take 1 PC", "end b", "end a", "take 1 PC", "end a"},
             "[a up] [b up] [b down] [a up] took b=done a=open [a down] took a=done "},
        Case{"AnOuterWaitShowsItsMarksAgainWhenTheInnerEnds",
             {"open a LO 1", "then b PC 2", "take 2 PC", "take 1 LO"},
             "[a up] [b up] [b down] [a up] took [a down] took "},
        Case{"DeferredAndDueRunOldestFirst",
             {"then b PC 1", "defer d", "take 1 PC", "due"},
             "[b up] [b down] took ran d ran b "},
        Case{"ADeferredOneIsDroppedWhenEverythingEnds",
             {"defer d", "waiting", "endall newgame", "due", "waiting"},
             "waiting idle "},
        Case{"AWaitOpenedAfterEndingAllIsANewOne",
             {"then b PC 1", "endall newgame", "then c PC 1", "take 1 PC", "due"},
             "[b up] [b down] [c up] [c down] took ran c "}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zarle
