/*
 * Turns a description of something on the screen into objects, and those into a point that a
 * pointer can hit. Matches gathers candidates from a pixel, an object or a path with an optional
 * label text. FirstVisible then asks only whether a candidate can be seen, while Locate also casts
 * rays to learn whether a pointer gets through to it. Both go through the candidates in order and
 * take the first that passes; when none does, they give a reason in words that can be put into a
 * failure message.
 */
#include "support/Target.h"

#include "base/Strings.h"
#include "engine/input/Pointers.h"
#include "engine/os/Display.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace {

using Objects = List<Handle<GameObject>>;

Rect WholeScreen() {
    return {{0, 0}, Display::Size()};
}

/// Everything at and below the objects, once each.
Objects Subtrees(const Objects& roots, bool includeRoots, bool includeInactive) {
    Objects all;
    const Transform* lastRoot = nullptr;
    for (const Handle<GameObject>& root : roots) {
        // Comparing with the last kept root is enough only because the roots come in the order of
        // the hierarchy, a parent before what is below it. An object that lies inside a kept root
        // has already been added with that root's subtree, so taking it again would list it twice.
        const bool isCovered = lastRoot && root->GetTransform().IsChildOf(*lastRoot);
        if (isCovered || !(includeInactive || root->IsActiveInHierarchy()))
            continue;
        lastRoot = &root->GetTransform();
        for (const Handle<Transform>& transform : root->GetComponentsInChildren<Transform>(includeInactive))
            if (includeRoots || transform != lastRoot)
                all.push_back(transform->GetGameObject());
    }
    return all;
}

// Narrows the scene name by name: "shop/buy" first finds the objects called "shop" anywhere, then
// those called "buy" anywhere below them. An empty path gives the scene's roots, which lets a
// search for text alone cover the whole scene.
Objects FollowPath(std::string_view path, bool includeInactive) {
    Objects found = Scene::Roots();
    if (path.empty())
        return found;
    for (bool isFirst = true; std::string_view name : Strings::Split(path, '/')) {
        std::optional<int> index;
        if (const std::size_t bracket = name.find('['); bracket != name.npos && name.ends_with(']')) {
            // In "card[2]" the bracket is at 4 and the size is 7, so the number is the 7 - 4 - 2 =
            // 1 character from position 5. The name is cut down to "card" only afterwards, since
            // the number is read from it.
            index = Strings::Parse<int>(name.substr(bracket + 1, name.size() - bracket - 2));
            name = name.substr(0, bracket);
        }
        // Only the first name may fit a root itself. Later names must lie strictly below what was
        // found, so "a/a" needs one "a" inside another.
        found = Subtrees(found, std::exchange(isFirst, false), includeInactive);
        found.RemoveAll([name](const Handle<GameObject>& object) { return object->Name() != name; });
        // The index counts the objects left after the filter by name, across all parents together.
        // One past the end leaves nothing, and the remaining names then find nothing either.
        if (index)
            found = *index < found.Count() ? Objects{found[*index]} : Objects{};
    }
    return found;
}

/// The pixels that an object covers; of one in the 3-D scene, the middle of its collider.
Rect ScreenArea(const GameObject& object) {
    if (const RectTransform* rect = RectTransform::From(object.GetTransform()))
        return rect->WorldRect();
    const Handle<Camera> camera = Camera::Main();
    // Without a main camera there is nothing to project with, and an object that merely holds a
    // canvas has no rectangle of its own; both count as filling the screen.
    if (!camera || object.GetComponentInChildren<Canvas>())
        return WholeScreen();
    const Handle<Collider> collider = object.GetComponentInChildren<Collider>();
    const Ball ball = collider ? collider->AsBall() : Ball{object.GetTransform().Position(), 0};
    const Vec3 center = camera->WorldToScreenPoint(ball.Center);
    // The radius in pixels comes from projecting a second point, one radius up as the camera sees
    // it. With the centre at (400, 300) and that point at y = 320, the area is 40 pixels square
    // from (380, 280). Without a collider the radius is 0.
    const Vec3 edge = camera->WorldToScreenPoint(ball.Center + camera->GetTransform().Up() * ball.Radius);
    const float radius = std::abs(edge.y - center.y);
    // A point behind the camera still projects to some pixel, so it gets an empty area outside the
    // screen instead, and WhyInvisible reports it as off the screen.
    return center.z > 0 ? Rect{Vec2(center) - radius, Vec2(2 * radius)} : Rect{Vec2(-1), Vec2(0)};
}

/// Empty when it is visible.
std::string WhyInvisible(const GameObject& object) {
    // The climb starts at the object itself and goes up to its root, because an inactive or faded
    // ancestor hides what is below it. The message names the ancestor that is to blame.
    for (Handle<Transform> above = object.GetTransform(); above; above = above->Parent()) {
        const Handle<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (!above->GetGameObject().IsActiveSelf())
            return Format("is hidden: '{}' is inactive", above->GetGameObject());
        if (group && group->IsEnabled() && group->Alpha < 0.05f)
            return Format("is hidden: '{}' is faded out", above->GetGameObject());
        // The first column of the matrix is the object's x axis in world space; its length is 0
        // once the scale along it is 0, whichever ancestor set that.
        if (glm::length(above->LocalToWorld()[0]) == 0)
            return "is hidden: it is scaled to nothing";
    }
    const Rect area = ScreenArea(object);
    if (!WholeScreen().Overlaps(area))
        return Format("is off the screen, at ({:.0f}, {:.0f})", area.Center().x, area.Center().y);
    return {};
}

/// A label or an icon lets the pointer through to the button that it is part of.
bool Reaches(const GameObject& hit, const GameObject& object) {
    return hit.GetTransform().IsChildOf(object.GetTransform()) ||
           (object.GetComponent<Graphic>() && object.GetTransform().IsChildOf(hit.GetTransform()));
}

Target::Reach LocateObject(const GameObject& object, bool isText) {
    if (std::string problem = WhyInvisible(object); !problem.empty())
        return {std::nullopt, std::move(problem)};
    // The face of a label's button is often its sibling.
    const Handle<IPointerUpHandler> button = isText ? object.GetComponentInParent<IPointerUpHandler>() : nullptr;
    // For a text, a hit on the button around the label counts, even where the ray meets a sibling
    // of the label. The points tried below still come from the label's own area.
    const GameObject& wanted = button ? button.As<Component>()->GetGameObject() : object;

    const Rect area = ScreenArea(object);
    // Tries nine points, the centre first, so that a partly covered object can still be reached.
    // In an area of 100 by 50 at the origin they begin with (50, 25), (20, 25) and (80, 25).
    // Points off the screen are skipped without a raycast.
    for (const float y : {0.5f, 0.8f, 0.2f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = area.Min + area.Size * Vec2(x, y);
            const Handle<GameObject> hit = WholeScreen().Contains(point) ? Pointers::Raycast(point) : nullptr;
            if (hit && Reaches(*hit, wanted))
                return {point};
        }
    }
    // Ground that is hidden may still be reached through what stands on it.
    for (const Handle<Collider>& part : object.GetComponentsInChildren<Collider>())
        if (&part->GetGameObject() != &object)
            if (const Target::Reach reach = LocateObject(part->GetGameObject(), false); reach.Point)
                return reach;
    // This last raycast only finds a name for the message; by now no point has reached the object.
    const Handle<GameObject> cover = Pointers::Raycast(area.Center());
    return {std::nullopt, cover ? Format("is covered or clipped: the pointer would hit '{}'", cover)
                                : "takes no pointer: there is no raycast target or collider at its place"};
}

} // namespace

Target Target::Text(std::string text, std::string within) {
    Target target(std::move(within));
    target._text = std::move(text);
    return target;
}

Objects Target::Matches(bool includeInactive) const {
    if (_pixel || _object.IsAssigned()) {
        const Handle<GameObject> object = _pixel ? Pointers::Raycast(*_pixel) : _object;
        // An object given directly is still checked for being active. If the handle or the raycast
        // yields nothing, the result is empty and the path is not consulted.
        return object && (includeInactive || object->IsActiveInHierarchy()) ? Objects{object} : Objects{};
    }
    Objects found = FollowPath(_path, includeInactive);
    if (_text) {
        // The roots are included, so a label on the very object that the path names is searched
        // too.
        found = Subtrees(found, true, includeInactive);
        found.RemoveAll([this](const Handle<GameObject>& object) {
            const Handle<Label> label = object->GetComponent<Label>();
            return !label || label->Text().find(*_text) == std::string::npos;
        });
    }
    return found;
}

Handle<GameObject> Target::FirstVisible(std::string* problem) const {
    const Objects matches = Matches();
    for (const Handle<GameObject>& object : matches)
        if (WhyInvisible(*object).empty())
            return object;
    if (problem)
        *problem = WhyNoMatch();
    return nullptr;
}

Target::Reach Target::Locate() const {
    // A pixel is returned as it stands, with no raycast, so a test can press where nothing takes
    // the pointer.
    if (_pixel)
        return {_pixel};
    std::optional<Reach> first;
    for (const Handle<GameObject>& object : Matches()) {
        const Reach reach = LocateObject(*object, _text.has_value());
        if (reach.Point)
            return reach;
        // Only the first failure is kept, so the message speaks of the first match in the
        // hierarchy, whatever stopped the later ones.
        if (!first)
            first = Reach{std::nullopt, Format("'{}' {}", object, reach.Problem)};
    }
    return first ? *first : Reach{std::nullopt, WhyNoMatch()};
}

std::string Target::WhyNoMatch() const {
    Objects matches = Matches();
    // Inactive objects are searched only when no active one fits, to tell "is hidden" apart from
    // "is not in the scene".
    if (matches.empty())
        matches = Matches(true);
    return matches.empty() ? Format("{} is not in the scene", *this)
                           : Format("'{}' {}", matches.front(), WhyInvisible(*matches.front()));
}

std::string Target::ToString() const {
    if (_pixel)
        return Format("({}, {})", _pixel->x, _pixel->y);
    if (_text)
        return Format("the text \"{}\"{}", *_text, _path.empty() ? "" : " in '" + _path + "'");
    return Format("'{}'", _object.IsAssigned() ? ToText(_object) : _path);
}

List<std::string> VisibleTexts(const GameObject& object) {
    List<std::string> texts;
    for (const Handle<Label>& label : object.GetComponentsInChildren<Label>())
        if (label->IsActiveAndEnabled() && !label->Text().empty() && WhyInvisible(label->GetGameObject()).empty())
            texts.push_back(label->Text());
    return texts;
}
