#include "engine/ui/Slider.h"

#include "engine/assets/TypeBuilder.h"

namespace Engine {

namespace {

void SetHorizontalAnchors(RectTransform& rect, float min, float max) {
    const Anchors anchors = rect.GetAnchors();
    rect.SetAnchors({{min, anchors.Min.y}, {max, anchors.Max.y}});
}

} // namespace

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>();
    type.Field("Value", &Slider::_value);
    type.Field("MinValue", &Slider::_min);
    type.Field("MaxValue", &Slider::_max);
    type.Field("Fill", &Slider::_fill);
    type.Field("Knob", &Slider::_knob);
    type.Field("ValueChanged", &Slider::ValueChanged);
    type.Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    value = std::isnan(value) ? _min : Math::Clamp(value, _min, _max);
    const bool changed = std::exchange(_value, value) != value;
    ShowValue();
    if (changed)
        ValueChanged.Raise(value);
}

void Slider::SetMinValue(float min) {
    _min = min;
    SetValue(_value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!WantsDrag(event) || !_knob->ParentRect())
        return;
    const RectTransform& track = *_knob->ParentRect();
    const Rect& span = track.LocalRect();
    SetValue(
        Math::Lerp(_min, _max, Math::InverseLerp(span.Min.x, span.Max().x, track.ScreenToLocal(event.Position).x)));
}

void Slider::OnFieldsChanged() {
    if (IsActiveAndEnabled())
        ShowValue();
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    if (_fill)
        SetHorizontalAnchors(*_fill, 0, NormalizedValue());
    if (_knob)
        SetHorizontalAnchors(*_knob, NormalizedValue(), NormalizedValue());
}

} // namespace Engine
