#pragma once

#include "engine/tasks/Task.h"
#include "protocol/Forward.h"

#include <string>

namespace Network {
class Connection;
}

/// The handshake with the game server. Whatever a step subscribes to, it lets go of however it ends.
namespace Login::GameServerConnection {

/// Connects, sends the marker and the hello, and waits for the server's: all within ten seconds of scaled time.
Task<Ref<Protocol::S2CHello>> ConnectToGameServer(Handle<Network::Connection> connection, std::string gameServerHost,
                                                  Ref<Protocol::C2SHello> helloMessage,
                                                  CancellationToken cancellationToken);

Task<> Connect(Handle<Network::Connection> connection, std::string host, CancellationToken cancellationToken);

Task<Ref<Protocol::S2CHello>> SendAndReceiveHello(Handle<Network::Connection> connection,
                                                  Ref<Protocol::C2SHello> helloMessage,
                                                  CancellationToken cancellationToken);

} // namespace Login::GameServerConnection
