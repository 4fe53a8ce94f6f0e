/*
 * Gives each object a cell from a shared pool and stamps it with a fresh id, which the object's
 * `Lifetime` keeps as well. Ending the life clears the cell, so copies of that `Lifetime` no
 * longer match it, even once another object has the cell. One mutex guards the pool's changes.
 */
#include "base/Trackable.h"

#include <deque>
#include <mutex>
#include <vector>

struct Lifetime::CellPool {
    /// Never destroyed, so that lifetimes can be read while the process exits.
    static CellPool& Instance() {
        static auto* pool = new CellPool;
        return *pool;
    }

    std::mutex Mutex;
    // A deque, because growing it at the end leaves the cells where they are, and lifetimes point
    // at them.
    std::deque<Cell> Cells;
    std::vector<Cell*> Free;
    int LastId = -1000;
};

Trackable::Trackable() {
    auto& pool = Lifetime::CellPool::Instance();
    const std::lock_guard lock(pool.Mutex);
    if (pool.Free.empty())
        pool.Free.push_back(&pool.Cells.emplace_back());
    Lifetime::Cell* cell = pool.Free.back();
    pool.Free.pop_back();
    *cell = {--pool.LastId, this};
    _lifetime._cell = cell;
    _lifetime._id = cell->Id;
}

void Trackable::EndLifetime() {
    auto& pool = Lifetime::CellPool::Instance();
    const std::lock_guard lock(pool.Mutex);
    // The destructor comes here again after an early end. Without this check the cell would be
    // freed twice and then shared by two objects.
    if (!IsAlive())
        return;
    auto* cell = const_cast<Lifetime::Cell*>(_lifetime._cell);
    *cell = {0, nullptr};
    pool.Free.push_back(cell);
}

int Trackable::LiveCount() {
    auto& pool = Lifetime::CellPool::Instance();
    const std::lock_guard lock(pool.Mutex);
    return static_cast<int>(pool.Cells.size() - pool.Free.size());
}

std::string Trackable::ToString() const {
    return TypeName(typeid(*this));
}
