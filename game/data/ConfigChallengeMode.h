#pragma once

#include <cstdint>
#include <vector>

#include "game/data/ChallengeDif.h"
#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One challenge of one gun: its battle, its in-battle goal, and per difficulty the lowest gun
// level that may play it, the skin pieces it pays and the zombies' health factor.
struct ConfigChallengeModeRecord
{
    int32_t ID = 0;
    uint16_t gunid = 0;
    int32_t battleid = 0;
    uint16_t challengeid = 0;
    uint8_t star_easy = 0;
    uint8_t star_normal = 0;
    uint8_t star_hard = 0;
    uint8_t star_nightmare = 0;
    uint8_t reward_easy = 0;
    uint8_t reward_normal = 0;
    uint8_t reward_hard = 0;
    uint8_t reward_nightmare = 0;
    uint16_t healthbias_easy = 0;
    uint16_t healthbias_normal = 0;
    uint16_t healthbias_hard = 0;
    uint16_t healthbias_nightmare = 0;
};

template <> struct RecordLayout<ConfigChallengeModeRecord>
{
    using R = ConfigChallengeModeRecord;
    static constexpr auto columns = std::make_tuple(
        Column("ID", &R::ID), Column("gunid", &R::gunid), Column("battleid", &R::battleid),
        Column("challengeid", &R::challengeid), Column("star_easy", &R::star_easy),
        Column("star_normal", &R::star_normal), Column("star_hard", &R::star_hard),
        Column("star_nightmare", &R::star_nightmare), Column("reward_easy", &R::reward_easy),
        Column("reward_normal", &R::reward_normal), Column("reward_hard", &R::reward_hard),
        Column("reward_nightmare", &R::reward_nightmare), Column("healthbias_easy", &R::healthbias_easy),
        Column("healthbias_normal", &R::healthbias_normal), Column("healthbias_hard", &R::healthbias_hard),
        Column("healthbias_nightmare", &R::healthbias_nightmare));
};
extern template class GConfigDataTable<ConfigChallengeModeRecord>;

class ConfigChallengeMode : public GConfigDataTable<ConfigChallengeModeRecord>
{
public:
    ConfigChallengeMode() : GConfigDataTable<ConfigChallengeModeRecord>("ConfigChallengeMode") {}

    const ConfigChallengeModeRecord* GetConfigByID(int32_t id) const;
    std::vector<int32_t> GetListChallengeByGunId(int32_t gun) const;
    // A challenge of the gun other than `excluded`, drawn uniformly; nothing when there is none.
    const ConfigChallengeModeRecord* RandomChallengeMission(int32_t gun, int32_t excluded) const;
    // The next and previous challenge of the gun, wrapping round; an id not in the gun's list
    // counts as the first. -1 when the gun has no challenge, 0 when it has only one.
    int32_t GetNextChallengeMission(int32_t gun, int32_t challengeId) const;
    int32_t GetPreChallengeMission(int32_t gun, int32_t challengeId) const;

protected:
    void OnDataLoaded() override;
};
