#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// Draws the particle system of its object on a canvas. The system adds it by itself.
class ParticleGraphic final : public Graphic {
public:
    /// The object's own, added if it has none; a copy of a live object has one already.
    static Handle<ParticleGraphic> Of(GameObject& object);

    ParticleGraphic() { SetRaycastTarget(false); }

private:
    void Awake() override;
    void BuildMesh(UiMesh& mesh) override;
};

} // namespace Engine
