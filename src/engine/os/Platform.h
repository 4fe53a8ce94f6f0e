#pragma once

#include "base/Event.h"
#include "engine/tasks/Task.h"

#include <string>

/// What the game asks of the device and of its own build.
namespace Engine::Platform {

std::string Version();
/// Differs between any two different executables.
std::string BuildId();
/// As in "Linux" or "Android".
std::string Name();
/// The code of the system's language, as in "en"; empty if it names none.
std::string Language();

/// How far the local time zone is ahead of UTC at that moment.
int UtcOffsetSeconds(double unixTime);

bool IsScreenSleepAllowed();
void SetScreenSleepAllowed(bool allowed);

/// Hands a link to the browser or the mail client, and says whether the system took it: false when nothing on the
/// device can open it. Text without a scheme is refused with a warning. A headless run opens nothing and says true,
/// unless `Settings::LinkOpener` names a program.
Task<bool> OpenLink(std::string link);
/// Raised for every link that `OpenLink` accepts, before it is handed on.
Event<std::string>& LinkOpened();

/// The link that last opened the game; empty if none has.
const std::string& DeepLink();
Event<std::string>& DeepLinkActivated();
void ActivateDeepLink(std::string link);

} // namespace Engine::Platform
