#include "support/OtherThreads.h"

#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

bool IsBusy(const std::string& thread) {
    const int file = open(("/proc/self/task/" + thread + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    char buffer[64];
    const ssize_t length = read(file, buffer, sizeof buffer);
    close(file);

    // "id (name) state ..."
    const std::string_view line(buffer, std::max<ssize_t>(length, 0));
    const std::size_t nameEnd = line.rfind(')');
    return nameEnd != line.npos && (line.substr(nameEnd).starts_with(") R") || line.substr(nameEnd).starts_with(") D"));
}

bool IsAnyOtherBusy() {
    const std::unique_ptr<DIR, int (*)(DIR*)> threads(opendir("/proc/self/task"), closedir);
    const std::string self = std::to_string(gettid());
    while (const dirent* entry = threads ? readdir(threads.get()) : nullptr)
        if (entry->d_name[0] != '.' && entry->d_name != self && IsBusy(entry->d_name))
            return true;
    return false;
}

} // namespace

void WaitForOtherThreads() {
    using namespace std::chrono;
    const auto patience = steady_clock::now() + 250ms;
    while (IsAnyOtherBusy() && steady_clock::now() < patience)
        std::this_thread::sleep_for(50us);
}
