/*
 * Fills the texts and pictures that describe a unit: its name, its cosmetic and its skills. The
 * views read the unit's default appearance, and UIUnitSuperInfoView also takes the energy figure
 * and the target type from the unit itself. Parts with nothing to show are hidden through their
 * container: the icon decides for a skill section, the text for the figures of a super.
 */
#include "meta/cards/UnitTextViews.h"

#include "toolkit/widgets/ViewParts.h"

using namespace ViewParts;

void UIUnitNameIconView::Describe(TypeBuilder<UIUnitNameIconView>& type) {
    type.Field("NameLocalized", &UIUnitNameIconView::NameLocalized);
    type.Field("IconView", &UIUnitNameIconView::IconView);
}

void UIUnitNameIconView::Setup(const Ref<UnitModel>& unit) {
    Set(NameLocalized, unit->DefaultAppearance()->LocalizeDisplayName);
    if (IconView)
        IconView->Setup(unit);
}

void UIUnitCosmeticView::Describe(TypeBuilder<UIUnitCosmeticView>& type) {
    type.Field("Container", &UIUnitCosmeticView::Container);
    type.Field("Image", &UIUnitCosmeticView::Image);
}

void UIUnitCosmeticView::Setup(const Ref<UnitModel>& unit) {
    const Data::UnitAppearanceData& look = *unit->DefaultAppearance();
    // A condition of 0 means there is no cosmetic to show. The container is then hidden and the
    // image keeps the picture it had.
    const bool wearsCosmetic = look.UnitCosmeticCondition > 0;
    Show(Container, wearsCosmetic);
    if (wearsCosmetic)
        Set(Image, look.RewardIcon);
}

void UIUnitSpellDescriptionView::Describe(TypeBuilder<UIUnitSpellDescriptionView>& type) {
    type.Field("ActionContainer", &UIUnitSpellDescriptionView::ActionContainer);
    type.Field("ActionIcon", &UIUnitSpellDescriptionView::ActionIcon);
    type.Field("ActionDescription", &UIUnitSpellDescriptionView::ActionDescription);
    type.Field("PassiveContainer", &UIUnitSpellDescriptionView::PassiveContainer);
    type.Field("PassiveIcon", &UIUnitSpellDescriptionView::PassiveIcon);
    type.Field("PassiveDescription", &UIUnitSpellDescriptionView::PassiveDescription);
    type.Field("SpellContainer", &UIUnitSpellDescriptionView::SpellContainer);
    type.Field("SpellIcon", &UIUnitSpellDescriptionView::SpellIcon);
    type.Field("SpellDescription", &UIUnitSpellDescriptionView::SpellDescription);
}

void UIUnitSpellDescriptionView::Setup(const Ref<UnitModel>& unit) {
    const auto showSection = [](const Handle<GameObject>& container, const Handle<Engine::Image>& image,
                                const Handle<Engine::Label>& label, const Handle<Engine::Sprite>& icon,
                                const Engine::LocalizedString& text) {
        // The icon alone decides whether a section is shown. One with a text but no icon is
        // hidden, and its image and label are left untouched.
        Show(container, bool(icon));
        if (!icon)
            return;
        Set(image, icon);
        Set(label, text);
    };
    const Data::UnitAppearanceData& look = *unit->DefaultAppearance();
    showSection(ActionContainer, ActionIcon, ActionDescription, look.ActionIcon, look.ActionDescription);
    showSection(PassiveContainer, PassiveIcon, PassiveDescription, look.PassiveIcon, look.PassiveDescription);
    // The spell's picture is held in SkillIcon, the field UIUnitSuperInfoView reads too.
    showSection(SpellContainer, SpellIcon, SpellDescription, look.SkillIcon, look.SpellDescription);
}

void UIUnitSuperInfoView::Describe(TypeBuilder<UIUnitSuperInfoView>& type) {
    type.Field("Description", &UIUnitSuperInfoView::Description);
    type.Field("Icon", &UIUnitSuperInfoView::Icon);
    type.Field("EnergyLabel", &UIUnitSuperInfoView::EnergyLabel);
    type.Field("AoELabel", &UIUnitSuperInfoView::AoELabel);
    type.Field("DamageContainer", &UIUnitSuperInfoView::DamageContainer);
    type.Field("DamageLabel", &UIUnitSuperInfoView::DamageLabel);
    type.Field("DurationContainer", &UIUnitSuperInfoView::DurationContainer);
    type.Field("DurationLabel", &UIUnitSuperInfoView::DurationLabel);
    type.Field("HealContainer", &UIUnitSuperInfoView::HealContainer);
    type.Field("HealLabel", &UIUnitSuperInfoView::HealLabel);
}

// Gives the area as width by height, so three slots in a column are 1x3 and three in a row are
// 3x1. Ally and enemy areas of one shape share a text, and a target type without a case throws
// rather than showing a wrong size.
std::string UIUnitSuperInfoView::SpellTargetTypeToString(Protocol::SpellTargetType targetType) {
    using enum Protocol::SpellTargetType;
    switch (targetType) {
    case NO_TARGET:
        return "";
    case ALLY_ALIVE_UNIT:
    case ENEMY_ALIVE_UNIT:
    case ALLY_EMPTY_SLOT:
    case ALLY_DEAD_UNIT:
        return "1x1";
    case ALLY_AREA_2X2:
    case ENEMY_AREA_2X2:
        return "2x2";
    case ALLY_AREA_3X3:
    case ENEMY_AREA_3X3:
        return "3x3";
    case ALLY_AREA_VERTICAL_3:
    case ENEMY_AREA_VERTICAL_3:
        return "1x3";
    case ALLY_AREA_HORIZONTAL_3:
    case ENEMY_AREA_HORIZONTAL_3:
        return "3x1";
    default:
        throw OutOfRangeError(Format("targetType: {}", targetType));
    }
}

void UIUnitSuperInfoView::Setup(const Ref<UnitModel>& unit) {
    const Data::UnitAppearanceData& look = *unit->DefaultAppearance();
    Set(Icon, look.SkillIcon);
    Set(Description, look.SpellDescription);
    Set(EnergyLabel, unit->FeedAmount());
    // The label guards the conversion too: a view without one never asks for the area text, so a
    // target type without a case cannot stop its set-up.
    if (AoELabel) {
        const std::string area = SpellTargetTypeToString(unit->SpellTargetType());
        AoELabel->SetText(area);
        // What the label holds, such as its caption, has nothing to tell of a spell without an area.
        AoELabel->GetGameObject().SetActive(!area.empty());
    }

    // An empty figure hides its container and is still written, so no number of the unit before
    // stays in the label. For a spell with only a heal figure, the heal container is shown and the
    // other two are hidden.
    const auto showFigure = [](const Handle<GameObject>& container, const Handle<Engine::Label>& label,
                               const std::string& figure) {
        Show(container, !figure.empty());
        Set(label, figure);
    };
    showFigure(DamageContainer, DamageLabel, look.SpellDamageInfo);
    showFigure(HealContainer, HealLabel, look.SpellHealInfo);
    showFigure(DurationContainer, DurationLabel, look.SpellDurationInfo);
}
