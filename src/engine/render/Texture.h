#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderState.h"

namespace Engine {

namespace Gpu {
class Image;
class Target;
} // namespace Gpu

/// An image that shaders can read. It reaches the GPU when it is first drawn with.
class Texture : public Asset {
public:
    /// Its pixels are undefined until they are set.
    static Handle<Texture> Create(int width, int height);
    static Handle<Texture> Create(int width, int height, Color fill);

    explicit Texture(Vec2Int size = {1, 1});
    ~Texture() override;

    int Width() const { return _descriptor.Size.x; }
    int Height() const { return _descriptor.Size.y; }

    /// `corner` is the bottom-left pixel to replace.
    void SetPixels(Vec2Int corner, Bitmap pixels);

    const Gpu::Image& Image() const;

protected:
    /// Gives a new image its first pixels.
    virtual void Fill(Gpu::Image&) const {}

    RenderTextureDescriptor _descriptor;
    mutable std::unique_ptr<Gpu::Image> _image;

private:
    mutable std::vector<std::pair<Vec2Int, Bitmap>> _pending;
};

/// A texture that cameras and command buffers draw into. It starts out clear.
class RenderTexture final : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    static Handle<RenderTexture> Create(const RenderTextureDescriptor& descriptor);

    explicit RenderTexture(const RenderTextureDescriptor& descriptor = {});
    ~RenderTexture() override;

    const RenderTextureDescriptor& Descriptor() const { return _descriptor; }

    RenderTextureFormat Format() const { return _descriptor.Format; }
    void SetFormat(RenderTextureFormat format);

    /// Gives its GPU memory back. It gets new memory, cleared, when it is next used.
    void Release();

    Bitmap ReadPixels() const;

    const Gpu::Target& Target() const;

    void OnFieldsChanged() override;

private:
    void Fill(Gpu::Image& image) const override;

    Vec2Int _size;
    RenderTextureFormat _format;
    mutable std::unique_ptr<Gpu::Target> _target;
};

} // namespace Engine
