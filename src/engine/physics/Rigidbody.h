#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

struct Collision {
    Handle<GameObject> Other;
    Vec3 Point{};
};

/// Both objects of a contact hear when it begins.
struct ICollisionHandler {
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

/// Flies, bounces and rolls, as debris does. With a collider on its object it moves as a ball that other colliders
/// stop; moving bodies pass through each other.
class Rigidbody final : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    /// A kinematic body is left where it is put. Becoming one stops its motion.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);

    /// An instant change of momentum. A kinematic body ignores it.
    void AddImpulse(Vec3 impulse);

    Vec3 Velocity() const { return _velocity; }

private:
    void Awake() override;
    void OnDisable() override { _touching.clear(); }
    void FixedUpdate() override;

    void Move(float seconds);
    void Collide(float seconds);
    void Rebound(const Contact& contact, float radius, float seconds);

    float _mass = 1;
    bool _isKinematic = false;
    Vec3 _gravity{0, -9.81f, 0};
    float _bounciness = 0.35f;
    /// The share of its speed along the ground that a body loses in a second is 1 - e^-friction.
    float _friction = 4;
    /// An impulse also sets it turning: radians per second for each unit of speed gained.
    float _tumble = 1.5f;

    Handle<Collider> _collider;
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
    List<Handle<Collider>> _touching;
};

} // namespace Engine
