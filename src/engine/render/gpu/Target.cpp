/*
 * Creates textures and framebuffers, and copies pixels between them, the window and memory. A
 * target draws either into the texture of an `Image`, which it does not own, or into its own
 * multisampled renderbuffer, whose contents reach another target by a blit. Both constructors end
 * in `Complete`, which adds depth storage if asked for and clears. Copying and reading go through
 * `Bind`, which also sets the viewport and lifts the clip.
 */
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace Engine::Gpu {

namespace {

GLenum StorageOf(RenderTextureFormat format) {
    const auto halfFloatOr = [](GLenum half, GLenum fallback) {
        // Half-float formats can be drawn into only with this extension. Without it 8-bit storage
        // takes their place, which limits values to 0 to 1.
        const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return extensions.find("GL_EXT_color_buffer_float") != std::string_view::npos ? half : fallback;
    };
    switch (format) {
    case RenderTextureFormat::RGB565:
        return GL_RGB565;
    case RenderTextureFormat::R8:
        return GL_R8;
    case RenderTextureFormat::ARGBHalf:
        return halfFloatOr(GL_RGBA16F, GL_RGBA8);
    case RenderTextureFormat::RHalf:
        return halfFloatOr(GL_R16F, GL_R8);
    default:
        return GL_RGBA8;
    }
}

/// A texture may get its target in the middle of a pass, which must then go on undisturbed.
class KeepBinding {
public:
    KeepBinding() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer); }
    // GL_FRAMEBUFFER sets the read binding too, so afterwards both point at the earlier draw
    // framebuffer.
    ~KeepBinding() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_framebuffer)); }

private:
    GLint _framebuffer = 0;
};

// Needs the target's framebuffer to be bound. The caller owns the renderbuffer that is returned.
GLuint Attach(GLenum attachment, GLenum storage, Vec2Int size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

Image::Image(Vec2Int size, RenderTextureFormat format, TextureFilter filter) {
    const GLint sampling = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(format), size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    // Keeps linear filtering at one edge from blending in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Image::~Image() {
    glDeleteTextures(1, &_texture);
}

void Image::Upload(Vec2Int corner, const Bitmap& pixels) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Pixels of four bytes meet GL's default row alignment at any width.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.Size.x, pixels.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Pixels.data());
}

void Image::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Images are made and filled on a unit that no shader reads, so that doing so never disturbs a draw.
    glActiveTexture(GL_TEXTURE15);
}

Target::Target(const RenderTextureDescriptor& descriptor, const Image& color) : _descriptor(descriptor) {
    const KeepBinding binding;
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color._texture, 0);
    Complete(0);
}

Target::Target(const RenderTextureDescriptor& descriptor, int samples) : _descriptor(descriptor) {
    const GLenum storage = StorageOf(descriptor.Format);
    GLint most = 0;
    // GL lists the sample counts from the highest down, so asking for one gives the maximum: 8
    // wanted where 4 is the most gives 4.
    glGetInternalformativ(GL_RENDERBUFFER, storage, GL_SAMPLES, 1, &most);
    samples = std::min(samples, most);

    const KeepBinding binding;
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    _color = Attach(GL_COLOR_ATTACHMENT0, storage, descriptor.Size, samples);
    Complete(samples);
}

void Target::Complete(int samples) {
    // Depth gets the same sample count as the colour, or the framebuffer would be incomplete.
    if (_descriptor.DepthBits > 0)
        _depth = Attach(GL_DEPTH_ATTACHMENT, _descriptor.DepthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                        _descriptor.Size, samples);
    // New storage has undefined contents, and a clip still in force would keep the clear from
    // parts of it.
    Clip(std::nullopt);
    Clear(Color::Clear, true);
}

Target::~Target() {
    glDeleteFramebuffers(1, &_framebuffer);
    // A target made from an image has a `_color` of 0, a name that GL ignores in deletions.
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_depth);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _descriptor.Size.x, _descriptor.Size.y);
    Clip(std::nullopt);
}

void Target::CopyTo(const Target& other) const {
    Copy(other._framebuffer);
}

void Target::CopyToWindow() const {
    Copy(0);
}

void Target::Copy(unsigned framebuffer) const {
    const Vec2Int size = _descriptor.Size;
    // This binds the framebuffer for both reading and drawing, so the destination has to be bound
    // after it. It also lifts the clip, which would crop the blit.
    Bind();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
    const Vec2Int size = _descriptor.Size;
    Bitmap bitmap{size, std::vector<Color32>(static_cast<std::size_t>(size.x * size.y))};
    Bind();

    GLint component = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                          GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &component);
    // Float storage is read as floats and converted through `Color32`, which clamps: a channel of
    // 1.5 becomes 255.
    if (component == GL_FLOAT) {
        std::vector<Color> floats(bitmap.Pixels.size());
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_FLOAT, floats.data());
        std::ranges::copy(floats, bitmap.Pixels.begin());
    } else {
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    }
    return bitmap;
}

} // namespace Engine::Gpu
