#pragma once

#include "base/List.h"
#include "engine/ui/Label.h"

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

/// What keeps the player from reading a text on the screen as it stands: another graphic drawn over its letters, or
/// letters beyond the edge of the screen. One line for each fault; none when every text can be read.
///
/// What lies below a graphic that fills the whole screen (a page, or the dimmer behind a popup) is not looked at, nor
/// is a text that a list has scrolled out of view, or one wholly hidden below an opaque graphic.
///
/// A text in a list may pass below what stands over the list, as it passes below the list's own edge: there only what
/// scrolls with it can cover it.
List<std::string> UnreadableTexts();

/// A text that cannot be read as it stands, and what is drawn over its letters.
struct TextInTheWay {
    Handle<Engine::Label> Text;
    List<Handle<Engine::Graphic>> CoveredBy;
    bool RunsOffTheScreen = false;
};

/// A rounded rectangle that a veil leaves clear, in world space, as the tutorial's dimmer does about what it
/// spotlights.
struct Opening {
    Vec2 Center;
    Vec2 HalfSize;
    float CornerRadius = 0;
};

/// How a test that allows some covers looks at the screen.
struct LookingThrough {
    /// Shows what lies below it and covers nothing, such as the dimmer that leaves what it spotlights clear, but for
    /// the edges of its openings.
    List<Handle<Engine::Graphic>> Veils;
    /// Where the veils leave the screen clear. The edge of each, which fades and may breathe, and the rim drawn about
    /// it lie from `EdgeFrom` to `EdgeTo` beyond the opening, in world units: the veil covers a text whose letters
    /// reach into that band. A text wholly nearer is in the clear, and one wholly farther is looked through.
    List<Opening> Openings;
    float EdgeFrom = 0;
    float EdgeTo = 0;
    /// Stands over every screen: it covers a text in a list as well, and one that it hides whole, which the player
    /// would read but for it.
    std::function<bool(const Engine::Graphic&)> IsOverAll;
};

/// Whether the band from `from` to `to` beyond the opening, in world units, reaches into the rectangle.
bool EdgeCrosses(const Opening& opening, const Rect& area, float from, float to);

/// The same as `UnreadableTexts`, for a test that looks at what covers what.
List<TextInTheWay> TextsInTheWay(const LookingThrough& looking = {});

/// A graphic of a screen that the canvas draws after one of a screen above it, which a screen should cover whole:
/// the floating numbers and effects of a match below a popup as much as its buttons. One line for each screen that
/// comes out of its turn and the screen that it is drawn over, with the first such graphic; none when every screen
/// draws in its turn. What belongs to no screen, such as what a drag carries, is not looked at.
List<std::string> DrawnOutOfTurn();

/// Where the graphics on the screen stood at the earlier looks of a test, to tell one that passes across the screen,
/// over a text for a moment only, from one at rest or one that loops over the same place, which the player sees over
/// the text again and again. A graphic is known by the names of its object and of those above it, so that one made
/// anew in the place of another, as the hand that shows a drag over and over, is the same graphic.
class PlacesSeen {
public:
    /// `travel` in units of the canvas; `looks`: how many of the earlier looks it remembers.
    explicit PlacesSeen(float travel, int looks = 50) : _travel(travel), _looks(looks) {}

    /// Whether the graphic stands farther than `travel` from every place where it stood at the earlier looks. One that
    /// has come since the last look passes at this one, and the next look sees whether it stays.
    bool PassesAcross(const Engine::Graphic& graphic) const;

    /// Notes where every graphic on the screen stands now, as the last of the earlier looks.
    void Look();

private:
    float _travel;
    int _looks;
    std::deque<std::unordered_multimap<std::string, Vec2>> _seen;
};
