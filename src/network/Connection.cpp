/*
 * Frames messages for the game server and unpacks what it sends. On the way out, Send() lets a
 * message write itself into the one shared builder between BeginMessage and EndMessage. On the way
 * in, a payload's type picks the decoder, and the decoded message dispatches itself to
 * MessageHandler. Awake finds the transport, which connecting and sending depend on.
 */
#include "network/Connection.h"

#include "protocol/Messages.h"

namespace Network {
namespace {

constexpr std::string_view MagicHeader = "!!VOLKEN";

} // namespace

void Connection::Describe(TypeBuilder<Connection>& type) {
    type.WakeOrder(WakeOrder);
}

void Connection::Validate(DataCheck& check) {
    if (!GetComponent<IClientConnection>())
        check.Error("the connection needs a transport on its object");
}

void Connection::Awake() {
    Singleton::Awake();
    _connection = GetComponent<IClientConnection>();
    _connection->Disconnected.Subscribe({this, [this] { Disconnected.Raise(); }});
    _connection->MessageReceived.Subscribe({this, &Connection::OnMessageReceived});
    _connection->Connected.Subscribe({this, [this] { Connected.Raise(); }});
}

void Connection::OnDestroy() {
    Singleton::OnDestroy();
    // The handle is still empty when Awake has not run.
    if (_connection)
        Close();
}

void Connection::Connect(const std::string& host) {
    if (IsConnected())
        Close();
    _connection->Connect(host);
}

void Connection::SendMagicHeader() {
    Log::Info("Sending Message header:...");
    // These are raw bytes without a message type in front, so they bypass the builder.
    if (!_connection->Send({reinterpret_cast<const std::uint8_t*>(MagicHeader.data()), MagicHeader.size()}))
        Log::Warning("Failed to send Message header!");
}

std::optional<Protocol::MessageType> Connection::BeginMessage(const std::type_info& messageClass) {
    if (!IsConnected())
        return std::nullopt;
    const auto type = Protocol::Messages::PayloadToMessage(messageClass);
    if (!type)
        Log::Warning("Cant resolve message name for type: {0}", FullTypeName(messageClass));
    // The builder is reused for each message. Resetting it here also clears what a message that
    // did not fit has left behind.
    _builder.Reset();
    return type;
}

void Connection::EndMessage(Protocol::MessageType type) {
    // The builder fills backwards, so the type is written last in order to come first in the
    // payload.
    _builder.PrependVarInt(static_cast<std::int32_t>(type));
    const Protocol::ByteSegment payload = _builder.GetBuffer();
    _connection->Send(payload);
    Log::Info(">>> <b>{0}</b> {1} bytes", type, payload.size());
}

void Connection::OnMessageReceived(Protocol::ByteSegment payload) {
    Protocol::Reader reader(payload);
    const auto type = static_cast<Protocol::MessageType>(reader.ReadVarInt());
    // The number comes off the wire, and the cast accepts values that the enum does not declare.
    if (!IsDeclared(type))
        return Log::Warning("No such message type: {0}", type);
    const Protocol::Messages::Decoder decode = Protocol::Messages::MessageToPayload(type);
    if (!decode)
        return Log::Warning("No payload type defined for message type: {0}", type);

    // The reader already stands behind the type, so the decoder starts at the message's own
    // fields.
    const Ref<Protocol::IMessage> message = decode(reader);
    Log::Info("<<< <b>{0}</b> {1} bytes", type, payload.size());
    message->Dispatch(MessageHandler);
}

} // namespace Network
