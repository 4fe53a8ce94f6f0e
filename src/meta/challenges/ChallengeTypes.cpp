/*
 * Adds the challenge nodes and the notification scheduler to the type registry, with the three
 * nodes that send requests to the server in a call of their own.
 */
#include "meta/challenges/ChallengeTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/challenges/ChallengeDataNode.h"
#include "meta/challenges/ChallengesNotificationsNode.h"
#include "meta/challenges/GameNotificationScheduler.h"
#include "meta/challenges/ServerChallengeNodes.h"

void RegisterChallengeTypes(TypeRegistry& types) {
    types.Add<ChallengeDataNode, PlayerChallengesNode, ChallengesNotificationsNode, GameNotificationScheduler>();
    types.Add<GetChallengeRewardNode, ServerReRollChallengeNode, ServerChallengesClaimFinalNode>();
}
