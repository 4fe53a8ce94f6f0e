/*
 * Keeps a stack of destroy functions that `EndRun` empties from the top.
 */
#include "base/PerRun.h"

#include <vector>

namespace {

std::vector<void (*)()> destroyers;

} // namespace

void Detail::AtEndOfRun(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void EndRun() {
    while (!destroyers.empty()) {
        // Popped before the call, so that `destroy` may itself register another.
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}
