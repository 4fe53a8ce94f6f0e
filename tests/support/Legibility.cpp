#include "support/Legibility.h"

#include "base/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/screens/UIScreenPresenter.h"

#include <map>
#include <set>

using namespace Engine;

namespace {

/// Fainter than this, a graphic neither shows a text nor hides one.
constexpr float Faint = 0.3f;
/// Fainter than this, what fills the screen still shows what lies below it.
constexpr float Veil = 0.35f;
/// At least this opaque, a graphic hides a text that lies wholly inside it: the text is out of view, not covered.
constexpr float Opaque = 0.9f;
/// In units of the canvas: an overlap thinner than this is a touch, not a cover.
constexpr float Touch = 6;
constexpr float Slack = 2;

bool Fills(const Rect& area, const Rect& screen) {
    return area.Min.x <= screen.Min.x + Slack && area.Min.y <= screen.Min.y + Slack &&
           area.Max().x >= screen.Max().x - Slack && area.Max().y >= screen.Max().y - Slack;
}

bool Inside(const Rect& area, const Rect& screen) {
    return area.Min.x >= screen.Min.x - Slack && area.Min.y >= screen.Min.y - Slack &&
           area.Max().x <= screen.Max().x + Slack && area.Max().y <= screen.Max().y + Slack;
}

using Quad = std::array<Vec2, 4>;

/// How deep two turned rectangles reach into each other: the least overlap of their shadows on the axes of their
/// edges, or 0 where one of those separates them.
float Depth(const Quad& a, const Quad& b) {
    float depth = std::numeric_limits<float>::max();
    for (const Quad* quad : {&a, &b}) {
        for (int edge = 0; edge < 2; ++edge) {
            const Vec2 side = (*quad)[edge + 1] - (*quad)[edge];
            if (glm::length(side) <= 0)
                return 0;
            const Vec2 axis = glm::normalize(Vec2(-side.y, side.x));
            const auto shadow = [&](const Quad& of) {
                float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
                for (const Vec2 corner : of) {
                    low = std::min(low, glm::dot(corner, axis));
                    high = std::max(high, glm::dot(corner, axis));
                }
                return std::pair(low, high);
            };
            const auto [aLow, aHigh] = shadow(a);
            const auto [bLow, bHigh] = shadow(b);
            depth = std::min(depth, std::max(std::min(aHigh, bHigh) - std::max(aLow, bLow), 0.0f));
        }
    }
    return depth;
}

/// Whether every corner of `inner` lies within `outer`, a convex quad.
bool Encloses(const Quad& outer, const Quad& inner) {
    return std::ranges::all_of(inner, [&](Vec2 point) {
        float turn = 0;
        for (int i = 0; i < 4; ++i) {
            const Vec2 edge = outer[(i + 1) % 4] - outer[i], to = point - outer[i];
            const float cross = edge.x * to.y - edge.y * to.x;
            if (cross * turn < -Slack)
                return false;
            if (std::abs(cross) > Slack)
                turn = cross;
        }
        return true;
    });
}

/// How far beyond the opening a point lies; below 0 within it.
float Beyond(const Opening& opening, Vec2 point) {
    const Vec2 out = glm::abs(point - opening.Center) - opening.HalfSize + opening.CornerRadius;
    return glm::length(glm::max(out, Vec2(0))) + std::min(std::max(out.x, out.y), 0.0f) - opening.CornerRadius;
}

std::string PathOf(const Transform& transform) {
    const Handle<Transform> parent = transform.Parent();
    return (parent ? PathOf(*parent) + "/" : "") + transform.GetGameObject().Name();
}

} // namespace

bool EdgeCrosses(const Opening& opening, const Rect& area, float from, float to) {
    // The distance is convex, so it is greatest at a corner; it is least where the area comes nearest the opening's
    // core, the rectangle that its rounded corners are drawn about.
    const std::array corners{area.Min, Vec2(area.Min.x, area.Max().y), area.Max(), Vec2(area.Max().x, area.Min.y)};
    float farthest = std::numeric_limits<float>::lowest();
    for (const Vec2 corner : corners)
        farthest = std::max(farthest, Beyond(opening, corner));
    const Vec2 core = glm::max(opening.HalfSize - opening.CornerRadius, Vec2(0));
    const Vec2 gap = glm::max(glm::abs(area.Center() - opening.Center) - area.Size / 2.0f - core, Vec2(0));
    const float nearest = gap == Vec2(0) ? -1 : glm::length(gap) - opening.CornerRadius;
    return nearest <= to && farthest >= from;
}

List<TextInTheWay> TextsInTheWay(const LookingThrough& looking) {
    List<CanvasSystem::Painted> painted = PerRun<CanvasSystem>().PaintedGraphics();
    // Where each veil is painted, to know what lies below it.
    List<std::pair<int, Handle<Graphic>>> veils;
    for (int i = 0; i < painted.Count(); ++i)
        if (looking.Veils.Contains(painted[i].Graphic))
            veils.push_back({i - veils.Count(), painted[i].Graphic});
    painted.RemoveAll([&](const CanvasSystem::Painted& each) { return looking.Veils.Contains(each.Graphic); });
    const auto isOverAll = [&](const Graphic& graphic) { return looking.IsOverAll && looking.IsOverAll(graphic); };
    const Rect screen = Canvas::CoveredRect();
    const float touch = Touch * Canvas::ScaleFactor();

    int first = 0;
    for (int i = 0; i < painted.Count(); ++i)
        if (painted[i].Alpha >= Veil && Fills(painted[i].Area, screen))
            first = i;

    List<TextInTheWay> faults;
    for (int i = first; i < painted.Count(); ++i) {
        const Handle<Label> label = painted[i].Graphic.As<Label>();
        if (!label || painted[i].Alpha < Faint || label->Text().empty())
            continue;
        const Rect& letters = painted[i].Area;
        const Transform& own = label->GetTransform();
        const Handle<ScrollView> list = label->GetComponentInParent<ScrollView>();
        TextInTheWay fault{.Text = label, .RunsOffTheScreen = !Inside(letters, screen)};
        bool isHidden = false;
        for (int j = i + 1; j < painted.Count() && !isHidden; ++j) {
            const CanvasSystem::Painted& other = painted[j];
            const Transform& its = other.Graphic->GetTransform();
            const bool isAbove = isOverAll(*other.Graphic);
            if (other.Alpha < Faint || its.IsChildOf(own) || (list && !isAbove && !its.IsChildOf(list->GetTransform())))
                continue;
            // What the masks leave of both, and how far their turned shapes reach into each other.
            const Rect overlap = Intersection(letters, other.Area);
            isHidden =
                !isAbove && other.Alpha >= Opaque && overlap == letters && Encloses(other.Corners, painted[i].Corners);
            if (std::min({overlap.Size.x, overlap.Size.y, Depth(painted[i].Corners, other.Corners)}) > touch)
                fault.CoveredBy.push_back(other.Graphic);
        }
        for (const auto& [at, veil] : veils)
            if (at > i && std::ranges::any_of(looking.Openings, [&](const Opening& opening) {
                    return EdgeCrosses(opening, letters, looking.EdgeFrom, looking.EdgeTo);
                }))
                fault.CoveredBy.push_back(veil);
        if (!isHidden && (fault.RunsOffTheScreen || !fault.CoveredBy.empty()))
            faults.push_back(std::move(fault));
    }
    return faults;
}

List<std::string> UnreadableTexts() {
    List<std::string> faults;
    for (const TextInTheWay& fault : TextsInTheWay()) {
        const std::string name = Format("\"{}\" ('{}')", fault.Text->Text(), fault.Text->GetGameObject());
        if (fault.RunsOffTheScreen)
            faults.push_back(name + " runs off the screen");
        if (!fault.CoveredBy.empty()) {
            std::string covers;
            for (const Handle<Graphic>& other : fault.CoveredBy)
                covers += Format("{}'{}'", covers.empty() ? "" : ", ", other->GetGameObject());
            faults.push_back(name + " is covered by " + covers);
        }
    }
    return faults;
}

List<std::string> DrawnOutOfTurn() {
    const auto presenter = Scene::FindComponent<ScreenManagement::UIScreenPresenter>();
    if (!presenter)
        return {};
    // The presenter keeps its screens in the order in which they are to be drawn.
    const Transform& screens = presenter->GetTransform();
    std::map<const Transform*, int> turns;
    for (int i = 0; i < screens.ChildCount(); ++i)
        turns[&screens.GetChild(i)] = i;
    const auto screenOf = [&](const Graphic& graphic) -> const Transform* {
        for (const Transform* at = &graphic.GetTransform(); at->Parent(); at = at->Parent().Get())
            if (at->Parent().Get() == &screens)
                return at;
        return nullptr;
    };

    List<std::string> faults;
    std::set<std::pair<const Transform*, const Transform*>> told;
    const Transform* highest = nullptr;
    for (const CanvasSystem::Painted& each : PerRun<CanvasSystem>().PaintedGraphics()) {
        const Transform* screen = screenOf(*each.Graphic);
        if (!screen)
            continue;
        if (!highest || turns[screen] >= turns[highest]) {
            highest = screen;
            continue;
        }
        if (told.insert({screen, highest}).second)
            faults.push_back(Format("'{}' of {} is drawn over {}", each.Graphic->GetGameObject(),
                                    screen->GetGameObject().Name(), highest->GetGameObject().Name()));
    }
    return faults;
}

bool PlacesSeen::PassesAcross(const Graphic& graphic) const {
    const std::string path = PathOf(graphic.GetTransform());
    const Vec2 now = Vec2(graphic.GetTransform().Position());
    const float travel = _travel * Canvas::ScaleFactor();
    return std::ranges::none_of(_seen, [&](const auto& look) {
        const auto [from, to] = look.equal_range(path);
        return std::any_of(from, to, [&](const auto& place) { return glm::distance(place.second, now) <= travel; });
    });
}

void PlacesSeen::Look() {
    auto& look = _seen.emplace_back();
    for (const Handle<Graphic>& graphic : Scene::FindComponents<Graphic>())
        look.emplace(PathOf(graphic->GetTransform()), Vec2(graphic->GetTransform().Position()));
    while (std::ssize(_seen) > _looks)
        _seen.pop_front();
}
