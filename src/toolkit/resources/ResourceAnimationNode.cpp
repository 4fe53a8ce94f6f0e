/*
 * Turns a gain into a series of flying items and a counter that rises as they land. The
 * `CurrentValue` port just stores the balance; the `DeltaValue` port starts the animation from it,
 * so the balance has to arrive first. `Spawn` hands out the parts over time, and `OnItemLanded`
 * adds each one to the count shown.
 */
#include "toolkit/resources/ResourceAnimationNode.h"

namespace ResourceAnimation {

void ResourceAnimationNode::Describe(TypeBuilder<ResourceAnimationNode>& type) {
    type.Port("CurrentValue", CurrentValuePortId);
    type.Port("DeltaValue", DeltaValuePortId);
    type.Field("CurrentValue", &ResourceAnimationNode::CurrentValue);
    type.Field("ResourceItemAnimationCompleted", &ResourceAnimationNode::ResourceItemAnimationCompleted);
    type.Field("CurrentValueAlreadyContainsDelta", &ResourceAnimationNode::CurrentValueAlreadyContainsDelta);
    type.Field("SecondsBetweenSpawns", &ResourceAnimationNode::SecondsBetweenSpawns);
    type.Field("MaxSpawns", &ResourceAnimationNode::MaxSpawns).AtMost(1000);
}

void ResourceAnimationNode::Validate(DataCheck& check) {
    Node::Validate(check);
    // `Spawn` divides by `MaxSpawns`, so 0 must not get through.
    if (MaxSpawns < 1)
        check.Error("MaxSpawns must be at least 1");
}

void ResourceAnimationNode::Unsubscribe(const Handle<IResourceAnimatorController>& controller) {
    // A spawner disabled after another has subscribed must not remove the newer one.
    if (_controller == controller)
        _controller = nullptr;
}

void ResourceAnimationNode::OnPortActivated(const Board::Scope&, int port, const Value& arg) {
    if (port == CurrentValuePortId)
        _currentValueSource = arg.Get<int>();
    else if (port == DeltaValuePortId)
        StartAnimation(arg.Get<int>());
}

void ResourceAnimationNode::StartAnimation(int delta) {
    // With a balance of 150 and a gain of 50, the count runs from 100 to 150 if the balance
    // already contains the gain, otherwise from 150 to 200. The subtraction is done in 64 bits so
    // that it cannot overflow.
    _currentAnimatedValue =
        Math::Saturate<int>(std::int64_t{_currentValueSource} - (CurrentValueAlreadyContainsDelta ? delta : 0));
    // Retires the token of the previous gain, whose items then add 0 when they land.
    const CancellationToken token = _cts.Renew();
    CurrentValue.ActivateGlobal(_currentAnimatedValue);
    Spawn(delta, token);
}

Task<> ResourceAnimationNode::Spawn(int delta, CancellationToken token) {
    // A gain can arrive before any spawner is enabled; it waits here until one subscribes.
    while (!_controller)
        co_await Delay(SecondsBetweenSpawns, token);

    // The items of a gain that a later one has replaced still land, but the new count already includes them.
    const Callback<int> landed(this, [this, token](int amount) { OnItemLanded(token.IsCancelled() ? 0 : amount); });
    // A gain of 205 with `MaxSpawns` 100 makes parts of 2: 102 full items and a last one of 1. A
    // gain of 7 makes seven items of 1, as a part is never 0.
    const int part = std::max(1, delta / MaxSpawns);
    for (int remaining = delta; remaining >= 1 && _controller; remaining -= part) {
        _controller->StartResourceItemAnimation(std::min(remaining, part), landed);
        co_await Delay(SecondsBetweenSpawns, token);
    }
}

void ResourceAnimationNode::OnItemLanded(int amount) {
    // An item of a replaced gain brings 0: the count is sent again unchanged, and the completion
    // output still fires.
    _currentAnimatedValue = Math::Saturate<int>(std::int64_t{_currentAnimatedValue} + amount);
    CurrentValue.ActivateGlobal(_currentAnimatedValue);
    ResourceItemAnimationCompleted.ActivateAndDeactivateInstantGlobal();
}

} // namespace ResourceAnimation
