#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class PropertyBlock;

/// The sun, which shines along the object's forward axis, and the air around it. A camera is lit by the last enabled
/// light on a layer that it sees, or else by a light with these defaults from its upper left.
class Light final : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    static void SetUpFor(const Camera& camera, PropertyBlock& globals);

    static constexpr ::Color Sunlight{0.42f, 0.38f, 0.28f}, Skylight{0.68f, 0.71f, 0.78f}, Bounce{0.62f, 0.6f, 0.6f};

    ::Color Color = Sunlight;
    /// The light on what faces up, and on what faces down, out of the sun.
    ::Color Sky = Skylight;
    ::Color Ground = Bounce;

    /// Lit things fade into `Fog` between these two distances. Equal distances mean no fog.
    Vec2 FogRange{};
    ::Color Fog;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
