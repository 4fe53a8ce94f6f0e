#pragma once

#include "base/Event.h"

#include <memory>

namespace Detail {
struct CancellationState;
}

/// Keeps a callback registered with a token for as long as it lives.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    explicit CancellationRegistration(std::unique_ptr<Trackable> owner) : _owner(std::move(owner)) {}

private:
    std::unique_ptr<Trackable> _owner;
};

/// Tells a task that its result is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const;
    void ThrowIfCancelled() const;

    /// Calls back on cancellation, at once if that has already happened.
    CancellationRegistration Register(Callback<> callback) const;

private:
    friend class CancellationSource;

    std::shared_ptr<Detail::CancellationState> _state;
};

/// Cancels its tokens. Copies share the source; letting go of it cancels nothing.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled with any of these tokens.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    const CancellationToken& Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }

    void Cancel() const;

    /// In scaled time, checked once a frame.
    void CancelAfter(float seconds) const;

    /// Cancels what runs on the present token, and returns a fresh one.
    CancellationToken Renew();

private:
    CancellationToken _token;
};
