#pragma once

#include "framework/Singleton.h"
#include "network/IClientConnection.h"
#include "protocol/Builder.h"
#include "protocol/MessageHandler.h"
#include "protocol/MessageType.h"
#include "protocol/Record.h"

namespace Network {

/// The one link to the game server. Its transport is another component of the same scene object.
class Connection final : public HVUtils::Singleton<Connection> {
public:
    /// Before everything else: boards subscribe to it as they start.
    static constexpr int WakeOrder = -300;

    static void Describe(TypeBuilder<Connection>& type);

    bool IsConnected() const { return _connection->IsConnected(); }

    /// Closes a link that is up first. The outcome arrives as `Connected` or `Disconnected`.
    void Connect(const std::string& host);
    void Close() { _connection->Close(); }

    /// The marker that must be the first payload on a new link.
    void SendMagicHeader();

    /// While the link is down the message is dropped without a word.
    template <Protocol::IBuildable T>
    void Send(const T& message) {
        if (const auto type = BeginMessage(typeid(T))) {
            message.WriteTo(_builder);
            EndMessage(*type);
        }
    }

    void Validate(DataCheck& check) override;

    Protocol::MessageHandler MessageHandler;
    Event<> Connected;
    Event<> Disconnected;

private:
    void Awake() override;
    void OnDestroy() override;

    /// Empty when nothing is to be sent.
    std::optional<Protocol::MessageType> BeginMessage(const std::type_info& messageClass);
    void EndMessage(Protocol::MessageType type);
    void OnMessageReceived(Protocol::ByteSegment payload);

    Protocol::Builder _builder{131072};
    Handle<IClientConnection> _connection;
};

} // namespace Network
