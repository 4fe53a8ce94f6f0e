/*
 * Keeps textures on the CPU side until drawing needs them. SetPixels only queues its pixels; Image
 * creates the GPU image on first use, lets Fill give it content, then uploads the queue in order.
 * A render texture uses Fill to build its target on that image, so both are made together and
 * released together.
 */
#include "engine/render/Texture.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/os/Window.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {

Handle<Texture> Texture::Create(int width, int height) {
    return CreateAsset<Texture>("texture", Vec2Int(width, height));
}

Handle<Texture> Texture::Create(int width, int height, Color fill) {
    const Handle<Texture> texture = Create(width, height);
    const Vec2Int size = texture->_descriptor.Size;
    // Half-transparent red (1, 0, 0, 0.5) is stored as (0.5, 0, 0, 0.5).
    const Color32 premultiplied = (fill * fill.a).WithAlpha(fill.a);
    texture->SetPixels({}, {size, std::vector(static_cast<std::size_t>(size.x * size.y), premultiplied)});
    return texture;
}

Texture::Texture(Vec2Int size) : _descriptor{glm::max(size, 1)} {}

Texture::~Texture() = default;

void Texture::SetPixels(Vec2Int corner, Bitmap pixels) {
    const Vec2Int end = corner + pixels.Size;
    if (corner.x < 0 || corner.y < 0 || end.x > Width() || end.y > Height() ||
        std::cmp_not_equal(pixels.Pixels.size(), pixels.Size.x * pixels.Size.y))
        throw ArgumentError("The pixels do not fit the texture.");
    // Pixels that cover the whole texture make the waiting ones pointless.
    if (pixels.Size == _descriptor.Size)
        _pending.clear();
    _pending.emplace_back(corner, std::move(pixels));
}

const Gpu::Image& Texture::Image() const {
    if (!_image) {
        Window::Current().RequireContext();
        _image = std::make_unique<Gpu::Image>(_descriptor.Size, _descriptor.Format, _descriptor.Filter);
        Fill(*_image);
    }
    // Comes after Fill, so that queued pixels land on top of the first content.
    for (const auto& [corner, pixels] : _pending)
        _image->Upload(corner, pixels);
    _pending.clear();
    return *_image;
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Base<Texture>();
    type.Field("Size", &RenderTexture::_size).AtMost(4096);
    type.Field("Format", &RenderTexture::_format);
}

Handle<RenderTexture> RenderTexture::Create(const RenderTextureDescriptor& descriptor) {
    return CreateAsset<RenderTexture>("render-texture", descriptor);
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : _size(descriptor.Size), _format(descriptor.Format) {
    _descriptor = descriptor;
    // A side of 0 or less becomes 1 here, while `_size` keeps the value as given.
    _descriptor.Size = glm::max(_size, 1);
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::OnFieldsChanged() {
    _descriptor.Size = glm::max(_size, 1);
    _descriptor.Format = _format;
    // The old image has the former size and format, so the next use must create another.
    Release();
}

void RenderTexture::SetFormat(RenderTextureFormat format) {
    _format = format;
    OnFieldsChanged();
}

void RenderTexture::Release() {
    _target.reset();
    _image.reset();
}

void RenderTexture::Fill(Gpu::Image& image) const {
    _target = std::make_unique<Gpu::Target>(_descriptor, image);
}

const Gpu::Target& RenderTexture::Target() const {
    // Called for its effect: creating the image runs Fill, which sets `_target`.
    Image();
    return *_target;
}

Bitmap RenderTexture::ReadPixels() const {
    return Target().Read();
}

} // namespace Engine
