#pragma once

#include "engine/tasks/Task.h"
#include "services/sdk/Sdk.h"

#include <string>

namespace Standin {

/// What the local services share: they answer in a later frame, tests can rig how, and they note what they are told
/// instead of sending it anywhere.
class LocalService : public Trackable {
public:
    /// Every note, which also goes to the debugger's "Logs/Local Services".
    static Event<std::string>& Noted();

    struct {
        bool Fails = false;
        /// Answers wait until this is off again.
        bool Stalls = false;
        /// For the answers that go to a `Listener`.
        bool UsesOtherThread = false;
    } Rigging;

protected:
    static void Note(const std::string& text);

    /// Ends when it is time to answer.
    Task<> Latency();

    template <class Answer>
    void Tell(const Sdk::Listener<Answer>& listener, std::type_identity_t<Answer> answer) const {
        OnAnswerThread([&] { listener(std::move(answer)); });
    }

private:
    void OnAnswerThread(const std::function<void()>& action) const;
};

} // namespace Standin
