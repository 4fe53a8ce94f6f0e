#include "battle/drag/UIUnitItem.h"

#include "engine/Core.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/units/UnitModel.h"

void UIUnitItem::Describe(TypeBuilder<UIUnitItem>& type) {
    type.Field("Damage", &UIUnitItem::_damage);
    type.Field("Hp", &UIUnitItem::_hp);
    type.Field("Name", &UIUnitItem::_name);
    type.Field("Priority", &UIUnitItem::_priority);
    type.Field("Icon", &UIUnitItem::_icon);
    type.Field("SkillIcon", &UIUnitItem::_skillIcon);
}

Handle<UIUnitItem> UIUnitItem::Spawn(const Handle<GameObject>& ghostTemplate) {
    const auto ghost = Instantiate(ghostTemplate, Scene::FindComponent<Engine::Canvas>()->GetTransform());
    const auto item = ghost->GetComponent<UIUnitItem>();
    if (!item)
        Destroy(ghost);
    return item;
}

void UIUnitItem::Setup(const Ref<UnitModel>& unit) {
    const Data::UnitAppearanceData& appearance = *unit->DefaultAppearance();
    if (_name)
        _name->SetLocalizedText(appearance.LocalizeDisplayName);
    if (_icon)
        _icon->SetSprite(appearance.DragIcon);
    if (_priority)
        _priority->SetText(Format("{0}", unit->BasePriority()));
    if (_damage)
        _damage->SetText(Format("{0} - {1}", unit->BaseDamageMin(), unit->BaseDamageMax()));
    if (_hp)
        _hp->SetText(Format("{0}", unit->BaseHp()));
    if (_skillIcon)
        _skillIcon->SetSprite(appearance.SkillIcon);
}
