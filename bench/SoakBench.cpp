#include "Figures.h"
#include "base/Callback.h"
#include "engine/assets/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"
#include "protocol/messages/Cheats.h"
#include "support/MatchTest.h"

#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int Matches = 50;
constexpr int SettledAfter = 5;

/// What lives at one moment between matches.
struct Census {
    /// Scene objects and components; assets load as the menu first needs them.
    int Objects = 0;
    long Subscriptions = 0;
    double ResidentBytes = 0;
    std::map<std::string, int> ByType;
};

Census Take() {
    Census census{.Subscriptions = SubscriptionTally::LiveCount()};
    ObjectStore::Instance().ForEachLiving([&](const Object& object) {
        if (dynamic_cast<const GameObject*>(&object) || dynamic_cast<const Component*>(&object)) {
            ++census.Objects;
            ++census.ByType[object.Type().Name];
        }
    });
    malloc_trim(0); // What the heap has freed is not the game's to keep.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    census.ResidentBytes = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
    return census;
}

/// On standard error, for whoever looks for a leak.
void ShowGrowth(const Census& from, const Census& to) {
    for (const auto& [type, count] : to.ByType)
        if (const auto before = from.ByType.find(type); before == from.ByType.end() || before->second != count)
            std::fprintf(stderr, "  %s: %d -> %d\n", type.c_str(), before == from.ByType.end() ? 0 : before->second,
                         count);
}

Census Settled;
Census Last;
double MenuIdleAllocations = -1;

class Soak : public MatchTest {};

/// Real matches, won by pointer against the stand-in's bot, with the menu in between. Each is the same match: a
/// practice match leaves the profile as it was, and the same seed has the bot play alike. Pools then reach their size
/// in the first matches, so what grows later is a leak. The fixture's own record of the log keeps only what it checks.
TEST_F(Soak, FiftyMatches) {
    StartAtMenu();
    // Seeds grow back by themselves, and the menu's countdown to the next one, with what it listens to, ends when they
    // are full: some twenty minutes in, which on this clock falls between the counts.
    Send(Protocol::C2SCheatAddSeeds{.amount = 10});
    for (int match = 1; match <= Matches; ++match) {
        Server().Seed(1);
        WinMatch("practice");
        Advance(2);
        if (IsVisible("reward-page"))
            TakeRewards();
        Advance(2);
        Logged.ForgetInformation();
        const Census now = Take();
        std::fprintf(stderr, "after match %d: %d objects, %ld subscriptions, %.1f MB resident\n", match, now.Objects,
                     now.Subscriptions, now.ResidentBytes / 1e6);
        if (match == SettledAfter)
            Settled = now;
        Last = now;
    }
}

/// What an idle second on the home screen allocates, once the menu has settled.
TEST_F(Soak, IdleMenu) {
    constexpr int Seconds = 5;
    StartAtMenu();
    Advance(3);
    const int64_t before = AllocationCount();
    Advance(Seconds);
    MenuIdleAllocations = static_cast<double>(AllocationCount() - before) / Seconds;
}

} // namespace

/// The same counts after match 5 and after match 50 show that a match leaves nothing behind.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The test's own report goes to standard error, with everything else that is not a figure.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    const int failed = RUN_ALL_TESTS();
    std::fflush(stdout);
    dup2(output, STDOUT_FILENO);
    close(output);
    ShowGrowth(Settled, Last);
    if (failed == 0 && MenuIdleAllocations >= 0)
        PrintFigure("menu_idle_allocations_per_second", MenuIdleAllocations);
    if (failed != 0 || Settled.ResidentBytes == 0)
        return 1;
    PrintFigure("soak_live_objects_growth", Last.Objects - Settled.Objects);
    PrintFigure("soak_subscriptions_growth", static_cast<double>(Last.Subscriptions - Settled.Subscriptions));
    PrintFigure("soak_memory_growth_percent",
                (Last.ResidentBytes - Settled.ResidentBytes) / Settled.ResidentBytes * 100);
}
