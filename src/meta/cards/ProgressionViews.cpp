/*
 * Shows how many copies of a card the player holds in each tier. UICollectionProgressionView walks
 * the tiers from the top down and gives each item view its count and its locked state.
 */
#include "meta/cards/ProgressionViews.h"

#include "model/cards/CollectionUnitUtils.h"
#include "toolkit/widgets/ViewParts.h"

using namespace ViewParts;

void UICollectionProgressionItemView::Describe(TypeBuilder<UICollectionProgressionItemView>& type) {
    type.Field("ProgressionState", &UICollectionProgressionItemView::ProgressionState);
    type.Field("LockedState", &UICollectionProgressionItemView::LockedState);
    type.Field("ProgressBar", &UICollectionProgressionItemView::ProgressBar);
    type.Field("Value", &UICollectionProgressionItemView::Value);
}

void UICollectionProgressionItemView::SetValue(int value, int maxValue) {
    if (ProgressBar) {
        ProgressBar->SetMaxValue(static_cast<float>(maxValue));
        ProgressBar->SetValue(static_cast<float>(value));
    }
    // The count is printed as it is, even above the maximum.
    Set(Value, Format("{0} / {1}", value, maxValue));
}

void UICollectionProgressionItemView::SetLocked(bool isLocked) {
    Show(ProgressionState, !isLocked);
    Show(LockedState, isLocked);
}

void UICollectionProgressionView::Describe(TypeBuilder<UICollectionProgressionView>& type) {
    type.Field("Bronze", &UICollectionProgressionView::Bronze).Required();
    type.Field("Silver", &UICollectionProgressionView::Silver).Required();
    type.Field("Gold", &UICollectionProgressionView::Gold).Required();
    type.Field("Diamond", &UICollectionProgressionView::Diamond).Required();
}

void UICollectionProgressionView::BindModel(const Ref<CollectionUnitModel>& card) {
    // Stays true once a tier with copies is met, which unlocks every tier below it. With Gold 1
    // and all others 0, Diamond is locked while Silver and Bronze are open at 0. With no copies at
    // all, the four are locked.
    bool reached = false;
    const auto showTier = [&reached](UICollectionProgressionItemView& bar, int copies, int most) {
        reached = reached || copies > 0;
        bar.SetValue(copies, most);
        bar.SetLocked(!reached);
    };
    // The order of these calls matters, since each one relies on what the higher tiers have set.
    // Diamond is measured against 1, the others against the copies an upgrade takes.
    showTier(*Diamond, card->Diamond(), 1);
    showTier(*Gold, card->Gold(), CollectionUnitUtils::CopiesPerUpgrade);
    showTier(*Silver, card->Silver(), CollectionUnitUtils::CopiesPerUpgrade);
    showTier(*Bronze, card->Bronze(), CollectionUnitUtils::CopiesPerUpgrade);
}
