/*
 * Holds renderers without duplicates and raises a number on each real change, so that a user can
 * detect changes by comparing generations.
 */
#include "battle/outline/RenderGroup.h"

#include "board/ScopedController.h"

namespace Outline {

void RenderGroup::Add(const Handle<Engine::Renderer>& renderer) {
    if (_renderers.Contains(renderer))
        return;
    _renderers.push_back(renderer);
    ++Generation;
}

void RenderGroup::Remove(const Handle<Engine::Renderer>& renderer) {
    if (_renderers.Remove(renderer))
        ++Generation;
}

void PartOfRenderGroup::Describe(TypeBuilder<PartOfRenderGroup>& type) {
    type.Field("Group", &PartOfRenderGroup::Group).Required();
}

void PartOfRenderGroup::Validate(DataCheck& check) {
    Board::CheckHasComponent<Engine::Renderer>(check, *this);
}

void PartOfRenderGroup::Awake() {
    // Enabling and disabling use this handle. The Add on enabling then finds the renderer present
    // and leaves Generation alone.
    _renderer = GetComponent<Engine::Renderer>();
    Group->Add(_renderer);
}

} // namespace Outline
