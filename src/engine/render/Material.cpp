/*
 * Decides what a material is drawn with: its shader, blending and queue, each either set on the
 * material or derived from its shading. Shaders compile for a variant when it is first asked for
 * and keep the result. Built-in shaders and materials are made on first use and then shared for
 * the rest of the run.
 */
#include "engine/render/Material.h"

#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/Core.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {

namespace {

template <class T>
struct ByShading {
    Handle<T>& operator[](Shading shading) { return Items.at(static_cast<std::size_t>(shading)); }

    // Sized by DepthNormals, which must stay the last shading. A later one would make at() throw.
    std::array<Handle<T>, static_cast<int>(Shading::DepthNormals) + 1> Items;
};

} // namespace

Shader::Shader(std::string source) : _source(std::move(source)) {}

Shader::~Shader() = default;

int Shader::PassCount() const {
    constexpr std::string_view Pragma = "#pragma passes ";
    const std::size_t at = _source.find(Pragma);
    // Only one character is read, so a count has a single digit. What does not parse counts as 1.
    return at == std::string::npos ? 1 : Strings::Parse<int>(_source.substr(at + Pragma.size(), 1)).value_or(1);
}

const Gpu::Program* Shader::ProgramFor(const ShaderVariant& variant) const {
    for (const auto& [compiled, program] : _programs)
        if (compiled == variant)
            return program.get();

    // The null entry goes in before compiling, so a variant that fails is found by the loop above
    // next time and is neither compiled nor logged again.
    auto& program = _programs.emplace_back(variant, nullptr).second;
    try {
        program = std::make_unique<Gpu::Program>(VertexSource(variant), FragmentSource(variant, _source));
    } catch (const FormatError& error) {
        Log::Error(*this, "The shader {} does not compile: {}", Quote(Path()), std::string(error.what()));
    }
    // The program lives on the heap, so this pointer stays valid when the vector grows.
    return program.get();
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("Shading", &Material::Shading);
    type.Field("Shader", &Material::Shader);
    type.Field("MainTexture", &Material::MainTexture);
    type.Field("Properties", &Material::Properties);
    type.Field("Blend", &Material::Blend);
    type.Field("Queue", &Material::Queue);
    type.Field("TwoSided", &Material::TwoSided);
    type.Field("DepthTest", &Material::DepthTest);
}

// A material's own values win over the globals in Painter::Use, so these three hide globals of the
// same names.
Material::Material() {
    SetColor("_Color", Color::White);
    SetFloat("_Gloss", 0.16f);
    SetFloat("_Rim", 0.45f);
}

Handle<Material> Material::Create(Engine::Shading shading) {
    const Handle<Material> material = CreateAsset<Material>(EnumName(shading));
    material->Shading = shading;
    return material;
}

Material& Material::Builtin(Engine::Shading shading) {
    // One instance for each shading, so a change to it shows on everything that uses it.
    Handle<Material>& material = PerRun<ByShading<Material>>()[shading];
    if (!material)
        material = Create(shading);
    return *material;
}

const Shader& Material::ShaderInUse() const {
    if (Shader)
        return *Shader;
    Handle<Engine::Shader>& builtin = PerRun<ByShading<Engine::Shader>>()[Shading];
    if (!builtin)
        builtin = CreateAsset<Engine::Shader>(EnumName(Shading), std::string(ShadeFunction(Shading)));
    return *builtin;
}

BlendMode Material::BlendInUse() const {
    // A material with its own shader counts as blended even while Shading has its default, Lit.
    // With nothing else set, it gets Alpha here and queue 3000 below. Before the ::, the name
    // Shading finds the enum and not the field.
    const bool isSolid = !Shader && (Shading == Shading::Lit || Shading == Shading::DepthNormals);
    return Blend.value_or(isSolid ? BlendMode::Opaque : BlendMode::Alpha);
}

int Material::QueueInUse() const {
    if (BlendInUse() == BlendMode::Opaque)
        return Queue.value_or(OpaqueQueue);
    return Queue.value_or(Shading == Shading::BlobShadow ? ShadowQueue : TransparentQueue);
}

} // namespace Engine
