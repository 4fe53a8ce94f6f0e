/*
 * Shows a 3-D unit in two ways, both through a `BorrowedUnit` that takes the object from the unit
 * data. The preview makes the object its child, plays its sound and reacts to taps. The container
 * only copies its own place to the object, and gives it back when it is disabled or its receiver
 * is reset.
 */
#include "meta/collection/UnitPreviews.h"

#include "framework/sounds/SoundManager.h"
#include "toolkit/pointer/PressTriggers.h"
#include "toolkit/pointer/RotationControl.h"

void CollectionUnitPreviewView::Describe(TypeBuilder<CollectionUnitPreviewView>& type) {
    type.Field("Units", &CollectionUnitPreviewView::Units).Required();
    type.Field("RotationControl", &CollectionUnitPreviewView::RotationControl).Required();
    type.Field("ClickOnObject", &CollectionUnitPreviewView::ClickOnObject).Required();
}

void CollectionUnitPreviewView::OnEnable() {
    ClickOnObject->OnClick.Subscribe({this, &CollectionUnitPreviewView::OnTap});
}

void CollectionUnitPreviewView::OnDisable() {
    if (ClickOnObject)
        ClickOnObject->OnClick.Unsubscribe({this, &CollectionUnitPreviewView::OnTap});
}

void CollectionUnitPreviewView::Setup(const Ref<UnitModel>& unit) {
    // Undoes the turn that dragging gave the previous unit, so the new one starts facing the
    // default way.
    RotationControl->ResetRotation();
    // If no object comes back, there is nothing to place, and the call goes on to the sound.
    if (const Handle<GameObject> object = _activeUnit.Take(Units, *unit)) {
        Transform& place = object->GetTransform();
        // False keeps the local transform instead of the world one; position and rotation are then
        // set to the parent's own.
        place.SetParent(GetTransform(), false);
        place.SetLocalPosition(Vec3(0));
        // It may come from a battle, or from another preview, turned any way.
        place.SetLocalRotation(Math::NoRotation);
    }
    PlayAppearanceSound();
}

void CollectionUnitPreviewView::OnTap() {
    _activeUnit.Interact();
    PlayAppearanceSound();
}

void CollectionUnitPreviewView::PlayAppearanceSound() const {
    // Silent when the borrowed unit has no appearance.
    if (_activeUnit.Appearance())
        HVUtils::Sounds::SoundManager::Instance()->Play(_activeUnit.Appearance()->CollectionAppearanceSound);
}

namespace Nodes {

void UnitContainerController::Describe(TypeBuilder<UnitContainerController>& type) {
    type.Base<ReceiverController>();
    type.Field("Units", &UnitContainerController::Units).Required();
    type.Field("InteractAnimation", &UnitContainerController::InteractAnimation);
}

void UnitContainerController::OnEnable() {
    // The receiver brings the unit, while the optional second node only triggers its reaction;
    // `OnDisable` undoes both subscriptions.
    Subscribe();
    if (InteractAnimation)
        InteractAnimation->Subscribe(GetScope(), {this, &UnitContainerController::Interact});
}

void UnitContainerController::OnDisable() {
    // Returns the object by hand: it is not a child of this one, so disabling this object would
    // not hide it.
    _shown.GiveBack();
    Unsubscribe();
    if (InteractAnimation)
        InteractAnimation->Unsubscribe(GetScope(), {this, &UnitContainerController::Interact});
}

void UnitContainerController::OnSet(const Ref<UnitModel>& unit) {
    if (const Handle<GameObject> object = _shown.Take(Units, *unit)) {
        // Copied once for each unit received. If this object moves later, the unit stays where it
        // was put.
        object->GetTransform().SetPosition(GetTransform().Position());
        object->GetTransform().SetRotation(GetTransform().Rotation());
    }
}

} // namespace Nodes
