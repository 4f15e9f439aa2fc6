#include "network/session/PeerWaits.h"

#include <algorithm>

namespace zarle {

namespace {

bool Any(const SocketSet& set) {
    return std::ranges::any_of(set, [](bool b) { return b; });
}

} // namespace

PeerWaits::PeerWaits(PeerWaitHooks hooks) : hooks_(std::move(hooks)) {
    limit_.OnSpent([this] {
        const SocketSet silent = OwedByPrograms();
        // Nobody owes this side anything: the waits go on.
        if (!Any(silent)) return limit_.Heard();
        hooks_.Silent(silent);
    });
    notice_.setSingleShot(true);
    QObject::connect(&notice_, &QTimer::timeout, [this] { Notice(); });
}

int PeerWaits::Open(const PeerWait& wait, const SocketSet& owed, std::function<void()> then) {
    const bool onItsOwn = static_cast<bool>(then);
    Open_& opened = waits_.emplace_back(Open_{nextId_++, wait, owed, std::nullopt, std::move(then), onItsOwn});
    const int id = opened.Id;
    hooks_.Marks(wait, true);
    if (!Any(owed)) {
        Finish(opened, WaitEnd::Done);
    } else {
        notice_.start(noticeMs_);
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
    mover_ = -1;
    for (Open_& wait : waits_)
        if (!wait.End) Finish(wait, how);
    Forget();
    UpdateLimit();
}

void PeerWaits::WatchMover(int index) {
    mover_ = index;
    if (index >= 0) notice_.start(noticeMs_);
    UpdateLimit();
}

bool PeerWaits::ExchangeUnderWay() const {
    return std::ranges::any_of(waits_, [](const Open_& wait) {
        return !wait.End && !wait.OnItsOwn && wait.What.Who == PeerWait::By::Program;
    });
}

bool PeerWaits::Waiting() const {
    return !due_.empty() || std::ranges::any_of(waits_, [](const Open_& wait) { return !wait.End; });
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
    for (auto it = waits_.rbegin(); it != waits_.rend(); ++it) {
        if (it->End) continue;
        hooks_.Marks(it->What, true);
        break;
    }
    if (how == WaitEnd::Done && wait.Then) due_.push_back({std::move(wait.Then), generation_});
}

// Continuations are forgotten once ended; a caller's wait stays until the caller closes it.
void PeerWaits::Forget() {
    std::erase_if(waits_, [](const Open_& wait) { return wait.End && wait.OnItsOwn; });
}

SocketSet PeerWaits::OwedByPrograms() const {
    SocketSet owed{};
    for (const Open_& wait : waits_) {
        if (wait.End || wait.What.Who != PeerWait::By::Program) continue;
        for (size_t i = 0; i < owed.size(); ++i) owed[i] = owed[i] || wait.Owed[i];
    }
    if (mover_ >= 0) owed[static_cast<size_t>(mover_)] = true;
    return owed;
}

void PeerWaits::UpdateLimit() {
    const bool owed = Any(OwedByPrograms());
    if (owed && !limit_.Running()) limit_.Begin(hooks_.LimitMs());
    if (!owed && limit_.Running()) limit_.End();
    // Nothing left to tell of.
    if (mover_ < 0 && std::ranges::none_of(waits_, [](const Open_& wait) { return !wait.End; })) notice_.stop();
}

void PeerWaits::Notice() {
    for (auto it = waits_.rbegin(); it != waits_.rend(); ++it) {
        if (it->End) continue;
        hooks_.StillWaiting(it->Owed);
        return;
    }
    if (mover_ >= 0) {
        SocketSet mover{};
        mover[static_cast<size_t>(mover_)] = true;
        hooks_.StillWaiting(mover);
    }
}

} // namespace zarle
