/*
 * Binds a member path to one value of an object and moves it frame by frame. The constructor finds
 * the member and sorts it into a Kind, by which Read and Write pick the way to reach it. All kinds
 * travel as a Vec4, with single numbers and switches in x. _rest is the value without clips,
 * _target the one being made and _shown the last one written; comparing the field with _shown
 * tells the clips' writes from those of others.
 */
#include "engine/animation/AnimatedProperty.h"

#include "base/Color.h"
#include "base/Quote.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Placement.h"

namespace Engine {

namespace {

// 0 stands for a field not made of floats. That includes int and bool, which BindField must
// therefore sort out before it rejects a count of 0.
int FloatCountOf(const BoundField& field) {
    if (field.As<Vec4>() || field.As<Color>() || field.As<Rect>() || field.As<Insets>())
        return 4;
    return field.As<Vec3>() ? 3 : field.As<Vec2>() ? 2 : field.As<float>() ? 1 : 0;
}

} // namespace

AnimatedProperty::AnimatedProperty(GameObject& object, const MemberPath& path) : _component(object.GetTransform()) {
    constexpr std::pair<std::string_view, Kind> own[] = {
        {"Position", Kind::Position}, {"Rotation", Kind::Rotation}, {"Scale", Kind::Scale}, {"Active", Kind::Active}};
    const auto found = std::ranges::find(own, path.Member, &std::pair<std::string_view, Kind>::first);
    // A path that names a component type skips the object's own members, so a component's field
    // called Scale can still be reached.
    if (path.ComponentType.empty() && found != std::end(own))
        _kind = found->second;
    else
        BindField(object, path);
    // Offsets rest at their neutral value, 1 for scale and 0 for position and rotation; anything
    // else rests at what it holds now. The comparison depends on the order of Kind, where the
    // three offsets stand before Active.
    _rest = _shown = _kind == Kind::Scale ? Vec4(1) : _kind < Kind::Active ? Vec4(0) : Read();
}

void AnimatedProperty::BindField(GameObject& object, const MemberPath& path) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const BoundField field = path.Accepts(component) ? FindField(component, path.Member) : BoundField();
        // The first component that is accepted and has the member wins.
        if (!field)
            continue;
        _component = component;
        _field = field.Address;
        _floatCount = FloatCountOf(field);
        // Enabled gets a kind of its own because it is written through SetEnabled, not straight
        // into the field.
        if (field.As<bool>())
            _kind = path.Member == "Enabled" ? Kind::Enabled : Kind::Switch;
        else if (field.As<Insets>())
            _kind = Kind::Margins;
        else if (field.As<int>())
            _kind = Kind::Integer;
        else if (_floatCount == 0)
            throw ArgumentError(Format("{} is no number, vector, colour or switch", Quote(path.Text)));
        return;
    }
    throw ArgumentError(Format("{} is no field of a component of {}", Quote(path.Text), Quote(object.Name())));
}

bool AnimatedProperty::IsSame(const AnimatedProperty& other) const {
    return _kind == other._kind && _component == other._component && _field == other._field;
}

void AnimatedProperty::StartFromRest() {
    if (_component && _kind >= Kind::Active) {
        // What others have written since the last frame is the new value at rest.
        const Vec4 actual = Read();
        // Chosen for each number separately. With a rest of 1 and 3 shown, a field that still
        // holds 3 keeps its rest of 1, while one that now holds 5 gets a rest of 5.
        _rest = glm::mix(_rest, actual, glm::notEqual(actual, _shown));
        _shown = actual;
    }
    _target = _rest;
}

void AnimatedProperty::Lay(Vec4 value, std::optional<int> axis) {
    // A track for one axis has its number in x. The other axes keep their rest, or what earlier
    // tracks laid there.
    if (axis)
        _target[*axis] = value.x;
    else
        _target = value;
}

void AnimatedProperty::BeginBlend() {
    _blendStart = _shown;
    // Whole turns are dropped, which leaves an angle from -180 to 180: 725 degrees becomes 5, and
    // 350 becomes -10.
    if (_kind == Kind::Rotation) // A spin must not unwind.
        _blendStart -= 360.0f * glm::round(_shown / 360.0f);
}

void AnimatedProperty::Show(float blend) {
    Vec4 value = blend < 1 ? Math::Lerp(_blendStart, _target, blend) : _target;
    if (_kind == Kind::Integer)
        value = Vec4(std::nearbyint(value.x), 0, 0, 0);
    else if (_kind == Kind::Floats)
        for (int unused = _floatCount; unused < 4; ++unused)
            value[unused] = 0;
    else if (_kind >= Kind::Active && _kind != Kind::Margins)
        value = Vec4(_target.x >= 0.5f, 0, 0, 0);

    // The exchange stores the new value and returns the old one, so an unchanged value is not
    // written again.
    if (_component && value != std::exchange(_shown, value))
        Write(value);
}

Vec4 AnimatedProperty::Read() const {
    Vec4 value{};
    if (_kind == Kind::Active)
        value.x = _component->GetGameObject().IsActiveSelf();
    else if (_kind == Kind::Integer)
        value.x = static_cast<float>(*static_cast<const int*>(_field));
    else if (_kind == Kind::Floats)
        std::memcpy(&value.x, _field, _floatCount * sizeof(float));
    else if (_kind == Kind::Margins) {
        // Write undoes this order, so the two must change together.
        const auto& margins = *static_cast<const Insets*>(_field);
        value = {margins.LeftBottom.x, margins.RightTop.y, margins.RightTop.x, margins.LeftBottom.y};
    } else
        value.x = *static_cast<const bool*>(_field);
    return value;
}

void AnimatedProperty::Write(Vec4 value) {
    Transform& transform = _component->GetTransform();
    // Read whole and set whole, so that writing one offset leaves the other two as they are.
    Transform::Motion motion = transform.GetMotion();
    switch (_kind) {
    case Kind::Position:
        motion.Position = value;
        return transform.SetMotion(motion);
    case Kind::Rotation:
        motion.Rotation = Math::Euler(value);
        return transform.SetMotion(motion);
    case Kind::Scale:
        motion.Scale = value;
        return transform.SetMotion(motion);
    case Kind::Active:
        return _component->GetGameObject().SetActive(value.x != 0);
    case Kind::Enabled:
        return _component->SetEnabled(value.x != 0);
    case Kind::Switch:
        *static_cast<bool*>(_field) = value.x != 0;
        break;
    case Kind::Integer:
        *static_cast<int*>(_field) = Math::Saturate<int>(value.x);
        break;
    case Kind::Floats:
        std::memcpy(_field, &value.x, _floatCount * sizeof(float));
        break;
    case Kind::Margins:
        *static_cast<Insets*>(_field) = {{value.x, value.w}, {value.z, value.y}};
        break;
    }
    // Reached by the kinds that write straight into a field; those with a setter have returned
    // above.
    _component->OnFieldsChanged();
}

} // namespace Engine
