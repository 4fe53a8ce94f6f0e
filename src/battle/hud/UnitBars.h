#pragma once

#include "engine/ui/Graphic.h"
#include "protocol/enums/Units.h"

namespace Engine {
class Label;
}

/// One quad, which its material draws as a bar. The state travels in the vertex colour, so that bars share a material:
/// red is the true fill, green the fill that glides after it, and blue the width of a segment.
class UnitBar final : public Engine::Graphic {
public:
    static void Describe(TypeBuilder<UnitBar>& type);

    void SetupMaterial(const Handle<Engine::Material>& material) { SetMaterial(material); }
    void Setup(float maxValue, float value);
    /// Without a maximum, any value above 0 fills the bar.
    void SetupAnimationTarget(float maxValue, float value);

    const Handle<Engine::Texture>& GetTexture() const { return _texture; }
    void SetTexture(const Handle<Engine::Texture>& texture);

    float SmoothTime = 0.5f;
    /// The value that one segment stands for.
    float OneBarWidth = 10;

private:
    void Update() override { Glide(); }
    void BuildMesh(Engine::UiMesh& mesh) override;

    void Glide();

    Handle<Engine::Texture> _texture;
    float _divisor = 0;
    float _fillCurrent = 0;
    float _fillTarget = 0;
    float _velocity = 0;
};

/// A bar in its side's colour, and its number.
class UIUnitBar final : public Component {
public:
    static void Describe(TypeBuilder<UIUnitBar>& type);

    void SetupView(Protocol::UnitType unitType, bool isEnemy);
    /// The fill jumps.
    void SetBarValue(float value, float maxValue);
    /// The fill glides.
    void SetTargetValue(float hp, float maxHp);

    Handle<Engine::Material> PlayerHealthMaterial, EnemyHealthMaterial;
    Handle<Engine::Material> PlayerEnergyMaterial, EnemyEnergyMaterial;
    Handle<Engine::Material> BossHealthMaterial;
    Handle<Engine::Label> CurrentValueText;
    Handle<UnitBar> ProgressBar;

private:
    const Handle<Engine::Material>& MaterialFor(Protocol::UnitType unitType, bool isEnemy) const;
    void ShowNumber(float value);
};
