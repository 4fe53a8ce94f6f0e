#pragma once

#include "base/Log.h"
#include "engine/tasks/MainThread.h"
#include "services/sdk/Sdk.h"

#include <thread>

// Listeners for the outside services, which answer on threads of their own. Make them on the main thread.
namespace Integration {

/// Runs `action` in a later frame, even when the answer comes on the main thread.
template <class Answer>
Sdk::Listener<Answer> OnMainThreadAfterFrame(Callback<Answer> action) {
    return [action](Answer answer) { MainThread::Post([action, answer] { action(answer); }); };
}

/// Runs `action` on the main thread: at once when the answer comes there. What it throws is logged.
template <class Answer>
Sdk::Listener<Answer> AsGameThreadCallback(Callback<Answer> action) {
    return [action, gameThread = std::this_thread::get_id()](Answer answer) {
        if (std::this_thread::get_id() == gameThread)
            Log::Guard(nullptr, [&] { action(answer); });
        else
            OnMainThreadAfterFrame(action)(std::move(answer));
    };
}

} // namespace Integration
