#pragma once

#include "base/List.h"
#include "engine/scene/GameObject.h"

/// Every template of the data: those written as entries, and those written in place in the field of another asset.
List<Handle<GameObject>> Templates();
