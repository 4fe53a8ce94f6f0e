/*
 * Registers the framework's component and asset types with the type registry in a single function,
 * grouped by area.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/debugger/DebuggerComponent.h"
#include "framework/dynamics/DynoSound.h"
#include "framework/dynamics/UIDynoMoveToTarget.h"
#include "framework/dynamics/UIDynoScaler.h"
#include "framework/events/ButtonEvents.h"
#include "framework/events/EventComponents.h"
#include "framework/sounds/SoundTypes.h"
#include "framework/tags/TagThisGameObject.h"
#include "framework/utils/Preview.h"
#include "framework/utils/ResetScrollRectOnEnable.h"
#include "framework/utils/SimpleButton.h"

// A new framework type has to be added to one of these groups, or this function will not make it
// known to the registry.
void RegisterFrameworkTypes(TypeRegistry& types) {
    using namespace HVUtils;
    using namespace HVUtils::Events::Components;
    using namespace HVUtils::UIResourceAnimations;

    // GameEvent is a template, so the registry gets a concrete instance: the one with its default
    // arguments.
    types.Add<Events::GameEvent<>, Events::GameObjectGameEvent, Events::StringGameEvent>();
    types.Add<GameEventOnEnable, GameObjectsActiveState, UIEventOnButtonClick, UIGameObjectEventOnButtonClick>();
    types.Add<Dynamics::DynoPreset, Dynamics::FollowObjectDynamics, UIDynoMoveToTarget, UIDynoScaler, DynoSound>();
    // The sound types are listed in a function of their own, so additions to them belong there.
    Sounds::RegisterSoundTypes(types);
    types.Add<Tags::TagTable, Tags::TagThisGameObject>();
    types.Add<SimpleButton, ResetScrollRectOnEnable, Kellowin::Runtime::Preview>();
    types.Add<Debugger::DebuggerComponent, Debugger::DebuggerController>();
}
