#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where a ball touches a collider.
struct Contact {
    Vec3 Point{};
    /// Out of the collider.
    Vec3 Normal{};
    /// How far the ball has sunk in.
    float Depth = 0;
};

struct Ball {
    Vec3 Center{};
    float Radius = 0;
};

/// A solid shape that pointers hit and bodies bounce off. It follows its object's position, rotation and scale.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// The running ones, oldest first.
    static const List<Handle<Collider>>& All();

    /// The distance along the ray to the surface. A ray that starts inside does not hit.
    virtual std::optional<float> Raycast(const Ray& ray) const = 0;

    virtual std::optional<Contact> Touch(const Ball& ball) const = 0;

    /// The shape that it has as a moving body.
    virtual Ball AsBall() const = 0;

    Vec3 WorldCenter() const;

    Vec3 Center{0};

private:
    void OnEnable() override;
    void OnDisable() override;
};

class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    std::optional<float> Raycast(const Ray& ray) const override;
    std::optional<Contact> Touch(const Ball& ball) const override;
    Ball AsBall() const override;

    float Radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    std::optional<float> Raycast(const Ray& ray) const override;
    std::optional<Contact> Touch(const Ball& ball) const override;
    Ball AsBall() const override;

    Vec3 Size{1};

private:
    Vec3 WorldHalfSize() const;
};

} // namespace Engine
