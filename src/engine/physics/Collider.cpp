/*
 * Answers ray and ball queries against spheres and boxes in world space. Each query reads the
 * transform anew, so a moved, turned or scaled object counts at once. Enabling a collider enters
 * it in the list that All returns, and disabling takes it out; the queries themselves do not check
 * for this.
 */
#include "engine/physics/Collider.h"

#include "engine/Core.h"

namespace Engine {

namespace {

struct RunningColliders : List<Handle<Collider>> {};

} // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("Center", &Collider::Center);
}

const List<Handle<Collider>>& Collider::All() {
    return PerRun<RunningColliders>();
}

Vec3 Collider::WorldCenter() const {
    return GetTransform().TransformPoint(Center);
}

void Collider::OnEnable() {
    PerRun<RunningColliders>().push_back(this);
}

void Collider::OnDisable() {
    PerRun<RunningColliders>().Remove(this);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("Radius", &SphereCollider::Radius);
}

Ball SphereCollider::AsBall() const {
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    // A sphere stays a sphere under uneven scale by taking the largest axis: a radius of 0.5 with
    // scale (1, 2, 3) becomes 1.5.
    return {WorldCenter(), Radius * std::max({scale.x, scale.y, scale.z})};
}

std::optional<float> SphereCollider::Raycast(const Ray& ray) const {
    const Ball ball = AsBall();
    // This is the distance to the ray's nearest point only if the direction has length one.
    const float closest = glm::dot(ball.Center - ray.Origin, ray.Direction);
    const float miss = glm::distance(ray.At(closest), ball.Center);
    if (miss > ball.Radius)
        return std::nullopt;
    // Steps back from the nearest point to the first crossing: a radius of 5 and a miss of 3 give
    // `closest` - 4. A negative result means that the ray starts inside or beyond the sphere.
    const float distance = closest - std::sqrt(ball.Radius * ball.Radius - miss * miss);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<Contact> SphereCollider::Touch(const Ball& ball) const {
    const Ball own = AsBall();
    const float distance = glm::distance(ball.Center, own.Center);
    if (distance > own.Radius + ball.Radius)
        return std::nullopt;
    // With both centres in one place there is no direction to divide out, so the ball is sent up.
    const Vec3 normal = distance > 0 ? (ball.Center - own.Center) / distance : Math::Up;
    return Contact{own.Center + normal * own.Radius, normal, own.Radius + ball.Radius - distance};
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("Size", &BoxCollider::Size);
}

Vec3 BoxCollider::WorldHalfSize() const {
    return glm::abs(Size * GetTransform().WorldScale()) / 2.0f;
}

Ball BoxCollider::AsBall() const {
    const Vec3 half = WorldHalfSize();
    // As a moving body a box is the largest ball that fits inside: one of 1x2x4 has a radius of
    // 0.5.
    return {WorldCenter(), std::min({half.x, half.y, half.z})};
}

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
    const Quat toBox = glm::inverse(GetTransform().Rotation());
    const Vec3 origin = toBox * (ray.Origin - WorldCenter());
    const Vec3 direction = toBox * ray.Direction;
    const Vec3 half = WorldHalfSize();

    // Each axis bounds the box by two planes. The ray is inside from the latest entry to the
    // earliest exit. Turning into the box's frame changes no lengths, so the results are world
    // distances.
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] != 0) {
            // Takes the direction's sign, so that -reach is the face met first.
            const float reach = std::copysign(half[axis], direction[axis]);
            enter = std::max(enter, (-reach - origin[axis]) / direction[axis]);
            leave = std::min(leave, (reach - origin[axis]) / direction[axis]);
        } else if (std::abs(origin[axis]) > half[axis]) {
            return std::nullopt;
        }
    }
    // A negative entry means a start inside the box or past it; an entry after the exit means a
    // miss.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<Contact> BoxCollider::Touch(const Ball& ball) const {
    const Quat rotation = GetTransform().Rotation();
    const Vec3 center = glm::inverse(rotation) * (ball.Center - WorldCenter());
    const Vec3 half = WorldHalfSize();
    Vec3 point = glm::clamp(center, -half, half);
    float distance = glm::distance(center, point);
    if (distance > ball.Radius)
        return std::nullopt;

    Vec3 normal{};
    if (distance > 0) {
        normal = (center - point) / distance;
    } else {
        // The ball's centre is inside: it leaves by the nearest face.
        const Vec3 room = half - glm::abs(center);
        // The axis with the least room wins, and ties favour y. In a box of half size 1, a centre
        // at (0.5, 0.9, 0) leaves room (0.5, 0.1, 1), so the normal is up and the depth is the
        // radius plus 0.1.
        const int axis = room.y <= std::min(room.x, room.z) ? 1 : room.x <= room.z ? 0 : 2;
        normal[axis] = std::copysign(1.0f, center[axis]);
        point[axis] = normal[axis] * half[axis];
        distance = -room[axis];
    }
    return Contact{WorldCenter() + rotation * point, rotation * normal, ball.Radius - distance};
}

} // namespace Engine
