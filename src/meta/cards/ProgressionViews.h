#pragma once

#include "engine/Core.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "model/cards/CollectionUnitModel.h"

/// The bar of one tier's copies.
class UICollectionProgressionItemView final : public Component {
public:
    static void Describe(TypeBuilder<UICollectionProgressionItemView>& type);

    void SetValue(int value, int maxValue);
    void SetLocked(bool isLocked);

    Handle<GameObject> ProgressionState, LockedState;
    Handle<Engine::Slider> ProgressBar;
    Handle<Engine::Label> Value;
};

/// A card's copies, one bar per tier. The tiers above the highest one reached are locked.
class UICollectionProgressionView final : public Component, public ICardView {
public:
    static void Describe(TypeBuilder<UICollectionProgressionView>& type);

    void BindModel(const Ref<CollectionUnitModel>& card) override;
    void UnbindModel() override {}

    Handle<UICollectionProgressionItemView> Bronze, Silver, Gold, Diamond;
};
