/*
 * Declares the call that registers the sound types.
 */
#pragma once

class TypeRegistry;

namespace HVUtils::Sounds {

void RegisterSoundTypes(TypeRegistry& types);

} // namespace HVUtils::Sounds
