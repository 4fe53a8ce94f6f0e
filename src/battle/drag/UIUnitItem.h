#pragma once

#include "engine/scene/Component.h"
#include "model/units/IUnitView.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

/// The ghost of a dragged unit. Each of its parts is optional.
class UIUnitItem final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<UIUnitItem>& type);

    /// A copy of the template on the scene's canvas; empty when the template is not a unit item.
    static Handle<UIUnitItem> Spawn(const Handle<GameObject>& ghostTemplate);

    void Setup(const Ref<UnitModel>& unit) override;

private:
    Handle<Engine::Label> _damage;
    Handle<Engine::Label> _hp;
    Handle<Engine::Label> _name;
    Handle<Engine::Label> _priority;
    Handle<Engine::Image> _icon;
    Handle<Engine::Image> _skillIcon;
};
