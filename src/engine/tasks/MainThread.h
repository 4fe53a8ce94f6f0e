#pragma once

#include <functional>

namespace MainThread {

/// Runs `action` on the main thread, early in the next frame. Any thread may call it; that is how other threads
/// complete tasks. What is still queued when the run ends is dropped.
void Post(std::function<void()> action);

/// For the frame loop.
void RunPosted();
void DropPosted();

} // namespace MainThread
