#pragma once

// For code that works on the protocol as a whole. Anything else includes the topics it needs.
#include "protocol/messages/Bosses.h"
#include "protocol/messages/Challenges.h"
#include "protocol/messages/Cheats.h"
#include "protocol/messages/Collection.h"
#include "protocol/messages/Errors.h"
#include "protocol/messages/Leaderboards.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/MatchActions.h"
#include "protocol/messages/Matchmaking.h"
#include "protocol/messages/Profile.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Shop.h"
#include "protocol/messages/Teams.h"
