#pragma once

#include "base/Color.h"
#include "engine/render/ShaderSource.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class Material;
class Mesh;
class RenderQueue;
class Sprite;

/// Base of the components that cameras see. A subclass that overrides a hook of this class must call it.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// Those that are running.
    static std::span<Renderer* const> All();

    /// Called once for each camera that sees its layer. It must leave the scene as it is.
    virtual void Submit(RenderQueue& queue) = 0;

    /// Replaces the first material by a copy that only this renderer uses, unless it is one, and returns it.
    Handle<Material> OwnMaterial();

    /// A mesh is drawn once with each; other renderers use the first. Empty means the built-in one.
    List<Handle<Material>> Materials;

    /// Multiplies what is drawn. Unlike a material of its own, this costs no draw call.
    ::Color Color;

    /// Within one material queue, higher orders are drawn later.
    int SortingOrder = 0;

protected:
    /// Null when there is none.
    const Material* FirstMaterial() const;

    virtual Shading DefaultShading() const { return Shading::Unlit; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct MaterialCopy {
        Handle<const Material> Original;
        Handle<Material> Copy;
    };

    std::vector<MaterialCopy> _copies;
    int _slot = -1;
};

class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    void Submit(RenderQueue& queue) override;

    Handle<Engine::Mesh> Mesh;

private:
    Shading DefaultShading() const override { return Shading::Lit; }
};

/// A picture in the world, centred in the object's x-y plane.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    void Submit(RenderQueue& queue) override;

    Handle<Engine::Sprite> Sprite;
    /// In the object's units; the height follows from the picture's shape.
    float Width = 1;
    bool FaceCamera = false;
};

} // namespace Engine
