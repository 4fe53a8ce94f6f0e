#pragma once

#include <future>

/// Whether the work of another thread is done. Never waits.
template <class T>
bool HasResult(const std::future<T>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
