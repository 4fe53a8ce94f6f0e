/*
 * Keeps a list of the enabled renderers for each run, and turns each kind into entries of a render
 * queue. The pipeline walks that list once per camera pass and has each visible renderer submit
 * itself. Materials are shared until OwnMaterial is called, and the copies it makes belong to the
 * renderer, which destroys them with itself.
 */
#include "engine/render/Renderer.h"

#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

struct RunningRenderers : std::vector<Renderer*> {};

} // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("Material", &Renderer::Materials);
    type.Field("Color", &Renderer::Color);
    type.Field("SortingOrder", &Renderer::SortingOrder);
}

std::span<Renderer* const> Renderer::All() {
    return PerRun<RunningRenderers>();
}

void Renderer::OnEnable() {
    auto& running = PerRun<RunningRenderers>();
    _slot = static_cast<int>(running.size());
    running.push_back(this);
}

// Fills the gap with the last entry, so removal takes constant time but changes the order:
// disabling A in A, B, C leaves C, B. When this renderer is itself the last entry, the swap writes
// its own slot back, so _slot may only be reset to -1 at the end.
void Renderer::OnDisable() {
    auto& running = PerRun<RunningRenderers>();
    if (_slot < 0)
        return;
    running[static_cast<std::size_t>(_slot)] = running.back();
    running.back()->_slot = _slot;
    running.pop_back();
    _slot = -1;
}

void Renderer::OnDestroy() {
    for (const MaterialCopy& copy : std::exchange(_copies, {}))
        Destroy(copy.Copy);
}

const Material* Renderer::FirstMaterial() const {
    return Materials.empty() ? nullptr : Materials.front().Get();
}

// Going from material A to B and back to A returns the first copy of A, with whatever was changed
// on it. A renderer without a material gets one of its default shading, remembered under a null
// original. Copies that have been destroyed are skipped and made anew.
Handle<Material> Renderer::OwnMaterial() {
    const Material* current = FirstMaterial();
    if (Materials.empty())
        Materials.emplace_back();

    // A copy is kept for each original, so that a pooled object which swaps materials does not pile them up.
    for (const MaterialCopy& known : _copies)
        if (known.Copy && (known.Copy == current || known.Original == current))
            return Materials.front() = known.Copy;

    const Handle<Material> copy = current ? CloneAsset(Materials.front()) : Material::Create(DefaultShading());
    _copies.push_back({current, copy});
    return Materials.front() = copy;
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("Mesh", &MeshRenderer::Mesh);
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (!Mesh)
        return;
    const Mat4& matrix = GetTransform().LocalToWorld();
    // Submitted outside the loop, so that an empty list still draws the mesh once, with the
    // built-in material.
    queue.AddMesh(*Mesh, matrix, Color, FirstMaterial());
    for (int i = 1; i < Materials.Count(); ++i)
        queue.AddMesh(*Mesh, matrix, Color, Materials[i].Get());
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("Sprite", &SpriteRenderer::Sprite);
    type.Field("Width", &SpriteRenderer::Width);
    type.Field("FaceCamera", &SpriteRenderer::FaceCamera);
}

void SpriteRenderer::Submit(RenderQueue& queue) {
    if (!Sprite)
        return;
    const Mat4& matrix = GetTransform().LocalToWorld();
    // A width of 2 for a picture of 200 by 100 gives a factor of 0.005, and so half sizes of 1 and
    // 0.5.
    const Vec2 half = Sprite->Size() * (0.5f * Width / Sprite->Size().x);
    Vec3 right = matrix[0] * half.x, up = matrix[1] * half.y;
    // Only the directions are replaced: the lengths keep the object's scale, while its rotation is
    // ignored.
    if (FaceCamera) {
        right = queue.View.Right * glm::length(right);
        up = queue.View.Up * glm::length(up);
    }

    const Vec3 center = matrix[3];
    if (!queue.View.Sees(center, glm::length(right + up)))
        return;
    const AtlasRegion region = queue.RegionOf(*Sprite, center, 2 * glm::length(right));
    queue.AddQuad(center, right, up, region.Uv, Color, {FirstMaterial(), region.Page.Get()});
}

} // namespace Engine
