#pragma once

#include "engine/scene/ObjectPool.h"
#include "framework/Singleton.h"

namespace Engine {
class Label;
}

/// A number or sign that is tossed up, stays a while, fades and returns to its pool. Its start is placed in its
/// parent's units; it flies in the world's (pixels on a screen canvas), however its parent is scaled.
class UIPopup final : public Component {
public:
    using Pool = ObjectPool<Handle<UIPopup>>;

    static void Describe(TypeBuilder<UIPopup>& type);

    void StartAnimation(const std::string& text, Ref<Pool> releaseToPool);

    float ShowTime = 1;
    float FadeTime = 1;
    Vec2 Offset{0};
    /// How far the start may stray from `Offset`, either way.
    Vec2 RandomPosition{0};
    Vec2 MinSpeed{0}, MaxSpeed{0};
    float Gravity = 0;
    /// What fades.
    Handle<Engine::Label> Text;
    /// Otherwise the label keeps its own text.
    bool UpdateText = false;

private:
    void Update() override;

    void SetAlpha(float alpha);

    Ref<Pool> _releaseToPool;
    Vec2 _speed{0};
    float _showRemainingTime = 0;
    float _fadeRemainingTime = 0;
};

/// Owns the popups of a battle. A kind without a template shows nothing.
class UIDamagePopupOverlay final : public HVUtils::Singleton<UIDamagePopupOverlay> {
public:
    using Parent = Handle<Transform>;

    static void Describe(TypeBuilder<UIDamagePopupOverlay>& type);

    void ShowDamagePopup(const Parent& parent, int value) { ShowPopup(_damagePopupPool, parent, value); }
    void ShowCriticalDamagePopup(const Parent& parent, int value) {
        ShowPopup(_criticalDamagePopupPool, parent, value);
    }
    void ShowHealPopup(const Parent& parent, int value) { ShowPopup(_healPopupPool, parent, value); }
    void ShowDamageIncreasePopup(const Parent& parent) { ShowPopup(_damageIncreasePopupPool, parent, 0); }
    void ShowDamageDecreasePopup(const Parent& parent) { ShowPopup(_damageDecreasePopupPool, parent, 0); }
    void ShowSpeedIncreasePopup(const Parent& parent) { ShowPopup(_speedIncreasePopupPool, parent, 0); }
    void ShowSpeedDecreasePopup(const Parent& parent) { ShowPopup(_speedDecreasePopupPool, parent, 0); }

    Handle<UIPopup> DamagePopup, CriticalDamagePopup, HealDamagePopup;
    Handle<UIPopup> DamageIncreasePopup, DamageDecreasePopup, SpeedIncreasePopup, SpeedDecreasePopup;

private:
    static void ShowPopup(const Ref<UIPopup::Pool>& pool, const Parent& parent, int value);

    void Awake() override;

    Ref<UIPopup::Pool> CreatePool(const Handle<UIPopup>& popupTemplate);

    Ref<UIPopup::Pool> _damagePopupPool, _criticalDamagePopupPool, _healPopupPool;
    Ref<UIPopup::Pool> _damageIncreasePopupPool, _damageDecreasePopupPool;
    Ref<UIPopup::Pool> _speedIncreasePopupPool, _speedDecreasePopupPool;
};
