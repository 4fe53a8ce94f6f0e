#include "framework/FrameworkTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/dynamics/UIDynoMoveToTarget.h"
#include "framework/dynamics/UIDynoScaler.h"
#include "framework/events/EventComponents.h"
#include "framework/tags/TagThisGameObject.h"

void RegisterFrameworkTypes(TypeRegistry& types) {
    using namespace HVUtils;
    using namespace HVUtils::Events::Components;
    using namespace HVUtils::UIResourceAnimations;

    types.Add<Events::GameEvent<>, Events::GameObjectGameEvent, Events::StringGameEvent>();
    types.Add<GameEventOnEnable, GameObjectsActiveState>();
    types.Add<Dynamics::DynoPreset, Dynamics::FollowObjectDynamics, UIDynoMoveToTarget, UIDynoScaler>();
    types.Add<Tags::TagTable, Tags::TagThisGameObject>();
}
