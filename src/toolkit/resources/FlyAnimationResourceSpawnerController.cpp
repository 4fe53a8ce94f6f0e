/*
 * Flies pooled items from the spawner's position to `Target` on behalf of a
 * `ResourceAnimationNode`. The spawner is subscribed to its node while enabled, and the node calls
 * `StartResourceItemAnimation` for each item. When an item arrives, its amount is reported back
 * and the item returns to the pool.
 */
#include "toolkit/resources/FlyAnimationResourceSpawnerController.h"

#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace ResourceAnimation {

using Spawner = FlyAnimationResourceSpawnerController;

void Spawner::Describe(TypeBuilder<Spawner>& type) {
    type.Field("Node", &Spawner::Node).Required();
    type.Field("ItemTemplate", &Spawner::ItemTemplate).Required();
    type.Field("Target", &Spawner::Target);
    type.Field("InitialVelocityFrom", &Spawner::InitialVelocityFrom);
    type.Field("InitialVelocityTo", &Spawner::InitialVelocityTo);
}

Spawner::FlyAnimationResourceSpawnerController()
    : _pool({
          .Create =
              [this] {
                  // An item asked for between the spawner's enabling and its start finds the canvas as the start would.
                  if (!_canvas)
                      TakeCanvas();
                  return Instantiate(ItemTemplate, _canvas);
              },
          .OnGet = [](const Handle<Item>& item) { item->GetGameObject().SetActive(true); },
          .OnRelease = [](const Handle<Item>& item) { item->GetGameObject().SetActive(false); },
      }) {}

// Without a canvas above, `_canvas` stays unset and the pool's `Create` looks again for the next
// new item.
void Spawner::TakeCanvas() {
    // The items are drawn in this canvas's turn, among the screens around it.
    if (const Handle<Engine::Canvas> canvas = GetComponentInParent<Engine::Canvas>())
        _canvas = canvas->GetTransform();
}

void Spawner::OnDisable() {
    // `Node` can be empty by the time the spawner is disabled.
    if (Node)
        Node->Unsubscribe(this);
}

void Spawner::StartResourceItemAnimation(int amount, Callback<int> completedCallback) {
    if (!Target) {
        Log::Warning(GetGameObject(),
                     "[FlyAnimationResourceSpawnerController] Target is not set, not playing resource animation");
        // The amount is reported at once, so the node's count still rises by it although nothing
        // flies.
        return completedCallback(amount);
    }

    const Vec3 velocity = Random::Range(InitialVelocityFrom, InitialVelocityTo);

    // The item may come from an earlier flight, so position, target, velocity and callback are all
    // set anew each time.
    const Handle<Item> item = _pool.Get();
    item->GetTransform().SetPosition(GetTransform().Position());
    item->SetTarget(Target);
    item->SetVelocity(velocity * Engine::Canvas::ScaleFactor()); // Authored in layout units, flown in pixels.
    // The amount is reported before the release, so a flight started from within
    // `completedCallback` cannot be handed this same item.
    item->SetAnimationCompletedCallback({this, [=, this] {
                                             completedCallback(amount);
                                             _pool.Release(item);
                                         }});
}

} // namespace ResourceAnimation
