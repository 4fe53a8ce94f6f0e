/*
 * Controls one started sound through its audio source, which may disappear before the handler
 * does.
 */
#include "framework/sounds/SoundHandler.h"

#include "engine/audio/AudioClip.h"

namespace HVUtils::Sounds {

void SoundHandler::Stop() {
    // WaitForTrim would otherwise take the silence for the end of the first pass and restart the
    // loop.
    _pendingRestart = nullptr;
    if (Source)
        Source->Stop();
}

bool SoundHandler::IsActive() const {
    // A pending restart counts as active, so Update does not remove a trimmed loop between its
    // first pass and the repeats.
    return Source && (Source->IsPlaying() || _pendingRestart);
}

float SoundHandler::Length() const {
    return Source && Source->Clip ? Source->Clip->Length() : 0;
}

void SoundHandler::AttachToObject(Handle<Transform> transform, float spatialBlend, float minDistance,
                                  float maxDistance) {
    _attachedTo = transform;
    Source->SpatialBlend = spatialBlend;
    Source->MinDistance = minDistance;
    Source->MaxDistance = maxDistance;
}

} // namespace HVUtils::Sounds
