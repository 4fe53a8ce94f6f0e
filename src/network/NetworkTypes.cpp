/*
 * Adds the connection and its TCP transport to the type registry.
 */
#include "network/NetworkTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "network/Connection.h"
#include "network/TcpConnectionBehavior.h"

void RegisterNetworkTypes(TypeRegistry& types) {
    types.Add<Network::Connection, Network::TcpConnectionBehavior>();
}
