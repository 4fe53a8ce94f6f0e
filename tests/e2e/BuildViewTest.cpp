#include "battle/units/UnitRotation.h"
#include "engine/input/Pointers.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "protocol/messages/Matchmaking.h"
#include "standin/server/content/UnitKind.h"
#include "support/MatchTest.h"

namespace {

using Engine::Bitmap;
using Protocol::UnitBase;

/// How much of a unit must show past those in front of it.
constexpr float LeastShare = 0.6f;

class BuildViewTest : public MatchTest, public testing::WithParamInterface<Vec2Int> {
protected:
    struct Figure {
        Ref<SlotModel> Slot;
        Handle<GameObject> Unit;
    };

    /// Every ordinary slot of both fields gets a unit at its largest look, the bulkiest first.
    void FillBothFields() {
        static constexpr UnitBase bases[] = {UnitBase::SHELL,       UnitBase::DA_BOMB,       UnitBase::CACTO,
                                             UnitBase::SPICY_DEVIL, UnitBase::HEALTHY_ANGEL, UnitBase::GHOST,
                                             UnitBase::BUD,         UnitBase::SUNNY,         UnitBase::SEED,
                                             UnitBase::DUMMY,       UnitBase::SHROOMI,       UnitBase::BUMBLE_BEE};
        int next = 0;
        const int own = Match().PlayerIndex();
        for (const Side side : {Side::Player, Side::Opponent}) {
            FieldOf(side)->ForEach([&](const Ref<SlotModel>& slot) {
                if (slot->UnitType() == Protocol::UnitType::BASIC)
                    Match().SetUnit({side == Side::Player ? own : 3 - own, slot->Id()},
                                    Standin::Unit::IdOf(bases[next++ % std::size(bases)], 12));
            });
        }
        Step(RoundTripFrames);
        Advance(1.5);
    }

    /// Each unit on either field, with the object that shows it.
    static List<Figure> Figures() {
        List<Figure> figures;
        const auto units = Scene::FindComponents<UnitRotation>();
        for (const Side side : {Side::Player, Side::Opponent}) {
            FieldOf(side)->ForEach([&](const Ref<SlotModel>& slot) {
                const Vec3 ground = slot->WorldSpaceGroundPosition();
                for (const auto& unit : units) {
                    const Vec3 at = unit->GetTransform().Position();
                    if (slot->Unit() && unit->GetGameObject().IsActiveInHierarchy() &&
                        glm::distance(Vec2(at.x, at.z), Vec2(ground.x, ground.z)) < 0.05f)
                        figures.push_back({slot, unit->GetGameObject()});
                }
            });
        }
        return figures;
    }

    static void Show(const Figure& figure, bool shown) {
        for (const auto& renderer : figure.Unit->GetComponentsInChildren<Engine::Renderer>())
            renderer->SetEnabled(shown);
    }

    static int Differing(const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.Pixels.size(); ++i)
            count += a.Pixels[i] != b.Pixels[i];
        return count;
    }

    /// Every unit shows enough of itself, and a tap on its body picks its slot. A unit's pixels are those that change
    /// when it alone is hidden; all of them are those that it adds to an empty field.
    void ExpectEveryUnitSeenAndPicked(const std::string& shot) {
        const List<Figure> figures = Figures();
        ASSERT_GT(figures.Count(), 20);
        const Bitmap all = Screenshot(shot);
        std::vector<int> seen;
        for (const Figure& figure : figures) {
            Show(figure, false);
            seen.push_back(Differing(all, Engine::RenderPipeline::Current().Capture()));
            Show(figure, true);
        }
        for (const Figure& figure : figures)
            Show(figure, false);
        const Bitmap none = Engine::RenderPipeline::Current().Capture();
        const auto camera = Engine::Camera::Main();
        for (int i = 0; i < figures.Count(); ++i) {
            const Figure& figure = figures[i];
            Show(figure, true);
            const int whole = Differing(Engine::RenderPipeline::Current().Capture(), none);
            Show(figure, false);
            const std::string where = PathOf(*figure.Slot);
            EXPECT_GE(static_cast<float>(seen[i]), LeastShare * static_cast<float>(whole))
                << where << " shows " << seen[i] << " of its " << whole << " pixels";

            const Vec2 body(camera->WorldToScreenPoint(figure.Slot->WorldSpaceBodyCenter()));
            const Handle<GameObject> hit = Engine::Pointers::Raycast(body);
            EXPECT_TRUE(hit && hit->GetTransform().IsChildOf(FindObject(where)->GetTransform()))
                << where << " is covered by " << (hit ? Format("{0}", *hit) : "nothing");
        }
        for (const Figure& figure : figures)
            Show(figure, true);
    }
};

TEST_P(BuildViewTest, EveryUnitOfTwoFullFieldsCanBeSeenAndPicked) {
    const Vec2Int size = GetParam();
    StartAtMenu();
    Resize(size);
    StartMatch();
    FillBothFields();
    ExpectEveryUnitSeenAndPicked(Format("build-full-{0}x{1}", size.x, size.y));

    // Five lanes of smaller slots.
    StartAtMenu();
    Resize(size);
    Send(Protocol::C2SStartTrainingRangeBattle{});
    WaitForBuildPhase();
    FillBothFields();
    ExpectEveryUnitSeenAndPicked(Format("build-full-range-{0}x{1}", size.x, size.y));
}

INSTANTIATE_TEST_SUITE_P(Screens, BuildViewTest,
                         testing::Values(Vec2Int(540, 960), Vec2Int(720, 960), Vec2Int(480, 1120)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

} // namespace
