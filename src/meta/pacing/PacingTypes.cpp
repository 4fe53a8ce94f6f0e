/*
 * Registers the pacing node and arranges for the service to start.
 */
#include "meta/pacing/PacingTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/pacing/PacingNode.h"
#include "meta/pacing/PacingService.h"

void RegisterPacingTypes(TypeRegistry& types) {
    types.Add<Pacing::PacingNode>();
    // Waits for the scene, because startup searches it for a connection.
    types.AfterSceneLoad.Subscribe([] { Pacing::PacingService::Instance().OnRuntimeInitialized(); });
}
