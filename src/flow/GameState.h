#pragma once

#include "framework/fsm/StateBehaviours.h"

namespace GameStates {

NAMED_ENUM(GameState, Login, MainMenu, GameCreated, Build, Battle, GameEnded);

/// Never asks for a switch: only the server moves the game on.
class EmptyState final : public HVUtils::FSM::IStateBehaviour<GameState> {
public:
    void StateStarted() override {}
    std::optional<GameState> StateUpdate() override { return std::nullopt; }
    void StateEnded() override {}
};

} // namespace GameStates
