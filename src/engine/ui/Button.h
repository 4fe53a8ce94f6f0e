#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Reports clicks. Its target graphic, if it has one, darkens while it is pressed and greys while it is locked.
class Button final : public Control, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    void SetTargetGraphic(const Handle<Graphic>& graphic);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnFieldsChanged() override { ShowState(false); }

    DataEvent<> Clicked;

private:
    void OnEnable() override;
    void ShowState(bool pressed);

    Handle<Graphic> _targetGraphic;
};

/// A switch that each click flips. It shows one object while it is on and another while it is off.
class Toggle final : public Control, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

    /// Raised by a click and by `SetIsOn` alike.
    DataEvent<bool> ValueChanged;

private:
    void OnEnable() override;
    void ShowState();

    bool _isOn = false;
    Handle<GameObject> _on;
    Handle<GameObject> _off;
};

} // namespace Engine
