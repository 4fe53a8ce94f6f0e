/*
 * Tokens and their source share one state, which is cancelled at most once. Code that cancels it
 * later, such as a timer or a linked source's callback, holds the state weakly and so does not
 * keep it alive. A linked state owns its registrations with the other tokens, and they end with
 * it.
 */
#include "engine/tasks/Cancellation.h"

#include "base/Log.h"
#include "engine/tasks/Task.h"

struct Detail::CancellationState {
    void Cancel() {
        // Set before the callbacks run, so a nested `Cancel` returns here and a nested `Register`
        // calls back at once.
        if (std::exchange(IsCancelled, true))
            return;
        Cancelled.ForEach([](const Callback<>& callback) { Log::Guard(nullptr, callback); });
        Cancelled.Clear();
    }

    bool IsCancelled = false;
    Event<> Cancelled;
    std::vector<CancellationRegistration> Links;
    /// Kept, so that a time-out still fires for a linked source after its own source was let go.
    std::vector<CancellationToken> Followed;
};

namespace {

using WeakState = std::weak_ptr<Detail::CancellationState>;

// The lock keeps the state alive through `Cancel`, even if a callback drops the last source.
void CancelIfKept(const WeakState& weak) {
    if (const auto state = weak.lock())
        state->Cancel();
}

Task<> CancelLater(WeakState state, float seconds) {
    co_await Delay(seconds);
    CancelIfKept(state);
}

} // namespace

bool CancellationToken::IsCancelled() const {
    return _state && _state->IsCancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled())
        throw CancelledError();
}

CancellationRegistration CancellationToken::Register(Callback<> callback) const {
    if (!_state)
        return {};
    if (IsCancelled()) {
        callback();
        return {};
    }
    auto owner = std::make_unique<Trackable>();
    _state->Cancelled.Subscribe({owner.get(), [callback] { callback(); }});
    return CancellationRegistration(std::move(owner));
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<Detail::CancellationState>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource linked;
    const WeakState state = linked._token._state;
    for (const CancellationToken& token : tokens)
        linked._token._state->Links.push_back(token.Register([state] { CancelIfKept(state); }));
    linked._token._state->Followed = tokens;
    return linked;
}

void CancellationSource::Cancel() const {
    CancelIfKept(_token._state);
}

void CancellationSource::CancelAfter(float seconds) const {
    CancelLater(_token._state, seconds);
}

CancellationToken CancellationSource::Renew() {
    const CancellationSource fresh;
    // The fresh state is in place before the old one is cancelled, so a callback that asks this
    // source for a token gets the new one.
    std::exchange(*this, fresh).Cancel();
    return fresh.Token();
}
