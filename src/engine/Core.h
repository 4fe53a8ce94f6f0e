#pragma once

// What nearly every component and asset needs.
#include "base/Color.h"
#include "base/Event.h"
#include "base/List.h"
#include "base/Log.h"
#include "base/PerRun.h"
#include "base/Value.h"
#include "engine/assets/Asset.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
