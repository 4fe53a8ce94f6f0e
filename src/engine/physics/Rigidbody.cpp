/*
 * Moves bodies in fixed steps, cut into substeps that suit the size of their ball. In each substep
 * Move applies gravity, spin and velocity, then Collide tests the ball against the other enabled
 * colliders, and Rebound pushes it out and alters its motion. `_touching` carries contacts from
 * step to step, so that handlers hear of a contact when it begins and not while it lasts.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Core.h"
#include "engine/scene/Notify.h"

namespace Engine {

namespace {

/// A slower impact does not bounce, so that a body comes to rest.
constexpr float BounceSpeed = 1;

/// A gap this small does not end a contact.
constexpr float Skin = 0.01f;

constexpr int MaxSubsteps = 16;

bool IsMoving(const Collider& collider) {
    const Handle<Rigidbody> body = collider.GetComponent<Rigidbody>();
    return body && !body->IsKinematic();
}

} // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("Mass", &Rigidbody::_mass);
    type.Field("IsKinematic", &Rigidbody::_isKinematic);
    type.Field("Gravity", &Rigidbody::_gravity);
    type.Field("Bounciness", &Rigidbody::_bounciness);
    type.Field("Friction", &Rigidbody::_friction);
    type.Field("Tumble", &Rigidbody::_tumble);
}

void Rigidbody::Awake() {
    _collider = GetComponent<Collider>();
}

void Rigidbody::SetKinematic(bool kinematic) {
    _isKinematic = kinematic;
    if (kinematic) {
        _velocity = _angularVelocity = Vec3(0);
        // Contacts that still exist when the body is released again are reported as new.
        _touching.clear();
    }
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    if (_isKinematic || _mass <= 0)
        return;
    _velocity += impulse / _mass;
    // The axis is level and at right angles to the push, so the body tumbles the way it flies.
    // With a mass of 2, an impulse of (4, 0, 0) adds a speed of 2 and, at a tumble of 1.5, 3
    // radians per second about -z. A vertical impulse adds no spin.
    _angularVelocity += glm::cross(Math::Up, impulse / _mass) * _tumble;
}

void Rigidbody::FixedUpdate() {
    // No step is longer than the ball's radius, or a fast body would pass through the ground.
    const float radius = _collider ? _collider->AsBall().Radius : 0;
    // At a speed of 30, a fixed delta of 0.02 and a radius of 0.25 this is 2.4, hence 3 steps.
    const float radii = radius > 0 ? glm::length(_velocity) * Time::FixedDelta / radius : 1;
    const int steps = Math::Clamp(Math::CeilToInt(radii), 1, MaxSubsteps);
    const float seconds = Time::FixedDelta / static_cast<float>(steps);
    // Checked before each step, since a collision handler may have frozen or disabled the body.
    for (int step = 0; step < steps && !_isKinematic && IsActiveAndEnabled(); ++step) {
        Move(seconds);
        if (_collider && _collider->IsActiveAndEnabled())
            Collide(seconds);
    }
}

void Rigidbody::Move(float seconds) {
    Transform& transform = GetTransform();
    _velocity += _gravity * seconds;
    const Vec3 pivot = _collider ? _collider->WorldCenter() : transform.Position();
    // The body turns about its collider's centre, so spinning does not shift the ball even if the
    // collider sits off the object's origin.
    const Vec3 arm = transform.Position() - pivot;
    const float speed = glm::length(_angularVelocity);
    const Quat turn = speed > 0 ? glm::angleAxis(speed * seconds, _angularVelocity / speed) : Math::NoRotation;
    transform.SetRotation(glm::normalize(turn * transform.Rotation()));
    transform.SetPosition(pivot + turn * arm + _velocity * seconds);
}

void Rigidbody::Collide(float seconds) {
    // Goes by index and reads the count anew, because handlers may enable or disable colliders
    // during the loop.
    for (int i = 0; i < Collider::All().Count() && _collider && !_isKinematic; ++i) {
        const Handle<Collider> other = Collider::All()[i];
        if (&other->GetGameObject() == &GetGameObject() || IsMoving(*other))
            continue;
        const Ball ball = _collider->AsBall();
        // The ball is widened by the skin to keep a resting contact, and the depth is corrected
        // below: a gap of 0.004 comes back as 0.006 and ends as -0.004.
        auto contact = other->Touch({ball.Center, ball.Radius + Skin});
        if (!contact) {
            _touching.Remove(other);
            continue;
        }

        contact->Depth -= Skin;
        Rebound(*contact, ball.Radius, seconds);
        if (_touching.Contains(other))
            continue;
        // Entered before the handlers run: one that makes the body kinematic clears the list, and
        // a later entry would outlast that.
        _touching.push_back(other);
        const Handle<GameObject> self = GetGameObject(), struck = other->GetGameObject();
        Notify(self, &ICollisionHandler::OnCollisionEnter, Collision{struck, contact->Point});
        Notify(struck, &ICollisionHandler::OnCollisionEnter, Collision{self, contact->Point});
    }
}

void Rigidbody::Rebound(const Contact& contact, float radius, float seconds) {
    GetTransform().SetPosition(GetTransform().Position() + contact.Normal * std::max(contact.Depth, 0.0f));
    const float impact = -glm::dot(_velocity, contact.Normal);
    // A body already on its way out keeps its velocity, or the contact would brake it.
    if (impact < 0)
        return;
    // Adding the impact back leaves the motion along the surface. A velocity of (3, -4, 0) on
    // level ground has an impact of 4 and slides at (3, 0, 0) before friction; a bounciness of
    // 0.35 then sends it up at 1.4.
    const Vec3 sliding = (_velocity + contact.Normal * impact) * std::exp(-_friction * seconds);
    _velocity = sliding + contact.Normal * (impact > BounceSpeed ? impact * _bounciness : 0);
    // The spin of a ball that rolls without slipping.
    _angularVelocity = radius > 0 ? glm::cross(contact.Normal, sliding) / radius : Vec3(0);
}

} // namespace Engine
