#include "engine/os/Platform.h"

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/os/Application.h"
#include "engine/os/Identifiers.h"

#include <SDL.h>
#include <link.h>

#include <ctime>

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

void OpenLink(const std::string& link) {
    if (!HasScheme(link))
        return Log::Warning("[Platform] '{}' is not a link", link);
    LinkOpened().Raise(link);
    if (!Application::GetSettings().Headless && SDL_OpenURL(link.c_str()) != 0)
        Log::Warning("[Platform] Cannot open a link: {}", SDL_GetError());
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
