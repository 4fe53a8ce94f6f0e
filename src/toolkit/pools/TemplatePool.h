#pragma once

#include "toolkit/pools/Pools.h"

class GameObject;

/// The usual steps for copies of a template: taken means active, released means inactive.
PoolSteps<GameObject> StepsForCopiesOf(const Handle<GameObject>& source);

/// One pool for each template, shared by the whole game. A run starts with none.
namespace TemplatePool {

/// An active copy at the root of the scene.
Handle<GameObject> Spawn(const Handle<GameObject>& source);

/// An object that no pool handed out is ignored.
void Despawn(const Handle<GameObject>& instance);

} // namespace TemplatePool
