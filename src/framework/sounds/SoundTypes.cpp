/*
 * Registers the sound assets, the manager and the components with the type registry.
 */
#include "framework/sounds/SoundTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/sounds/SoundComponents.h"
#include "framework/sounds/SoundManager.h"

namespace HVUtils::Sounds {

void RegisterSoundTypes(TypeRegistry& types) {
    types.Add<SoundAsset, SoundGroupAsset, SoundManager>();
    // BaseSoundOnEvent is left out, as its pure virtual methods keep it from being created.
    types.Add<BackgroundMusicOnEvent, PlaySoundOnButtonDown, PlaySoundOnEnable, PlaySoundOnStart, SoundTrimmerTest>();
}

} // namespace HVUtils::Sounds
