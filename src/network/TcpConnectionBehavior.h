#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "network/IClientConnection.h"

namespace Engine {
class TcpClient;
}

namespace Network {

/// Binds the transport to the engine's TCP message client, which it polls once a frame.
class TcpConnectionBehavior final : public Component, public IClientConnection {
public:
    static void Describe(TypeBuilder<TcpConnectionBehavior>& type);

    bool IsConnected() const override;
    void Connect(const std::string& uri) override;
    bool Send(Protocol::ByteSegment data) override;
    void Close() override;

private:
    void OnEnable() override;
    void OnDisable() override { Close(); }
    void Update() override;

    Ref<Engine::TcpClient> _client;
};

} // namespace Network
