/*
 * Draws unit bars whose fill glides to a new value. UIUnitBar picks the material, writes the
 * number at once and hands the value to its UnitBar, which turns it into a fraction of the maximum
 * and eases towards it. UnitBar keeps its target, current fill and divisor in its colour, which
 * BuildMesh gives to a single quad.
 */
#include "battle/hud/UnitBars.h"

#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"

using Protocol::UnitType;

namespace {

/// One step of a critically damped spring that never passes its target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    // The lower limit keeps a smooth time of zero from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * seconds;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame is: x = 1 gives 1 /
    // 2.715, about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float distance = current - target;
    const float pull = (velocity + omega * distance) * seconds;
    // Going from 1 to 0.5 at rest, with a smooth time of 0.1 and a step of 0.05 seconds, omega is
    // 20, distance and pull are both 0.5, and about 0.368 remains, so the result is 0.868.
    const float remaining = (distance + pull) * decay;
    // The product is negative once the step crosses the target and zero when it starts or ends
    // there. Then the value lands exactly on the target and the velocity is cleared.
    const bool arrives = remaining * distance <= 0;
    velocity = arrives ? 0 : (velocity - omega * pull) * decay;
    return arrives ? target : target + remaining;
}

} // namespace

void UnitBar::Describe(TypeBuilder<UnitBar>& type) {
    type.Base<Graphic>();
    type.Field("Texture", &UnitBar::_texture);
    type.Field("SmoothTime", &UnitBar::SmoothTime);
    type.Field("OneBarWidth", &UnitBar::OneBarWidth);
}

void UnitBar::Setup(float maxValue, float value) {
    SetupAnimationTarget(maxValue, value);
    // With no distance left, the Glide below lands at once, so the bar shows the value without
    // easing.
    _fillCurrent = _fillTarget;
    Glide();
}

void UnitBar::SetupAnimationTarget(float maxValue, float value) {
    // 50 of 200 gives 0.25. Without a maximum there is no division: a positive value counts as
    // full, anything else as empty.
    _fillTarget = maxValue > 0 ? value / maxValue : value > 0 ? 1 : 0;
    // The share of the bar that OneBarWidth takes up: 100 with a maximum of 400 gives 0.25.
    // Without a maximum the value stands in for it, but no less than 1.
    _divisor = OneBarWidth / (maxValue > 0 ? maxValue : std::max(value, 1.0f));
    Glide();
}

void UnitBar::SetTexture(const Handle<Engine::Texture>& texture) {
    // The exchange yields the old texture, so setting the same one again doesn't rebuild the mesh.
    if (std::exchange(_texture, texture) != texture)
        MarkMeshDirty();
}

void UnitBar::Glide() {
    _fillCurrent = SmoothDamp(_fillCurrent, _fillTarget, _velocity, SmoothTime, Time::Delta());
    // The channels carry numbers, not a tint: red is the target, green the gliding fill and blue
    // the divisor.
    SetColor({_fillTarget, _fillCurrent, _divisor, 1});
}

void UnitBar::BuildMesh(Engine::UiMesh& mesh) {
    mesh.UseTexture(_texture);
    mesh.AddQuad(GetRectTransform().LocalRect(), Engine::WholeTexture, GetColor());
}

void UIUnitBar::Describe(TypeBuilder<UIUnitBar>& type) {
    type.Field("PlayerHealthMaterial", &UIUnitBar::PlayerHealthMaterial);
    type.Field("EnemyHealthMaterial", &UIUnitBar::EnemyHealthMaterial);
    type.Field("PlayerEnergyMaterial", &UIUnitBar::PlayerEnergyMaterial);
    type.Field("EnemyEnergyMaterial", &UIUnitBar::EnemyEnergyMaterial);
    type.Field("BossHealthMaterial", &UIUnitBar::BossHealthMaterial);
    type.Field("CurrentValueText", &UIUnitBar::CurrentValueText).Required();
    type.Field("ProgressBar", &UIUnitBar::ProgressBar).Required();
}

void UIUnitBar::SetupView(UnitType unitType, bool isEnemy) {
    ProgressBar->SetupMaterial(MaterialFor(unitType, isEnemy));
}

void UIUnitBar::SetBarValue(float value, float maxValue) {
    ShowNumber(value);
    ProgressBar->Setup(maxValue, value);
}

void UIUnitBar::SetTargetValue(float hp, float maxHp) {
    // The number changes at once; only the fill glides.
    ShowNumber(hp);
    ProgressBar->SetupAnimationTarget(maxHp, hp);
}

const Handle<Engine::Material>& UIUnitBar::MaterialFor(UnitType unitType, bool isEnemy) const {
    switch (unitType) {
    case UnitType::BOSS:
        return BossHealthMaterial;
    case UnitType::LEADER:
        return isEnemy ? EnemyEnergyMaterial : PlayerEnergyMaterial;
    case UnitType::BASIC:
        return isEnemy ? EnemyHealthMaterial : PlayerHealthMaterial;
    }
    // Reached by a type that has no case above.
    return PlayerHealthMaterial;
}

void UIUnitBar::ShowNumber(float value) {
    // Rounding up makes 0.2 read as 1, so the number shows 0 only when no health is left.
    CurrentValueText->SetText(std::to_string(Math::CeilToInt(value)));
}
