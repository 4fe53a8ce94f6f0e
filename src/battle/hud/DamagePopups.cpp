/*
 * Shows pooled popups on a given parent, moves them, and hands them back once they have faded.
 * Each kind has its own pool, made in Awake from its template. ShowPopup takes a popup, hangs it
 * on the parent and starts it with a reference to the pool; from there the popup's own Update
 * counts down the times and releases it.
 */
#include "battle/hud/DamagePopups.h"

#include "engine/Core.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

void UIPopup::Describe(TypeBuilder<UIPopup>& type) {
    type.Field("ShowTime", &UIPopup::ShowTime);
    type.Field("FadeTime", &UIPopup::FadeTime);
    type.Field("Offset", &UIPopup::Offset);
    type.Field("RandomPosition", &UIPopup::RandomPosition);
    type.Field("MinSpeed", &UIPopup::MinSpeed);
    type.Field("MaxSpeed", &UIPopup::MaxSpeed);
    type.Field("Gravity", &UIPopup::Gravity);
    type.Field("Text", &UIPopup::Text);
    type.Field("UpdateText", &UIPopup::UpdateText);
}

void UIPopup::StartAnimation(const std::string& text, Ref<Pool> releaseToPool) {
    _releaseToPool = std::move(releaseToPool);
    // A local position, so the popup must already hang on its parent when the animation starts.
    GetTransform().SetLocalPosition(Vec3(Offset + Random::Range(-RandomPosition, RandomPosition), 0));
    _speed = Random::Range(MinSpeed, MaxSpeed);
    if (Text && UpdateText)
        Text->SetText(text);
    SetAlpha(1);
    _showRemainingTime = ShowTime;
    _fadeRemainingTime = FadeTime;
}

void UIPopup::Update() {
    const float seconds = Time::Delta();
    // One phase runs per frame: showing, then fading, then the release. With a FadeTime of 0 the
    // fade is skipped, so nothing is divided by 0.
    if (_showRemainingTime > 0) {
        _showRemainingTime -= seconds;
    } else if (_fadeRemainingTime > 0) {
        // With a FadeTime of 2 and 0.5 seconds left, the alpha is 0.25.
        SetAlpha(_fadeRemainingTime / FadeTime);
        _fadeRemainingTime -= seconds;
    } else if (const Ref<Pool> pool = std::exchange(_releaseToPool, nullptr)) {
        // The exchange has emptied _releaseToPool, so later frames cannot release the popup a
        // second time.
        pool->Release(this);
    }
    // Speed changes before position: at 100 upwards, with a Gravity of 200 and a frame of 0.1
    // seconds, the speed drops to 80 and the popup rises by 8.
    _speed.y -= Gravity * seconds;
    GetTransform().SetPosition(GetTransform().Position() + Vec3(_speed * seconds, 0));
}

void UIPopup::SetAlpha(float alpha) {
    if (Text)
        Text->SetColor(Text->GetColor().WithAlpha(alpha));
}

void UIDamagePopupOverlay::Describe(TypeBuilder<UIDamagePopupOverlay>& type) {
    type.Field("DamagePopup", &UIDamagePopupOverlay::DamagePopup);
    type.Field("CriticalDamagePopup", &UIDamagePopupOverlay::CriticalDamagePopup);
    type.Field("HealDamagePopup", &UIDamagePopupOverlay::HealDamagePopup);
    type.Field("DamageIncreasePopup", &UIDamagePopupOverlay::DamageIncreasePopup);
    type.Field("DamageDecreasePopup", &UIDamagePopupOverlay::DamageDecreasePopup);
    type.Field("SpeedIncreasePopup", &UIDamagePopupOverlay::SpeedIncreasePopup);
    type.Field("SpeedDecreasePopup", &UIDamagePopupOverlay::SpeedDecreasePopup);
}

void UIDamagePopupOverlay::Awake() {
    Singleton::Awake();
    _damagePopupPool = CreatePool(DamagePopup);
    _criticalDamagePopupPool = CreatePool(CriticalDamagePopup);
    _healPopupPool = CreatePool(HealDamagePopup);
    _damageIncreasePopupPool = CreatePool(DamageIncreasePopup);
    _damageDecreasePopupPool = CreatePool(DamageDecreasePopup);
    _speedIncreasePopupPool = CreatePool(SpeedIncreasePopup);
    _speedDecreasePopupPool = CreatePool(SpeedDecreasePopup);
}

Ref<UIPopup::Pool> UIDamagePopupOverlay::CreatePool(const Handle<UIPopup>& popupTemplate) {
    // The null pool is what makes ShowPopup return early for this kind.
    if (!popupTemplate)
        return nullptr;
    const Handle<Transform> home = GetTransform();
    return MakeRef<UIPopup::Pool>(UIPopup::Pool::Settings{
        .Create = [=] { return Instantiate(popupTemplate, home); },
        .OnGet = [](const Handle<UIPopup>& popup) { popup->GetGameObject().SetActive(true); },
        .OnRelease =
            [=](const Handle<UIPopup>& popup) {
                popup->GetGameObject().SetActive(false);
                // Takes the popup off the parent it was shown on, so that no idle popup stays
                // there.
                popup->GetTransform().SetParent(home, false);
            },
    });
}

void UIDamagePopupOverlay::ShowPopup(const Ref<UIPopup::Pool>& pool, const Parent& parent, int value) {
    if (!pool)
        return;
    const Handle<UIPopup> popup = pool->Get();
    popup->GetTransform().SetParent(parent, false);
    popup->StartAnimation(std::to_string(value), pool);
}
