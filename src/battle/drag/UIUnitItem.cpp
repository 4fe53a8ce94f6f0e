/*
 * Makes the ghost of a dragged unit and fills its labels and icons. Callers use Spawn first, check
 * the result for empty, and then pass the unit to Setup, which shows its base values and default
 * appearance.
 */
#include "battle/drag/UIUnitItem.h"

#include "engine/Core.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "model/units/UnitModel.h"
#include "toolkit/widgets/ViewParts.h"

void UIUnitItem::Describe(TypeBuilder<UIUnitItem>& type) {
    type.Field("Damage", &UIUnitItem::_damage);
    type.Field("Hp", &UIUnitItem::_hp);
    type.Field("Name", &UIUnitItem::_name);
    type.Field("Priority", &UIUnitItem::_priority);
    type.Field("Icon", &UIUnitItem::_icon);
    type.Field("SkillIcon", &UIUnitItem::_skillIcon);
}

Handle<UIUnitItem> UIUnitItem::Spawn(const Handle<GameObject>& ghostTemplate) {
    // The scene must have a canvas, since its transform becomes the parent of the copy.
    const auto ghost = Instantiate(ghostTemplate, Scene::FindComponent<Engine::Canvas>()->GetTransform());
    const auto item = ghost->GetComponent<UIUnitItem>();
    // The component can be looked for only on the finished copy, which would otherwise stay on the
    // canvas unused.
    if (!item)
        Destroy(ghost);
    return item;
}

void UIUnitItem::Setup(const Ref<UnitModel>& unit) {
    const Data::UnitAppearanceData& appearance = *unit->DefaultAppearance();
    ViewParts::Set(_name, appearance.LocalizeDisplayName);
    ViewParts::Set(_icon, appearance.DragIcon);
    ViewParts::Set(_priority, unit->BasePriority());
    // Minimum 3 and maximum 5 read "3 - 5"; equal bounds are both printed, as in "4 - 4".
    ViewParts::Set(_damage, Format("{0} - {1}", unit->BaseDamageMin(), unit->BaseDamageMax()));
    ViewParts::Set(_hp, unit->BaseHp());
    ViewParts::Set(_skillIcon, appearance.SkillIcon);
}
