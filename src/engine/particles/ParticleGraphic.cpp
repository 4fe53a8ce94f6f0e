/*
 * Turns the particles of the system on the same object into canvas triangles. It keeps no
 * particles itself: the system marks the mesh dirty as it advances, and BuildMesh then reads the
 * system's list afresh.
 */
#include "engine/particles/ParticleGraphic.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Engine {

Handle<ParticleGraphic> ParticleGraphic::Of(GameObject& object) {
    const Handle<ParticleGraphic> graphic = object.GetComponent<ParticleGraphic>();
    return graphic ? graphic : object.AddComponent<ParticleGraphic>();
}

void ParticleGraphic::Awake() {
    const Handle<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system->Materials.empty())
        SetMaterial(system->Materials.front());
    else if (!system->_sprite)
        SetMaterial(Material::Builtin(Shading::SoftDot));
}

void ParticleGraphic::BuildMesh(UiMesh& mesh) {
    const ParticleSystem& system = *GetComponent<ParticleSystem>();
    if (system._particles.empty())
        return;

    Rect uv = WholeTexture;
    if (const Sprite* sprite = system._sprite.Get()) {
        // Asks for the sprite as large as the biggest particle is drawn. With a 64x32 sprite, a
        // Size.Max of 2 and 50 pixels per unit, that is 100x50.
        const AtlasRegion region =
            sprite->Region(sprite->Size() * (system.Size.Max * PixelsPerUnit() / sprite->Size().x));
        mesh.UseTexture(region.Page);
        uv = region.Uv;
    }

    for (const Particle& particle : system._particles) {
        const ParticleSystem::Quad quad = system.QuadOf(particle, Math::Right, Math::Up);
        int last = 0;
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Maps corner values 0 and 1 to -1 and 1, so (0, 1) lies left of the centre and above
            // it.
            const Vec3 point = quad.Center + quad.HalfRight * (2 * corner.x - 1) + quad.HalfUp * (2 * corner.y - 1);
            last = mesh.AddVertex(GetTransform().InverseTransformPoint(point), quad.Color, uv.Min + uv.Size * corner);
        }
        // `last` is the quad's fourth vertex: for the first quad it is 3, giving 0-1-2 and 0-2-3.
        mesh.AddTriangle(last - 3, last - 2, last - 1);
        mesh.AddTriangle(last - 3, last - 1, last);
    }
}

} // namespace Engine
