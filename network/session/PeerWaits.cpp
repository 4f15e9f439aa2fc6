#include "network/session/PeerWaits.h"

#include <algorithm>

namespace zarle {

namespace {

bool Any(const SocketSet& set) {
    return std::ranges::any_of(set, [](bool b) { return b; });
}

} // namespace

PeerWaits::PeerWaits(PeerWaitHooks hooks) : hooks_(std::move(hooks)) {
    limit_.OnSpent([this](const SocketSet& silent) { hooks_.Silent(silent); });
    clock_.start();
    notice_.setSingleShot(true);
    QObject::connect(&notice_, &QTimer::timeout, [this] { Notice(); });
}

int PeerWaits::Open(const PeerWait& wait, const SocketSet& owed, std::function<void()> then) {
    const bool onItsOwn = static_cast<bool>(then);
    Open_& opened =
        waits_.emplace_back(Open_{nextId_++, wait, owed, std::nullopt, std::move(then), onItsOwn, clock_.elapsed()});
    const int id = opened.Id;
    hooks_.Marks(wait, true);
    if (!Any(owed)) {
        Finish(opened, WaitEnd::Done);
    } else {
        if (!notice_.isActive()) notice_.start(noticeMs_);
        UpdateLimit();
    }
    Forget();
    return id;
}

std::optional<WaitEnd> PeerWaits::End(int id) const {
    for (const Open_& wait : waits_)
        if (wait.Id == id) return wait.End;
    return WaitEnd::Aborted;
}

WaitEnd PeerWaits::Close(int id) {
    const auto it = std::ranges::find(waits_, id, &Open_::Id);
    if (it == waits_.end()) return WaitEnd::Aborted;
    if (!it->End) Finish(*it, WaitEnd::Aborted);
    const WaitEnd end = *it->End;
    waits_.erase(it);
    UpdateLimit();
    return end;
}

bool PeerWaits::Take(int index, int code) {
    if (index < 0 || index >= MaxSockets) return false;
    // The latest wait first: one opened inside another's handling is the one being answered.
    for (auto it = waits_.rbegin(); it != waits_.rend(); ++it) {
        if (it->End || it->What.Answer != code || !it->Owed[static_cast<size_t>(index)]) continue;
        it->Owed[static_cast<size_t>(index)] = false;
        if (!Any(it->Owed)) Finish(*it, WaitEnd::Done);
        Forget();
        UpdateLimit();
        return true;
    }
    return false;
}

void PeerWaits::EndAll(WaitEnd how) {
    ++generation_;
    due_.clear();
    for (Open_& wait : waits_)
        if (!wait.End) Finish(wait, how);
    Forget();
    UpdateLimit();
    // Nothing is left to tell of, or to count.
    if (!Latest()) {
        notice_.stop();
        limit_.Rest();
    }
}

bool PeerWaits::Waiting() const {
    return !due_.empty() || Latest() != nullptr;
}

void PeerWaits::RunDue() {
    while (!due_.empty()) {
        const Due next = std::move(due_.front());
        due_.pop_front();
        if (next.Generation == generation_) next.Then();
    }
}

void PeerWaits::Finish(Open_& wait, WaitEnd how) {
    wait.End = how;
    hooks_.Marks(wait.What, false);
    // An outer wait still open shows its marks again.
    if (const Open_* outer = Latest()) hooks_.Marks(outer->What, true);
    if (how == WaitEnd::Done && wait.Then) due_.push_back({std::move(wait.Then), generation_});
}

// Continuations are forgotten once ended; an owned wait stays until its owner closes it.
void PeerWaits::Forget() {
    std::erase_if(waits_, [](const Open_& wait) { return wait.End && wait.OnItsOwn; });
}

const PeerWaits::Open_* PeerWaits::Latest() const {
    for (auto it = waits_.rbegin(); it != waits_.rend(); ++it)
        if (!it->End) return &*it;
    return nullptr;
}

void PeerWaits::UpdateLimit() {
    SocketSet owed{};
    for (const Open_& wait : waits_) {
        if (wait.End || wait.What.Who != PeerWait::By::Program) continue;
        for (size_t i = 0; i < owed.size(); ++i) owed[i] = owed[i] || wait.Owed[i];
    }
    if (Any(owed) || limit_.Running()) limit_.Owe(owed, hooks_.LimitMs());
}

// The latest wait that has lasted names whom it waits for; a younger one is given its time. The
// timer is left to run out when the waits end, and then finds nothing to tell of.
void PeerWaits::Notice() {
    const Open_* latest = Latest();
    if (!latest) return;
    const qint64 lastedMs = clock_.elapsed() - latest->OpenedMs;
    if (lastedMs < noticeMs_) {
        notice_.start(static_cast<int>(noticeMs_ - lastedMs));
        return;
    }
    hooks_.StillWaiting(latest->Owed);
}

} // namespace zarle
