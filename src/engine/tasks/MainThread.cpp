/*
 * Queues actions under a lock and hands them over as one batch.
 */
#include "engine/tasks/MainThread.h"

#include "base/Log.h"

#include <mutex>
#include <vector>

namespace MainThread {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeQueue() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(queue, {});
}

} // namespace

void Post(std::function<void()> action) {
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(action));
}

void RunPosted() {
    // Runs without the lock, so an action may call `Post`; what it posts waits for the next call.
    for (const auto& action : TakeQueue())
        Log::Guard(nullptr, action);
}

void DropPosted() {
    TakeQueue();
}

} // namespace MainThread
