/*
 * Casts a ray from the cameras that draw to the screen and takes the object of the nearest
 * collider. Among cameras the highest `Order` decides, in whatever sequence `Camera::All` lists
 * them, and a tie goes to the later one.
 */
#include "engine/input/ColliderRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

Handle<GameObject> NearestSeenBy(const Camera& camera, Vec2 screenPosition) {
    const Ray ray = camera.ScreenPointToRay(screenPosition);
    Handle<GameObject> nearest;
    // Shrinks to the distance of each new nearest hit, so a later collider must be strictly
    // nearer; nothing at or beyond `Far` counts.
    float reach = camera.Far;
    for (const Handle<Collider>& collider : Collider::All()) {
        if (!camera.Sees(collider->GetGameObject().Layer()))
            continue;
        if (const auto distance = collider->Raycast(ray); distance && *distance < reach) {
            nearest = collider->GetGameObject();
            reach = *distance;
        }
    }
    return nearest;
}

} // namespace

Handle<GameObject> ColliderRaycaster::Raycast(Vec2 screenPosition) {
    Handle<GameObject> top;
    int topOrder = std::numeric_limits<int>::min();
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera->TargetTexture.IsAssigned() || camera->Order < topOrder)
            continue;
        // A camera that clears the background hides what those under it have drawn.
        if (const Handle<GameObject> hit = NearestSeenBy(*camera, screenPosition); hit || camera->ClearsBackground) {
            top = hit;
            topOrder = camera->Order;
        }
    }
    return top;
}

} // namespace Engine
