/*
 * Passes transport calls to a TCP client and raises the client's events as its own. OnEnable
 * creates the client, so connecting, sending and polling need the component to have been enabled,
 * while IsConnected and Close also cope without a client.
 */
#include "network/TcpConnectionBehavior.h"

#include "engine/net/TcpClient.h"
#include "engine/net/Url.h"
#include "network/Connection.h"

namespace Network {
namespace {

constexpr std::uint16_t DefaultPort = 6789;
constexpr std::size_t MaxMessageSize = 262144;
constexpr int MaxEventsPerFrame = 100;

} // namespace

void TcpConnectionBehavior::Describe(TypeBuilder<TcpConnectionBehavior>& type) {
    type.WakeOrder(Connection::WakeOrder);
}

bool TcpConnectionBehavior::IsConnected() const {
    return _client && _client->IsConnected();
}

void TcpConnectionBehavior::Connect(const std::string& uri) {
    const Engine::Url url = Engine::Url::Parse(uri);
    // A port in the address wins; without one the connection goes to 6789.
    _client->Connect(url.Host, url.Port.value_or(DefaultPort));
}

bool TcpConnectionBehavior::Send(Protocol::ByteSegment data) {
    return _client->Send(data);
}

void TcpConnectionBehavior::Close() {
    if (_client)
        _client->Disconnect();
}

void TcpConnectionBehavior::OnEnable() {
    // Each enabling starts with a new client, so the subscriptions below have to be made again
    // each time.
    _client = MakeRef<Engine::TcpClient>(MaxMessageSize);
    _client->Connected.Subscribe({this, [this] { Connected.Raise(); }});
    _client->Disconnected.Subscribe({this, [this] { Disconnected.Raise(); }});
    _client->DataReceived.Subscribe({this, [this](Protocol::ByteSegment payload) { MessageReceived.Raise(payload); }});
}

void TcpConnectionBehavior::Update() {
    const Ref<Engine::TcpClient> client = _client; // A handler may enable this component anew.
    client->Poll(MaxEventsPerFrame);
}

} // namespace Network
