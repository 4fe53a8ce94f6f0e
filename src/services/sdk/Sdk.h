#pragma once

#include "base/PerRun.h"
#include "base/Ref.h"

#include <functional>

/// The outside services, as far as the game uses them. The application installs an implementation of each interface
/// before the scene opens. Results and events arrive on the main thread, except through a `Listener`.
namespace Sdk {

/// Takes an answer on whatever thread the service uses.
template <class Answer>
using Listener = std::function<void(Answer)>;

template <class Service>
struct Installed {
    Ref<Service> Instance;
};

template <class Service>
void Install(Ref<Service> service) {
    PerRun<Installed<Service>>().Instance = std::move(service);
}

/// Empty when none is installed.
template <class Service>
Ref<Service> Get() {
    return PerRun<Installed<Service>>().Instance;
}

} // namespace Sdk
