#pragma once

#include "base/Handle.h"
#include "engine/render/Properties.h"
#include "engine/render/RenderState.h"

#include <memory>

namespace Engine {

namespace Gpu {
class Target;
}

class RenderTexture;

/// The targets that passes need for a moment. Each is kept from frame to frame, and freed once it falls out of use.
class TargetPool {
public:
    TargetPool();
    ~TargetPool();

    /// The same texture for the same name and description, with its pixels as they were left.
    Handle<RenderTexture> Temporary(PropertyId name, const RenderTextureDescriptor& descriptor);

    const Gpu::Target& Multisampled(const RenderTextureDescriptor& descriptor);

    void EndFrame();

private:
    struct Entry {
        PropertyId Name;
        RenderTextureDescriptor Descriptor;
        Handle<RenderTexture> Texture;
        std::unique_ptr<Gpu::Target> Samples;
        int IdleFrames = 0;
    };

    Entry& Use(PropertyId name, const RenderTextureDescriptor& descriptor);

    std::vector<Entry> _entries;
};

} // namespace Engine
