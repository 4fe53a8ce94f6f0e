/*
 * Keeps a pool of copies for each template and remembers which pool each copy came from. `Spawn`
 * finds or creates the pool by the template's id and records the copy under its own id; `Despawn`
 * needs only the copy to find the way back.
 */
#include "toolkit/pools/TemplatePool.h"

#include "base/PerRun.h"
#include "engine/scene/Scene.h"

PoolSteps<GameObject> StepsForCopiesOf(const Handle<GameObject>& source) {
    // Copies are created inactive, so that `OnGet` is the step that activates them. `source` is
    // captured by value because the steps outlive this call.
    return {
        .Create = [source] { return InstantiateInactive(source); },
        .OnGet = [](const Handle<GameObject>& instance) { instance->SetActive(true); },
        .OnRelease = [](const Handle<GameObject>& instance) { instance->SetActive(false); },
        .OnDestroy = [](const Handle<GameObject>& instance) { Destroy(instance); },
    };
}

namespace TemplatePool {
namespace {

struct Pools {
    std::unordered_map<int, Ref<IPool<GameObject>>> TemplateToPool;
    std::unordered_map<int, Ref<IPool<GameObject>>> InstanceToPool;
};

Ref<IPool<GameObject>> CreatePool(const Handle<GameObject>& source) {
    PoolSteps<GameObject> steps = StepsForCopiesOf(source);
    // Replaces the usual step: the copy is moved to the root before it is activated, so it does
    // not become active under an old parent.
    steps.OnGet = [](const Handle<GameObject>& instance) {
        instance->GetTransform().SetParent(nullptr, false);
        instance->SetActive(true);
    };
    return MakeRef<PoolOfDestroyableObjects<GameObject>>(std::move(steps));
}

} // namespace

Handle<GameObject> Spawn(const Handle<GameObject>& source) {
    auto& pools = PerRun<Pools>();
    // A new template gets an empty entry here, filled just below. References into an
    // `unordered_map` survive a rehash, so `pool` stays valid even if activating the copy spawns
    // from another template.
    Ref<IPool<GameObject>>& pool = pools.TemplateToPool[source->InstanceId()];
    if (!pool)
        pool = CreatePool(source);
    const Handle<GameObject> instance = pool->Get();
    pools.InstanceToPool[instance.Id()] = pool;
    return instance;
}

void Despawn(const Handle<GameObject>& instance) {
    const auto& pools = PerRun<Pools>().InstanceToPool;
    if (const auto entry = pools.find(instance.Id()); entry != pools.end())
        entry->second->Release(instance);
}

} // namespace TemplatePool
