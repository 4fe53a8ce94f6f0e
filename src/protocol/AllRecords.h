#pragma once

// For code that works on the protocol as a whole. Anything else includes the topics it needs.
#include "protocol/records/Battle.h"
#include "protocol/records/Bosses.h"
#include "protocol/records/Challenges.h"
#include "protocol/records/Devices.h"
#include "protocol/records/Fields.h"
#include "protocol/records/GameModes.h"
#include "protocol/records/Leaderboards.h"
#include "protocol/records/Lootboxes.h"
#include "protocol/records/Meta.h"
#include "protocol/records/Profile.h"
#include "protocol/records/PublicMeta.h"
#include "protocol/records/Rewards.h"
#include "protocol/records/Settings.h"
#include "protocol/records/Shop.h"
#include "protocol/records/Times.h"
#include "protocol/records/Units.h"
