/*
 * Keeps the run's list of raycasters and picks the hit of the one with the highest `RaycastOrder`;
 * on a tie the later added wins. One that misses leaves the choice to lower orders.
 */
#include "engine/input/Pointers.h"

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/scene/GameObject.h"

namespace Engine::Pointers {

namespace {

struct Raycasters : List<Handle<IRaycaster>> {};

} // namespace

void AddRaycaster(const Handle<IRaycaster>& raycaster) {
    auto& raycasters = PerRun<Raycasters>();
    // Drops empty entries as well. A raycaster added again moves to the end, where it wins ties.
    raycasters.RemoveAll([&](const Handle<IRaycaster>& listed) { return !listed || listed == raycaster; });
    raycasters.push_back(raycaster);
}

void RemoveRaycaster(const Handle<IRaycaster>& raycaster) {
    PerRun<Raycasters>().Remove(raycaster);
}

Handle<GameObject> Raycast(Vec2 screenPosition) {
    Handle<GameObject> top;
    int topOrder = std::numeric_limits<int>::min();
    const auto& raycasters = PerRun<Raycasters>();
    for (int i = 0; i < raycasters.Count(); ++i) {
        IRaycaster* raycaster = raycasters[i].Get();
        if (!raycaster || raycaster->RaycastOrder() < topOrder)
            continue;
        if (const Handle<GameObject> hit = raycaster->Raycast(screenPosition)) {
            top = hit;
            topOrder = raycaster->RaycastOrder();
        }
    }
    return top;
}

} // namespace Engine::Pointers
