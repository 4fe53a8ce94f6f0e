#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/tags/ISelector.h"
#include "script/IAction.h"
#include "tutorial/overlays/TutorialTooltip.h"

// The actions that need one of the tutorial's overlays. Each looks for it when its step starts; without it a tooltip
// waits for ever, and the others succeed at once.
namespace Tutorial {

class UIHighlightOverlay;
class UITutorialOverlay;

inline namespace Actions {

using HVUtils::Scripting::IAction;
using HVUtils::Scripting::IExecutable;

template <class T>
using Selector = Ref<HVUtils::Tags::ISelector<T>>;

/// Points at each target, `uv` of the way across and up it, until one of them is destroyed.
class ShowHandByTagAction final : public IAction {
public:
    ShowHandByTagAction(Selector<UITutorialOverlay> overlay, Selector<Engine::RectTransform> targets, Vec2 uv)
        : _overlaySelector(std::move(overlay)), _targetSelector(std::move(targets)), _uv(uv) {}

    Ref<IExecutable> CreateExecutable() const override;

private:
    Selector<UITutorialOverlay> _overlaySelector;
    Selector<Engine::RectTransform> _targetSelector;
    Vec2 _uv;
};

/// Dims all but the targets, until one of them is destroyed.
class HighlightUiObjectAction final : public IAction {
public:
    HighlightUiObjectAction(Selector<UIHighlightOverlay> overlay, Selector<Engine::RectTransform> targets,
                            float roundness)
        : _highlightOverlaySelector(std::move(overlay)), _targetSelector(std::move(targets)), _roundness(roundness) {}

    Ref<IExecutable> CreateExecutable() const override;

private:
    Selector<UIHighlightOverlay> _highlightOverlaySelector;
    Selector<Engine::RectTransform> _targetSelector;
    float _roundness;
};

/// One that can be closed succeeds at a click; any other never ends.
class ShowTooltipAction final : public IAction {
public:
    ShowTooltipAction(Selector<UITutorialOverlay> overlay, Engine::LocalizedString text,
                      TutorialTooltip::Sound voiceLine, bool canClose)
        : _overlayObject(std::move(overlay)), _text(std::move(text)), _voiceLine(voiceLine), _canClose(canClose) {}

    Ref<IExecutable> CreateExecutable() const override;

private:
    Selector<UITutorialOverlay> _overlayObject;
    Engine::LocalizedString _text;
    TutorialTooltip::Sound _voiceLine;
    bool _canClose;
};

/// Moves a hand from the first source to the first target. Both must exist when the step starts.
class HandAnimationAction final : public IAction {
public:
    HandAnimationAction(Selector<UITutorialOverlay> overlay, Selector<Engine::RectTransform> source,
                        Selector<Engine::RectTransform> target, float seconds)
        : _overlayObject(std::move(overlay)), _source(std::move(source)), _target(std::move(target)),
          _animationTime(seconds) {}

    Ref<IExecutable> CreateExecutable() const override;

private:
    Selector<UITutorialOverlay> _overlayObject;
    Selector<Engine::RectTransform> _source;
    Selector<Engine::RectTransform> _target;
    float _animationTime;
};

class MarkSelfCompletedAction final : public IAction {
public:
    explicit MarkSelfCompletedAction(Selector<UITutorialOverlay> overlay) : _overlayObject(std::move(overlay)) {}

    Ref<IExecutable> CreateExecutable() const override;

private:
    Selector<UITutorialOverlay> _overlayObject;
};

} // namespace Actions
} // namespace Tutorial
