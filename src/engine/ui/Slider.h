#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// A value in a range, shown from left to right by stretching `Fill` and moving `Knob` across their parents. Without a
/// knob it is a progress bar and takes no input.
class Slider final : public Control, public IPointerDownHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float GetValue() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);

    float MinValue() const { return _min; }
    void SetMinValue(float min);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);
    float NormalizedValue() const { return Math::InverseLerp(_min, _max, _value); }

    bool CatchesPointer() const override { return bool(_knob); }
    bool WantsPress() const override { return CatchesPointer(); }
    bool WantsDrag(const PointerEvent&) const override { return _knob && AcceptsInput(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnFieldsChanged() override;

    DataEvent<float> ValueChanged;

private:
    void OnEnable() override;
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _knob;
};

} // namespace Engine
