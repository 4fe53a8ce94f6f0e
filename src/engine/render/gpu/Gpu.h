#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Properties.h"
#include "engine/render/RenderState.h"

#include <span>

/// All that we use of OpenGL ES. Everything here needs the window's context.
namespace Engine::Gpu {

/// Owns names that the driver has handed out.
class Resource {
public:
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
};

class Image : Resource {
public:
    Image(Vec2Int size, RenderTextureFormat format, TextureFilter filter);
    ~Image();

    void Upload(Vec2Int corner, const Bitmap& pixels);
    void Bind(int unit) const;

private:
    friend class Target;

    unsigned _texture = 0;
};

/// Something to draw into: an image, or multisampled storage that is resolved into another target.
class Target : Resource {
public:
    Target(const RenderTextureDescriptor& descriptor, const Image& color);
    Target(const RenderTextureDescriptor& descriptor, int samples);
    ~Target();

    const RenderTextureDescriptor& Descriptor() const { return _descriptor; }

    void Bind() const;
    void CopyTo(const Target& other) const;
    void CopyToWindow() const;
    Bitmap Read() const;

private:
    void Complete(int samples);
    void Copy(unsigned framebuffer) const;

    RenderTextureDescriptor _descriptor;
    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _depth = 0;
};

class Program : Resource {
public:
    /// Throws `FormatError` with the compiler's complaint.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();

    struct Uniform {
        PropertyId Id;
        int Location;
        unsigned Type;
        /// The texture unit of a sampler, else -1.
        int Unit;
    };

    std::span<const Uniform> Uniforms() const { return _uniforms; }

    void Use(const Mat4& viewProjection) const;
    static void Set(const Uniform& uniform, Vec4 value);

private:
    void FindUniforms();

    unsigned _program = 0;
    int _viewProjection = -1;
    std::vector<Uniform> _uniforms;
};

/// One copy of a mesh in the world.
struct Instance {
    /// The first three rows of its matrix.
    Vec4 Rows[3];
    Engine::Color32 Color;

    Instance(const Mat4& matrix, Color32 color);
};

class InstanceBuffer : Resource {
public:
    InstanceBuffer();
    ~InstanceBuffer();

    void Upload(std::span<const Instance> instances);

    /// For the next draw of the geometry that is bound.
    void Select(int first) const;

private:
    unsigned _buffer = 0;
};

struct Range {
    int First = 0;
    int Count = 0;
};

class Geometry : Resource {
public:
    enum class Use { Static, Stream };

    explicit Geometry(Use use);
    ~Geometry();

    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void Upload(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices);

    void Draw(Topology topology, Range indices) const;
    void Draw(Topology topology, Range indices, const InstanceBuffer& buffer, Range instances) const;

private:
    void Store(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    Use _use;
    unsigned _array = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
};

enum class Cull { None, Back, Front };

struct State {
    BlendMode Blend = BlendMode::Alpha;
    bool DepthTest = false;
    Gpu::Cull Cull = Cull::None;
};

/// Only what is opaque writes depth.
void Apply(const State& state);
void Clip(const std::optional<Rect>& pixels);
void Clear(std::optional<Color> color, bool depth);

/// True when there is no GPU, and the driver draws with the processor.
bool IsSoftware();

/// Waits until everything has been drawn.
void Finish();

} // namespace Engine::Gpu
