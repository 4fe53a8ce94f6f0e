#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Renderer.h"

namespace Outline {

/// A set of renderers that counts its changes.
class RenderGroup final : public Asset {
public:
    void Add(const Handle<Engine::Renderer>& renderer);
    void Remove(const Handle<Engine::Renderer>& renderer);

    const List<Handle<Engine::Renderer>>& Renderers() const { return _renderers; }

    int Generation = 0;

private:
    List<Handle<Engine::Renderer>> _renderers;
};

/// Keeps the renderer on its object in a group while it is enabled.
class PartOfRenderGroup final : public Component {
public:
    static void Describe(TypeBuilder<PartOfRenderGroup>& type);
    void Validate(DataCheck& check) override;

    Handle<RenderGroup> Group;

private:
    void Awake() override;
    void OnEnable() override { Group->Add(_renderer); }
    void OnDisable() override { Group->Remove(_renderer); }
    void OnDestroy() override { OnDisable(); }

    Handle<Engine::Renderer> _renderer;
};

} // namespace Outline
