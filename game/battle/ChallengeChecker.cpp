/*
 * Copies a challenge row into the battle's objective and zeroes both kill counters.
 */
#include "game/battle/ChallengeChecker.h"

void ChallengeChecker::Init(const ConfigChallengeMissionRecord& record)
{
    challengeType = static_cast<ChallengeType>(record.challengetype);
    // The row's one count fills both fields: 30 gives a target of 30 and a survival time of 30.
    CountTarget = static_cast<float>(record.count);
    SurviveTime = static_cast<float>(record.count);
    killZombieType = record.zombie;
    victimNameId = record.victimenameid;
    failedCondition = static_cast<ChallengeFailedCondtion>(record.failedcondition);
    failedParam = record.failedconditionparam;
    KillZombieByType = 0;
    KillZombie = 0;
}
