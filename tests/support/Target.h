#pragma once

#include "base/Geometry.h"
#include "engine/scene/GameObject.h"

/// Something on the screen that a test means: a path, a label's text, an object, or a pixel.
class Target {
public:
    /// Where a pointer gets at it, or why none does.
    struct Reach {
        std::optional<Vec2> Point;
        std::string Problem;
    };

    /// Names from the outside in, with anything between them: "play", "shop/buy". "card[2]/buy" counts the active
    /// objects that fit so far, from 0.
    Target(const char* path) : _path(path) {}
    Target(std::string path) : _path(std::move(path)) {}

    Target(Vec2 pixel) : _pixel(pixel) {}
    Target(const Handle<GameObject>& object) : _object(object) {}

    template <std::derived_from<Component> T>
    Target(const Handle<T>& component) : _object(component->GetGameObject()) {}

    /// The labels that contain the text, at or below a path.
    static Target Text(std::string text, std::string within = {});

    /// The objects that fit, in the order of the hierarchy.
    List<Handle<GameObject>> Matches(bool includeInactive = false) const;

    /// The first match that is active, not faded out, and on the screen. Without one, `problem` says why.
    Handle<GameObject> FirstVisible(std::string* problem = nullptr) const;

    /// Of the first match that nothing covers.
    Reach Locate() const;

    std::string ToString() const;

private:
    std::string WhyNoMatch() const;

    std::string _path;
    std::optional<std::string> _text;
    std::optional<Vec2> _pixel;
    Handle<GameObject> _object;
};

/// The texts of the visible labels at and below an object, in the order of the hierarchy.
List<std::string> VisibleTexts(const GameObject& object);
