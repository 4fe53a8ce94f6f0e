#include "engine/os/Platform.h"

#include "base/Log.h"
#include "base/PerRun.h"
#include "base/Quote.h"
#include "engine/os/Application.h"
#include "engine/os/Identifiers.h"
#include "engine/scene/Time.h"
#include "engine/tasks/MainThread.h"

#include <SDL.h>
#include <link.h>
#include <spawn.h>
#include <sys/wait.h>

#include <ctime>
#include <thread>

extern char** environ;

namespace Engine::Platform {
namespace {

struct State {
    bool IsScreenSleepAllowed = true;
    std::string DeepLink;
    Event<std::string> LinkOpened;
    Event<std::string> DeepLinkActivated;
};

/// Without a scheme, the system's opener would take the text for a file or for an option.
bool HasScheme(std::string_view link) {
    const size_t end = link.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.");
    return end != std::string_view::npos && link[end] == ':' && SDL_isalpha(link[0]);
}

/// The executable's notes hold the linker's hash of all its code.
int AppendExecutableNotes(dl_phdr_info* executable, size_t, void* notes) {
    for (const auto& segment : std::span(executable->dlpi_phdr, executable->dlpi_phnum)) {
        if (segment.p_type != PT_NOTE)
            continue;
        const auto* start = reinterpret_cast<const char*>(executable->dlpi_addr + segment.p_vaddr);
        static_cast<std::string*>(notes)->append(start, segment.p_memsz);
    }
    return 1; // The libraries follow, and are of no interest.
}

/// A program still busy with the link after this long, as a mail client that runs in the foreground is, has taken it.
constexpr double OpenerPatience = 3;

/// Whether `opener` took the link: it ended well, or is still at work on it.
Task<bool> HandToOpener(std::string opener, std::string link) {
    pid_t child = 0;
    std::array<char*, 3> arguments{opener.data(), link.data(), nullptr};
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning("[Platform] Cannot start {}", Quote(opener));
        co_return false;
    }
    CompletionSource<bool> answer;
    const Task<bool> answered = answer.GetTask();
    // The thread waits for the end, however late, so that the program leaves no zombie behind.
    std::thread([child, answer = std::move(answer)]() mutable {
        int status = 0;
        const bool opened = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        MainThread::Post([answer = std::move(answer), opened] { answer.TrySetResult(opened); });
    }).detach();
    const double givesUpAt = Time::UnscaledNowExact() + OpenerPatience;
    std::function<bool()> isSettled = [&] { return answered.IsDone() || Time::UnscaledNowExact() > givesUpAt; };
    co_await WaitUntil(isSettled);
    co_return !answered.IsDone() || answered.Result();
}

} // namespace

std::string Version() {
    return TARNWICK_VERSION;
}

std::string BuildId() {
    std::string notes;
    dl_iterate_phdr(AppendExecutableNotes, &notes);
    return Md5Hex(notes);
}

std::string Name() {
    return SDL_GetPlatform();
}

std::string Language() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "";
}

int UtcOffsetSeconds(double unixTime) {
    const auto moment = static_cast<std::time_t>(unixTime);
    std::tm local{};
    tzset();
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

bool IsScreenSleepAllowed() {
    return PerRun<State>().IsScreenSleepAllowed;
}

void SetScreenSleepAllowed(bool allowed) {
    PerRun<State>().IsScreenSleepAllowed = allowed;
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

Task<bool> OpenLink(std::string link) {
    if (!HasScheme(link)) {
        Log::Warning("[Platform] {} is not a link", Quote(link));
        co_return false;
    }
    LinkOpened().Raise(link);
    const Settings& settings = Application::GetSettings();
    bool opened = true;
    if (!settings.LinkOpener.empty())
        opened = co_await HandToOpener(settings.LinkOpener, link);
    else if (settings.Headless)
        co_return true;
#if defined(__linux__) && !defined(__ANDROID__)
    // The window system's way starts the desktop's opener without waiting to hear whether it found a program.
    else
        opened = co_await HandToOpener("xdg-open", link);
#else
    else if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("[Platform] {}", SDL_GetError());
        opened = false;
    }
#endif
    if (!opened)
        Log::Warning("[Platform] Nothing could open {}", Quote(link));
    co_return opened;
}

Event<std::string>& LinkOpened() {
    return PerRun<State>().LinkOpened;
}

const std::string& DeepLink() {
    return PerRun<State>().DeepLink;
}

Event<std::string>& DeepLinkActivated() {
    return PerRun<State>().DeepLinkActivated;
}

void ActivateDeepLink(std::string link) {
    PerRun<State>().DeepLink = link;
    DeepLinkActivated().Raise(link);
}

} // namespace Engine::Platform
