#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Properties.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderSource.h"

namespace Engine {

namespace Gpu {
class Program;
}

/// The GLSL of a .glsl file, which defines `vec4 Shade()`. It is compiled when first drawn with.
class Shader final : public Asset {
public:
    explicit Shader(std::string source);
    ~Shader() override;

    /// 1, unless the source says `#pragma passes N`.
    int PassCount() const;

    /// Null when the source does not compile, which is logged once.
    const Gpu::Program* ProgramFor(const ShaderVariant& variant) const;

private:
    std::string _source;
    mutable std::vector<std::pair<ShaderVariant, std::unique_ptr<Gpu::Program>>> _programs;
};

/// A shader and the values for it. It serves meshes and the UI alike.
class Material final : public Asset {
public:
    static constexpr int OpaqueQueue = 2000;
    static constexpr int ShadowQueue = 2500;
    /// From here on things are drawn from far to near.
    static constexpr int TransparentQueue = 3000;

    static void Describe(TypeBuilder<Material>& type);

    static Handle<Material> Create(Engine::Shading shading);

    /// Shared by everything that has no material of its own.
    static Material& Builtin(Engine::Shading shading);

    Material();

    void SetFloat(PropertyId id, float value) { Properties.SetFloat(id, value); }
    void SetVector(PropertyId id, Vec4 value) { Properties.SetVector(id, value); }
    void SetColor(PropertyId id, Color value) { Properties.SetColor(id, value); }

    const Engine::Shader& ShaderInUse() const;
    BlendMode BlendInUse() const;
    int QueueInUse() const;

    Engine::Shading Shading = Shading::Lit;
    /// Takes the place of `Shading`.
    Handle<Engine::Shader> Shader;
    Handle<Texture> MainTexture;
    PropertyBlock Properties;

    /// Unless set, lit materials are opaque and all others blended.
    std::optional<BlendMode> Blend;
    /// Lower numbers are drawn first. Unless set, it follows from the blending.
    std::optional<int> Queue;
    bool TwoSided = false;
    bool DepthTest = true;
};

} // namespace Engine
