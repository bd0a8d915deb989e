#pragma once

#include <cstdint>

#include "game/data/ConfigChallengeMission.h"

// The objective of a battle, filled from its challenge-mission row; the battle counts kills and
// survival time into it.
class ChallengeChecker
{
public:
    void Init(const ConfigChallengeMissionRecord& record);

    ChallengeType challengeType = ChallengeType::ClearTheMap;
    int32_t killZombieType = 0; // a ZombieModel number
    float CountTarget = 0.0f;
    int32_t victimNameId = 0;
    float SurviveTime = 0.0f;
    int32_t KillZombieByType = 0;
    int32_t KillZombie = 0;
    ChallengeFailedCondtion failedCondition = ChallengeFailedCondtion::None;
    int32_t failedParam = 0;
};

// Challenge mode's constants; the game reads none of them.
struct ChallengeMode
{
    static constexpr int32_t TIME_BY_HOUR_TO_RECHARGE_1FREEPLAY = 8;
    static constexpr int32_t PRICE_TO_BUY_3_PLAYABLE_TURN = 20;
};
