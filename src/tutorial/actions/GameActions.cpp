#include "tutorial/actions/GameActions.h"

#include "network/Connection.h"
#include "protocol/messages/MatchActions.h"

namespace Tutorial::inline Actions {
namespace {

void SendPause(bool pause) {
    // Not `Instance`, which warns: a step is also stopped while the scene is being taken down.
    if (const auto connection = Scene::FindComponent<Network::Connection>())
        connection->Send(Protocol::C2SGamePause{.pause = pause});
}

} // namespace

void PauseGameExecutable::OnEnter() {
    SendPause(true);
}

void PauseGameExecutable::OnExit() {
    SendPause(false);
}

} // namespace Tutorial::inline Actions
