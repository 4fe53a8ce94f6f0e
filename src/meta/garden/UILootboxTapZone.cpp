/*
 * Listens to the press trigger on the same object and keeps a flag that is on during a long press.
 * Setup connects the handlers, StartPressLootbox raises the flag, and Stop clears it when the
 * pointer leaves or the zone is disabled.
 */
#include "meta/garden/UILootboxTapZone.h"

#include "engine/tasks/Routine.h"
#include "toolkit/pointer/PressTriggers.h"

void UILootboxTapZone::Describe(TypeBuilder<UILootboxTapZone>& type) {
    type.Field("LootboxPressDelay", &UILootboxTapZone::LootboxPressDelay);
}

void UILootboxTapZone::Setup(const Ref<Protocol::Lootbox>& lootbox) {
    _lootbox = lootbox;
    _trigger = GetComponent<LongButtonPressedEventTrigger>();
    // Without a trigger the lootbox is still stored, but no press will reach this zone.
    if (!_trigger)
        return;
    _trigger->ShortPress.Resubscribe({this, &UILootboxTapZone::TapLootbox});
    _trigger->LongPress.Resubscribe({this, &UILootboxTapZone::StartPressLootbox});
    _trigger->PointerExit.Resubscribe({this, &UILootboxTapZone::Stop});
}

void UILootboxTapZone::StartPressLootbox() {
    // Before Setup has supplied a lootbox a press is ignored, and IsPressed() stays false.
    if (!_lootbox)
        return;
    _isPressed = true;
    StartRoutine(WaitWhilePressed());
}

void UILootboxTapZone::Stop() {
    _isPressed = false;
    StopAllRoutines();
}

void UILootboxTapZone::OnDisable() {
    // The handlers must match those in Setup. The trigger is null if Setup never ran or found
    // none.
    if (_trigger) {
        _trigger->ShortPress.Unsubscribe({this, &UILootboxTapZone::TapLootbox});
        _trigger->LongPress.Unsubscribe({this, &UILootboxTapZone::StartPressLootbox});
        _trigger->PointerExit.Unsubscribe({this, &UILootboxTapZone::Stop});
    }
    // Runs with or without a trigger, so a disabled zone does not go on reporting a press.
    Stop();
}

Routine UILootboxTapZone::WaitWhilePressed() {
    while (_isPressed)
        co_await Delay(LootboxPressDelay);
}
