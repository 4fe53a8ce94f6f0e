#pragma once

#include "base/Event.h"
#include "protocol/Forward.h"

namespace Protocol {

/// The dispatcher: one event for each message class, named like the class.
///
///     handler.S2CHello.Resubscribe({this, &Login::OnHello});   // void OnHello(const Ref<S2CHello>&)
///     handler.OnS2CHello(message);                             // raises it
class MessageHandler {
public:
    MessageHandler();
    ~MessageHandler();

    /// For code that is generic in the message class.
    template <class Message>
    ::Event<Ref<Message>>& EventFor() {
        return EventOf(static_cast<Message*>(nullptr));
    }

#define DECLARE_EVENT(Id, Name, Class)                                                                                 \
public:                                                                                                                \
    ::Event<Ref<Protocol::Class>> Class;                                                                               \
    void On##Class(const Ref<Protocol::Class>& message);                                                               \
                                                                                                                       \
private:                                                                                                               \
    auto& EventOf(Protocol::Class*) {                                                                                  \
        return Class;                                                                                                  \
    }

    PROTOCOL_MESSAGES(DECLARE_EVENT)
#undef DECLARE_EVENT
};

} // namespace Protocol
