#pragma once

#include "board/ScopedController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/units/IUnitView.h"
#include "model/units/UnitModel.h"

// Views of a unit's texts and pictures.

/// Shows one text of the unit's appearance in the label of its own object.
template <Engine::LocalizedString Data::UnitAppearanceData::*Text>
class UnitTextView : public Component, public IUnitView {
public:
    void Validate(DataCheck& check) override { Board::CheckHasComponent<Engine::Label>(check, *this); }

    void Setup(const Ref<UnitModel>& unit) override {
        GetComponent<Engine::Label>()->SetLocalizedText(*unit->DefaultAppearance().*Text);
    }
};

class UIUnitDisplayNameView final : public UnitTextView<&Data::UnitAppearanceData::LocalizeDisplayName> {};
class UIUnitDescriptionView final : public UnitTextView<&Data::UnitAppearanceData::LocalizeDescription> {};
class UIUnitStoryView final : public UnitTextView<&Data::UnitAppearanceData::Story> {};
class UIUnitActionDescriptionView final : public UnitTextView<&Data::UnitAppearanceData::ActionDescription> {};
class UIUnitPassiveDescriptionView final : public UnitTextView<&Data::UnitAppearanceData::PassiveDescription> {};

/// Shows one picture of the unit's appearance in the image of its own object.
template <Handle<Engine::Sprite> Data::UnitAppearanceData::*Picture>
class UnitPictureView : public Component, public IUnitView {
public:
    void Validate(DataCheck& check) override { Board::CheckHasComponent<Engine::Image>(check, *this); }

    void Setup(const Ref<UnitModel>& unit) override {
        GetComponent<Engine::Image>()->SetSprite(*unit->DefaultAppearance().*Picture);
    }
};

class UIUnitIconView final : public UnitPictureView<&Data::UnitAppearanceData::Icon> {};
class UIUnitRewardIconView final : public UnitPictureView<&Data::UnitAppearanceData::RewardIcon> {};

class UIUnitNameIconView final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<UIUnitNameIconView>& type);

    void Setup(const Ref<UnitModel>& unit) override;

    Handle<Engine::Label> NameLocalized;
    Handle<UIUnitIconView> IconView;
};

/// The cosmetic that the unit wears, if any.
class UIUnitCosmeticView final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<UIUnitCosmeticView>& type);

    void Setup(const Ref<UnitModel>& unit) override;

    Handle<GameObject> Container;
    Handle<Engine::Image> Image;
};

/// One section each for the unit's action, passive and spell. A section is shown when the unit has an icon for it.
class UIUnitSpellDescriptionView final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<UIUnitSpellDescriptionView>& type);

    void Setup(const Ref<UnitModel>& unit) override;

    Handle<GameObject> ActionContainer, PassiveContainer, SpellContainer;
    Handle<Engine::Image> ActionIcon, PassiveIcon, SpellIcon;
    Handle<Engine::Label> ActionDescription, PassiveDescription, SpellDescription;
};

/// The unit's spell and its figures.
class UIUnitSuperInfoView final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<UIUnitSuperInfoView>& type);

    /// The size of the area that the spell hits, as in "2x2".
    static std::string SpellTargetTypeToString(Protocol::SpellTargetType targetType);

    void Setup(const Ref<UnitModel>& unit) override;

    Handle<Engine::Label> Description;
    Handle<Engine::Image> Icon;
    Handle<Engine::Label> EnergyLabel, AoELabel;
    Handle<GameObject> DamageContainer, DurationContainer, HealContainer;
    Handle<Engine::Label> DamageLabel, DurationLabel, HealLabel;
};
