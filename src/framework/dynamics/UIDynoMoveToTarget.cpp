#include "framework/dynamics/UIDynoMoveToTarget.h"

namespace HVUtils::UIResourceAnimations {
namespace {

constexpr float ArrivalSpeed = 50;
constexpr float ArrivalDistance = 50;

} // namespace

void UIDynoMoveToTarget::Describe(TypeBuilder<UIDynoMoveToTarget>& type) {
    type.Field("Preset", &UIDynoMoveToTarget::Preset).Required();
    type.Field("Target", &UIDynoMoveToTarget::Target);
}

void UIDynoMoveToTarget::SetTarget(const Handle<Transform>& target) {
    Target = target;
    _state.TargetPreviousPosition = target->Position();
}

void UIDynoMoveToTarget::Start() {
    _state.TargetPreviousPosition = Target->Position();
}

void UIDynoMoveToTarget::Update() {
    _state.Update(Preset->Dynamics(), GetTransform(), *Target);
    if (glm::length(_state.Velocity) < ArrivalSpeed &&
        glm::distance(GetTransform().Position(), Target->Position()) < ArrivalDistance) {
        _animationCompletedCallback();
        GetGameObject().SetActive(false);
    }
}

} // namespace HVUtils::UIResourceAnimations
