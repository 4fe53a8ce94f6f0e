#pragma once

#include "engine/Core.h"
#include "engine/scene/Scene.h"

namespace CameraManagement {

struct CameraPositionKey {
    static void Describe(TypeBuilder<CameraPositionKey>& type);

    /// For whoever reads the data.
    std::string Description;
    /// Width over height.
    float AspectRatio = 0;
    Vec3 Position{0};
    Quat Rotation = Math::NoRotation;
};

/// One viewpoint, authored for several shapes of screen and blended between them.
class CameraPosition final : public Asset {
public:
    static void Describe(TypeBuilder<CameraPosition>& type);

    /// That of the main camera, or 16:9 without one.
    static float CurrentAspectRatio();

    /// The keys on either side of a ratio. Throws when there are none.
    std::pair<CameraPositionKey, CameraPositionKey> GetLeftRightKeys(float aspectRatio) const;

    Pose SampleAlignedPositionRotation(float aspectRatio) const;
    Pose SampleAlignedPositionRotationForCurrentAspectRatio() const;

    /// The command "Reorder by aspect ratio".
    void OrderByAspectRatio();

    /// In ascending order of aspect ratio.
    List<CameraPositionKey> Positions;
};

} // namespace CameraManagement
