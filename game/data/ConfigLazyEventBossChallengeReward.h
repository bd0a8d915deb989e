/*
 * Ties each boss challenge rank to a score and one reward with its amount, and finds the row by
 * rank.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A rank of the boss challenge: the score that reaches it and its reward.
struct ConfigLazyEventBossChallengeRewardRecord
{
    uint16_t RankId = 0;
    // Not a lookup key: getting from a player's score to a rank means comparing the rows' scores,
    // not calling GetConfigById with it.
    int32_t Score = 0;
    uint16_t RewardId = 0;
    int32_t Number = 0;
};

template <> struct RecordLayout<ConfigLazyEventBossChallengeRewardRecord>
{
    using R = ConfigLazyEventBossChallengeRewardRecord;
    static constexpr auto columns = std::make_tuple(Column("RankId", &R::RankId), Column("Score", &R::Score),
                                                    Column("RewardId", &R::RewardId), Column("Number", &R::Number));
};
extern template class GConfigDataTable<ConfigLazyEventBossChallengeRewardRecord>;

class ConfigLazyEventBossChallengeReward : public GConfigDataTable<ConfigLazyEventBossChallengeRewardRecord>
{
public:
    ConfigLazyEventBossChallengeReward()
        : GConfigDataTable<ConfigLazyEventBossChallengeRewardRecord>("ConfigLazyEventBossChallengeReward")
    {}
    // Takes a rank, and gives null when the table has no such rank.
    const ConfigLazyEventBossChallengeRewardRecord* GetConfigById(int32_t key) const
    {
        return FindRecordByIndex("RankId", key);
    }

protected:
    void OnDataLoaded() override;
};
