#include "protocol/Messages.h"

#include "protocol/AllMessages.h"
#include "protocol/MessageHandler.h"

#include <typeindex>
#include <unordered_map>

namespace Protocol::Messages {
namespace {

/// What a decoded message needs to know of its class.
struct MessageClass {
    MessageType Type;
    void (*Write)(const void* message, Builder& builder);
    void (*Raise)(const std::shared_ptr<void>& message, MessageHandler& handler);
};

class DecodedMessage final : public IMessage {
public:
    DecodedMessage(MessageClass messageClass, std::shared_ptr<void> message)
        : _class(messageClass), _message(std::move(message)) {}

    MessageType Type() const override { return _class.Type; }
    void WriteTo(Builder& builder) const override { _class.Write(_message.get(), builder); }
    void Dispatch(MessageHandler& handler) const override { _class.Raise(_message, handler); }

private:
    MessageClass _class;
    std::shared_ptr<void> _message;
};

template <MessageType Type, class Message, auto Raise>
Ref<IMessage> DecodeBody(Reader& reader) {
    constexpr MessageClass messageClass{
        Type, [](const void* message, Builder& builder) { static_cast<const Message*>(message)->WriteTo(builder); },
        [](const std::shared_ptr<void>& message, MessageHandler& handler) {
            (handler.*Raise)(Ref<Message>(std::static_pointer_cast<Message>(message)));
        }};
    return MakeRef<DecodedMessage>(messageClass, std::shared_ptr<void>(Message::ReadFrom(reader).Shared()));
}

} // namespace

Decoder MessageToPayload(MessageType type) {
#define DECODER_CASE(Id, Name, Class)                                                                                  \
    case MessageType::Name:                                                                                            \
        return DecodeBody<MessageType::Name, Class, &MessageHandler::On##Class>;

    switch (type) { PROTOCOL_MESSAGES(DECODER_CASE) }
    return nullptr;
}

std::optional<MessageType> PayloadToMessage(const std::type_info& messageClass) {
#define ID_ENTRY(Id, Name, Class) {typeid(Class), MessageType::Name},

    static const std::unordered_map<std::type_index, MessageType> ids{PROTOCOL_MESSAGES(ID_ENTRY)};
    const auto found = ids.find(messageClass);
    return found != ids.end() ? std::optional(found->second) : std::nullopt;
}

Ref<IMessage> Decode(ByteSegment payload) {
    Reader reader(payload);
    const Decoder decoder = MessageToPayload(static_cast<MessageType>(reader.ReadVarInt()));
    return decoder ? decoder(reader) : nullptr;
}

} // namespace Protocol::Messages
