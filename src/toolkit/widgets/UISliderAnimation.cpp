/*
 * Moves a slider to a share of a maximum, at once or over time, and raises an event when it gets
 * there. Both ways first let a zero maximum be handled apart, which keeps the division from
 * running on it, and both finish in EndFillAt.
 */
#include "toolkit/widgets/UISliderAnimation.h"

#include "engine/Core.h"
#include "engine/tasks/Routine.h"

namespace {

// Converted before dividing, since 3 / 4 in integers would be 0 and not 0.75.
float Share(int value, int maxValue) {
    return static_cast<float>(value) / static_cast<float>(maxValue);
}

} // namespace

void UISliderAnimation::Describe(TypeBuilder<UISliderAnimation>& type) {
    type.Field("TimeToFillSlider", &UISliderAnimation::TimeToFillSlider);
}

void UISliderAnimation::InstantlySet(int currentValue, int maxValue) {
    if (!FillsForLackOfMaximum(maxValue))
        EndFillAt(Share(currentValue, maxValue));
}

void UISliderAnimation::Set(int previousValue, int currentValue, int maxValue) {
    // Counts above the maximum are capped, so 12 of 10 fills to 1.
    if (!FillsForLackOfMaximum(maxValue))
        StartRoutine(Fill(Share(std::min(previousValue, maxValue), maxValue),
                          Share(std::min(currentValue, maxValue), maxValue)));
}

void UISliderAnimation::SetSliderFully() {
    EndFillAt(Slider().MaxValue());
}

bool UISliderAnimation::FillsForLackOfMaximum(int maxValue) {
    if (maxValue != 0)
        return false;
    Slider().SetValue(Slider().MaxValue());
    Log::Warning("Max value is zero.");
    return true;
}

Routine UISliderAnimation::Fill(float from, float to) {
    // The last frame can stop short of the end, so EndFillAt then writes the exact value. A fill
    // time of 0 skips the loop and lands there directly.
    for (float time = 0; time < TimeToFillSlider; time += Time::Delta()) {
        Slider().SetValue(Math::Lerp(from, to, time / TimeToFillSlider));
        co_await NextFrame();
    }
    EndFillAt(to);
}

void UISliderAnimation::EndFillAt(float value) {
    Slider().SetValue(value);
    OnSliderEndFill.Raise();
}
