#pragma once

#include "engine/ui/Slider.h"

/// Fills the slider on its object to a count out of a maximum. A maximum of 0 fills it, with a warning and no event.
class UISliderAnimation final : public Component {
public:
    static void Describe(TypeBuilder<UISliderAnimation>& type);

    void InstantlySet(int currentValue, int maxValue);
    /// A fill that is running goes on beside the new one.
    void Set(int previousValue, int currentValue, int maxValue);
    void SetSliderFully();

    float TimeToFillSlider = 0.5f;
    Event<> OnSliderEndFill;

private:
    /// Looked up at each use, because views set it up before it has woken.
    Engine::Slider& Slider() const { return *GetComponent<Engine::Slider>(); }

    bool FillsForLackOfMaximum(int maxValue);
    Routine Fill(float from, float to);
    void EndFillAt(float value);
};
