/*
 * Hands out the slots of one material, each with a centre, a half size and a corner radius, and
 * fades the dimming in with the first highlight and out with the last. ShowHighlight takes a free
 * slot, whose id then goes to UpdateHighlight and HideHighlight. The slots' IsActive flags decide
 * when a fade is due. Both fades go through StartFade, which keeps a single routine at work on the
 * shared _currentAlpha.
 */
#include "tutorial/overlays/UIHighlightOverlay.h"

#include "engine/render/Material.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/RectTransform.h"

namespace Tutorial {

using Engine::PropertyId;
using Engine::RectTransform;

void UIHighlightOverlay::Describe(TypeBuilder<UIHighlightOverlay>& type) {
    type.Field("Material", &UIHighlightOverlay::Material).Required();
    type.Field("FadeAlpha", &UIHighlightOverlay::FadeAlpha);
    type.Field("FadeAnimationTime", &UIHighlightOverlay::FadeAnimationTime);
    type.Field("TargetImage", &UIHighlightOverlay::TargetImage);
}

void UIHighlightOverlay::Awake() {
    // Id 0 writes to _Rect1 and _CornerRadius1, id 3 to _Rect4 and _CornerRadius4. The property
    // ids are set before HideHighlight, which writes through them.
    for (int id = 0; id < MaxShaderHighlights; ++id) {
        _shaderHighlights[id] = {PropertyId(Format("_Rect{0}", id + 1)),
                                 PropertyId(Format("_CornerRadius{0}", id + 1))};
        HideHighlight(id);
    }
    if (TargetImage)
        TargetImage->SetActive(false);
}

int UIHighlightOverlay::ShowHighlight(const RectTransform& target, float roundness) {
    const auto slot = std::ranges::find(_shaderHighlights, false, &ShaderHighlight::IsActive);
    if (slot == _shaderHighlights.end())
        return -1;
    // Read before the slot is taken: afterwards a slot is active in any case, and the dimming
    // would not fade in.
    const bool isFirst = !AtLeastOneActive();
    const int id = static_cast<int>(slot - _shaderHighlights.begin());
    slot->IsActive = true;
    UpdateHighlight(id, target, roundness);
    if (isFirst)
        FadeIn();
    return id;
}

void UIHighlightOverlay::UpdateHighlight(int id, const RectTransform& target, float roundness) {
    if (!IsSlot(id))
        return;
    // A turned target is spotlit whole: about its centre, as wide and as high as its corners reach.
    const std::array<Vec3, 4> corners = target.WorldCorners();
    Vec2 low = Vec2(corners[0]), high = low;
    for (const Vec3& corner : corners) {
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    // Corners from (100, 50) to (300, 150) give a half size of (100, 50) and a centre of (200,
    // 100); a roundness of 0.5 then makes a corner radius of 25.
    const Vec2 halfSize = (high - low) / 2.0f;
    SetShaderData(id, low + halfSize, halfSize, roundness);
}

void UIHighlightOverlay::HideHighlight(int id) {
    if (!IsSlot(id))
        return;
    SetShaderData(id, Vec2(-1000), Vec2(0), 0);
    _shaderHighlights[id].IsActive = false;
    if (!AtLeastOneActive())
        FadeOut();
}

bool UIHighlightOverlay::AtLeastOneActive() const {
    return std::ranges::any_of(_shaderHighlights, &ShaderHighlight::IsActive);
}

void UIHighlightOverlay::SetShaderData(int id, Vec2 center, Vec2 halfSize, float roundness) {
    const ShaderHighlight& slot = _shaderHighlights[id];
    Material->SetVector(slot.ShaderPropertyId, Vec4(center, halfSize));
    Material->SetFloat(slot.ShaderCornerRadiusPropertyId, std::min(halfSize.x, halfSize.y) * Math::Clamp01(roundness));
}

void UIHighlightOverlay::FadeIn() {
    if (TargetImage)
        TargetImage->SetActive(true);
    StartFade(FadeAlpha, false);
}

void UIHighlightOverlay::FadeOut() {
    StartFade(0, true);
}

void UIHighlightOverlay::StartFade(float targetAlpha, bool hidesImage) {
    // Two fades at once would pull _currentAlpha towards different targets.
    StopRoutine(_activeAnimation);
    // A step that is stopped by the screen's own end hides its highlights too.
    if (GetGameObject().IsActiveInHierarchy())
        _activeAnimation = StartRoutine(Fade(targetAlpha, hidesImage));
}

/// A critically damped spring, from rest.
Routine UIHighlightOverlay::Fade(float targetAlpha, bool hidesImage) {
    constexpr float CloseEnough = 0.001f;
    // A time of 0.5 s gives an omega of 4. The lower bound keeps a time of zero from dividing by
    // zero.
    const float omega = 2 / std::max(FadeAnimationTime, 0.0001f);
    float speed = 0;
    while (std::abs(_currentAlpha - targetAlpha) > CloseEnough) {
        // The spring is solved exactly over the frame, so a long frame does not make it overshoot.
        // From 0 towards 0.7 with omega 4, a frame of 0.1 s gives a drift of -0.28 and an alpha of
        // about 0.043.
        const float offset = _currentAlpha - targetAlpha, decay = std::exp(-omega * Time::Delta());
        const float drift = (speed + omega * offset) * Time::Delta();
        speed = (speed - omega * drift) * decay;
        _currentAlpha = targetAlpha + (offset + drift) * decay;
        Material->SetFloat(BaseAlpha, _currentAlpha);
        co_await NextFrame();
    }
    // Closes the last small gap, and writes the alpha even when the loop had nothing to do.
    Material->SetFloat(BaseAlpha, _currentAlpha = targetAlpha);
    // The image stays on until the fade is over. A FadeIn before that stops this routine, so the
    // image is not switched off under it.
    if (hidesImage && TargetImage)
        TargetImage->SetActive(false);
}

} // namespace Tutorial
