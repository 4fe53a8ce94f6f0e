#pragma once

#include "protocol/Builder.h"
#include "protocol/MessageType.h"
#include "protocol/Reader.h"
#include "protocol/Record.h"

#include <typeinfo>

namespace Protocol {

class MessageHandler;

/// A decoded message of whichever class its id named.
class IMessage {
public:
    virtual ~IMessage() = default;

    virtual MessageType Type() const = 0;
    virtual void WriteTo(Builder& builder) const = 0;

    /// Raises the event of the message's class. Every subscriber gets the same object and may keep it.
    virtual void Dispatch(MessageHandler& handler) const = 0;
};

/// The registry of message ids and classes. It holds no state and may be used on any thread.
namespace Messages {

/// Reads a body, from its byte count on.
using Decoder = Ref<IMessage> (*)(Reader&);

/// Null for a number that is no message id.
Decoder MessageToPayload(MessageType type);

/// Empty for a class that is no message.
std::optional<MessageType> PayloadToMessage(const std::type_info& messageClass);

/// Resets the builder and writes a whole payload into it: the id, then the body.
template <IBuildable Message>
ByteSegment Encode(const Message& message, Builder& builder) {
    builder.Reset();
    message.WriteTo(builder);
    if constexpr (std::is_same_v<Message, IMessage>)
        builder.PrependVarInt(static_cast<int32_t>(message.Type()));
    else
        builder.PrependVarInt(static_cast<int32_t>(PayloadToMessage(typeid(Message)).value()));
    return builder.GetBuffer();
}

/// Reads a whole payload. Empty when its id is unknown; a malformed body throws.
Ref<IMessage> Decode(ByteSegment payload);

} // namespace Messages
} // namespace Protocol
