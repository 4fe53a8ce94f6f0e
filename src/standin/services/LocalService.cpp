/*
 * Gives the local services their common log, delay and answering thread. Logger and event live in
 * one journal for the run, which the services share.
 */
#include "standin/services/LocalService.h"

#include "framework/debugger/Debugger.h"

#include <thread>

namespace Standin {
namespace {

struct Journal {
    HVUtils::Debugger::Logger Logger;
    Event<std::string> Noted;
};

} // namespace

Event<std::string>& LocalService::Noted() {
    return PerRun<Journal>().Noted;
}

void LocalService::Note(const std::string& text) {
    Journal& journal = PerRun<Journal>();
    if (!journal.Logger)
        journal.Logger = HVUtils::Debugger::CreateLogger("Logs/Local Services");
    journal.Logger.Info("{}", text);
    journal.Noted.Raise(text);
}

Task<> LocalService::Latency() {
    // At least one frame passes even when nothing stalls.
    do
        co_await NextFrame();
    while (Rigging.Stalls);
}

void LocalService::OnAnswerThread(const std::function<void()>& action) const {
    // Joining at once keeps alive what Tell captured by reference.
    if (Rigging.UsesOtherThread)
        std::thread(action).join();
    else
        action();
}

} // namespace Standin
