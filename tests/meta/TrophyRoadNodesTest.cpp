/*
 * Builds short roads from strings and checks how the nodes place a crown count on them, step
 * through a gain, mark claimed stops and show the scroll buttons. Road and RunTo translate between
 * the compact notation of the tests and the models and outputs of the nodes.
 */
#include "base/Strings.h"
#include "meta/trophyroad/TrophyRoadItemModel.h"
#include "meta/trophyroad/TrophyRoadTypes.h"
#include "support/BoardTest.h"

namespace {

struct TrophyRoadNodesTest : BoardTest {
    TrophyRoadNodesTest() { RegisterTrophyRoadTypes(Types()); }

    /// A stop every ten crowns: 'x' is claimed and '.' is not.
    static Ref<TrophyRoadItemModelList> Road(std::string_view stops) {
        const auto road = MakeRef<TrophyRoadItemModelList>();
        for (const char stop : stops) {
            const auto item = MakeRef<Protocol::TrophyRoadItemMeta>();
            // The count is read before the stop is added, so the first one needs 10 crowns.
            item->required = 10 * (road->Count() + 1);
            road->push_back(MakeRef<TrophyRoadItemModel>(item, stop == 'x'));
        }
        return road;
    }

    /// The counts that the queue steps through, with a '!' where it reaches a stop.
    std::string RunTo(int crowns) {
        List<std::string> steps;
        // A value in the trace means the queue has another step. The animation is reported
        // complete before the next element is requested, and an output at that moment marks a
        // stop. The loop ends with the first trace that has no value.
        for (std::string trace = On("node.CrownsNumber", crowns); trace.find('=') != std::string::npos;
             trace = On("node.NextElement"))
            steps.push_back(trace.substr(trace.find('=') + 1) + (On("node.OnAnimationComplete").empty() ? "" : "!"));
        return Strings::Join(steps, " ");
    }
};

TEST_F(TrophyRoadNodesTest, TheStatusPlacesTheCrownsAmongTheStops) {
    const struct {
        const char* Stops;
        // At exactly 20 crowns the left and the right stop are the same. At 35, past the end, the
        // next stop keeps number 3 but has 0 crowns. With "xx." at 15 the claimed second stop is
        // already the last one, while left and right follow the crowns alone.
        float Crowns;
        /// The count, and the number and crowns of the last, next, left and right stop.
        const char* Expected;
    } cases[] = {
        {"", 5, "0 0 0 0 0 0 0 0 0"},       {"...", 5, "3 0 0 1 10 0 0 1 10"},    {"...", 20, "3 2 20 3 30 2 20 2 20"},
        {"...", 35, "3 3 30 3 0 3 30 0 0"}, {"xx.", 15, "3 2 20 3 30 1 10 2 20"},
    };
    StartProbed("{ type: TrophyRoadStatusNode }");
    for (const auto& [stops, crowns, expected] : cases) {
        On("node.AllTrophyRoadItemModels", Road(stops));
        std::string numbers = On("node.CurrentCrownsNumber", crowns);
        // Letters and the equals sign come after '9' in ASCII, so digits and the spaces between
        // them remain.
        std::erase_if(numbers, [](char c) { return c > '9'; });
        EXPECT_EQ(numbers, expected) << stops << " " << crowns;
    }
}

TEST_F(TrophyRoadNodesTest, TheRunHaltsAtEachNewStopAndAlwaysEndsOnTheNewCount) {
    StartProbed("{ type: TrophyRoadCrownsToAddQueueNode }");
    EXPECT_EQ(RunTo(5), "5");

    On("node.AllTrophyRoadItemModels", Road("...."));
    EXPECT_EQ(RunTo(25), "10! 20! 25");
    EXPECT_EQ(RunTo(25), "");
    // Disconnecting forgets the old count, so the same number is then reported again in one step
    // without halts.
    On("node.Disconnect");
    EXPECT_EQ(RunTo(25), "25");
    // A lower count is reached directly, and the following run starts from there at 20.
    EXPECT_EQ(RunTo(15), "15");
    EXPECT_EQ(RunTo(40), "20! 30! 40!");

    On("node.AllTrophyRoadItemModels", Road("x.x"));
    EXPECT_EQ(RunTo(0), "0");
    // The stops at 10 and 30 are claimed already, so the run halts only at 20.
    EXPECT_EQ(RunTo(50), "20! 50");
}

TEST_F(TrophyRoadNodesTest, AClaimedStopIsMarkedOnlyWhereItIsShown) {
    StartProbed("{ type: TrophyRoadItemIsClaimedNode }");
    const auto road = Road("..");
    On("node.TrophyRoadItemModel", road->front(), ScopeOf({7}));

    // The other stop is not on show here, so nothing fires, yet its model is marked all the same.
    EXPECT_EQ(On("node.ClaimedItemModel", road->back()), "");
    EXPECT_TRUE(road->back()->IsClaimed);
    EXPECT_EQ(On("node.ClaimedItemModel", road->front()), "IsClaimed+@7");
    EXPECT_EQ(Off("node.ClaimedItemModel"), "IsClaimed-@7");
    // The model was marked the first time, so claiming it again changes nothing.
    EXPECT_EQ(On("node.ClaimedItemModel", road->front()), "");
}

TEST_F(TrophyRoadNodesTest, AScrollButtonThatIsNeededSurvivesANewWatch) {
    StartProbed("{ type: TrophyRoadScrollNavigationButtonsNode, UpdateRate: 0.1 }",
                "scene: { type: Template, RectTransform: { Size: 10, Position: [-50, 0] } }");
    const Handle<GameObject> marker = Scene::Find("scene");
    const std::string shownAnew = "LeftButtonIsActive- RightButtonIsActive- LeftButtonIsActive+";

    EXPECT_EQ(On("node", marker), "LeftButtonIsActive+");
    EXPECT_EQ(On("node", marker), shownAnew);
    Advance(0.5);
    EXPECT_EQ(Trace(), "");
    // Off needs a statement of its own, because the operands of a plus may be evaluated in either
    // order and On could run first.
    const std::string left = Off("node");
    EXPECT_EQ(left + " " + On("node", marker), shownAnew);

    // The watched object is gone, so the next update has to switch both buttons off.
    Destroy(marker);
    Advance(0.5);
    EXPECT_EQ(Trace(), "LeftButtonIsActive- RightButtonIsActive-");
}

} // namespace
