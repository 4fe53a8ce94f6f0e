#pragma once

#include "base/List.h"
#include "engine/ui/Label.h"

#include <functional>
#include <string>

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

/// How a test that allows some covers looks at the screen.
struct LookingThrough {
    /// Shows what lies below it and covers nothing, such as the dimmer that leaves what it spotlights clear.
    List<Handle<Engine::Graphic>> Veils;
    /// Stands over every screen: it covers a text in a list as well, and one that it hides whole, which the player
    /// would read but for it.
    std::function<bool(const Engine::Graphic&)> IsOverAll;
};

/// The same as `UnreadableTexts`, for a test that looks at what covers what.
List<TextInTheWay> TextsInTheWay(const LookingThrough& looking = {});

/// A graphic of a screen that the canvas draws after one of a screen above it, which a screen should cover whole:
/// the floating numbers and effects of a match below a popup as much as its buttons. One line for each screen that
/// comes out of its turn and the screen that it is drawn over, with the first such graphic; none when every screen
/// draws in its turn. What belongs to no screen, such as what a drag carries, is not looked at.
List<std::string> DrawnOutOfTurn();
