/*
 * Lends out render targets and keeps them between frames. Both request methods find or add an
 * entry through Use, then create its target if it is missing. EndFrame ages the entries and must
 * run once per frame.
 */
#include "engine/render/TargetPool.h"

#include "engine/render/Texture.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {

TargetPool::TargetPool() = default;

TargetPool::~TargetPool() = default;

// The reference holds only until `_entries` next grows or shrinks.
TargetPool::Entry& TargetPool::Use(PropertyId name, const RenderTextureDescriptor& descriptor) {
    for (Entry& entry : _entries)
        if (entry.Name == name && entry.Descriptor == descriptor) {
            entry.IdleFrames = 0;
            return entry;
        }
    return _entries.emplace_back(Entry{name, descriptor});
}

Handle<RenderTexture> TargetPool::Temporary(PropertyId name, const RenderTextureDescriptor& descriptor) {
    Entry& entry = Use(name, descriptor);
    if (!entry.Texture)
        entry.Texture = RenderTexture::Create(descriptor);
    return entry.Texture;
}

const Gpu::Target& TargetPool::Multisampled(const RenderTextureDescriptor& descriptor) {
    constexpr int Samples = 4;
    // Requests share the empty name, so equal descriptions get the same target.
    Entry& entry = Use({}, descriptor);
    if (!entry.Samples)
        entry.Samples = std::make_unique<Gpu::Target>(descriptor, Samples);
    return *entry.Samples;
}

void TargetPool::EndFrame() {
    // Short, because a window that is being resized leaves a set of targets behind in every frame.
    constexpr int MostIdleFrames = 3;
    // An entry goes at the fourth EndFrame after its last use. The texture is destroyed before
    // erasing drops its handle.
    for (Entry& entry : _entries)
        if (++entry.IdleFrames > MostIdleFrames)
            Destroy(entry.Texture);
    std::erase_if(_entries, [](const Entry& entry) { return entry.IdleFrames > MostIdleFrames; });
}

} // namespace Engine
