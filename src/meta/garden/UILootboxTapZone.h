#pragma once

#include "engine/Core.h"
#include "protocol/Forward.h"

class LongButtonPressedEventTrigger;

/// Tells a tap on a garden's melon from a long press. Neither leads anywhere yet.
class UILootboxTapZone final : public Component {
public:
    static void Describe(TypeBuilder<UILootboxTapZone>& type);

    /// It listens from now until it is disabled.
    void Setup(const Ref<Protocol::Lootbox>& lootbox);

    void TapLootbox() {}
    void StartPressLootbox();
    void Stop();

    bool IsPressed() const { return _isPressed; }

    float LootboxPressDelay = 0.1f;

private:
    void OnDisable() override;
    Routine WaitWhilePressed();

    Ref<Protocol::Lootbox> _lootbox;
    bool _isPressed = false;
    Handle<LongButtonPressedEventTrigger> _trigger;
};
