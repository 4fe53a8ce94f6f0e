#include "protocol/MessageHandler.h"

namespace Protocol {

MessageHandler::MessageHandler() = default;
MessageHandler::~MessageHandler() = default;

#define DEFINE_RAISE(Id, Name, Class)                                                                                  \
    void MessageHandler::On##Class(const Ref<Protocol::Class>& message) {                                              \
        Class.Raise(message);                                                                                          \
    }
PROTOCOL_MESSAGES(DEFINE_RAISE)

} // namespace Protocol
