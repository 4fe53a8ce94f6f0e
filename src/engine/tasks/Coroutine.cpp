/*
 * Lists the live coroutines of a run, so that the orphans, or all of them, can be abandoned.
 */
#include "engine/tasks/Coroutine.h"

#include "base/PerRun.h"

#include <vector>

namespace {

struct LiveCoroutines {
    std::vector<Coroutine*> All;
};

} // namespace

Coroutine::Coroutine(const Lifetime& owner) : _owner(owner) {
    auto& all = PerRun<LiveCoroutines>().All;
    _slot = static_cast<int>(all.size());
    all.push_back(this);
}

Coroutine::~Coroutine() {
    auto& all = PerRun<LiveCoroutines>().All;
    // The last entry fills the gap: when slot 1 of 4 goes, the one from slot 3 moves to 1.
    all[_slot] = all.back();
    all[_slot]->_slot = _slot;
    all.pop_back();
}

void Coroutine::AbandonOrphans() {
    const auto& all = PerRun<LiveCoroutines>().All;
    // Searches from the start each time, because `Abandon` can change the list and invalidate its
    // iterators.
    for (auto orphan = all.begin(); (orphan = std::ranges::find_if(all, &Coroutine::IsOrphan)) != all.end();)
        (*orphan)->Abandon();
}

void Coroutine::AbandonAll() {
    const auto& all = PerRun<LiveCoroutines>().All;
    while (!all.empty()) {
        // With their lifetimes over, none is resumed by the end of another.
        for (Coroutine* coroutine : all)
            coroutine->EndLifetime();
        all.back()->Abandon();
    }
}
