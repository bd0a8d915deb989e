#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One achievement level; the levels of one objective type follow each other by id.
struct AchievementRecord
{
    int32_t achievementId = 0;
    uint16_t nameId = 0;
    uint16_t descId = 0;
    uint8_t objectiveType = 0; // an AchievementType
    int32_t _counter = 0;
    int32_t _counterIOS = 0;
    uint8_t IdObject = 0;
    int32_t IdObjectName = 0;
    std::string IdGoogleAchi;
    uint8_t rewardGold = 0;
    std::string iconName;
    uint8_t skull = 0;
    bool isFeedFB = false;
    int32_t feedFBPayMoney = 0;
    int32_t loop = 0;

    // Target counts after the achievement started over as often as the profile's
    // `achievementLoopCount` says (absent map or id: 0); a looping target is at least 1.
    int32_t counter(const std::map<int32_t, int32_t>* achievementLoopCount = nullptr) const;
    int32_t counterIOS(const std::map<int32_t, int32_t>* achievementLoopCount = nullptr) const;
};

template <> struct RecordLayout<AchievementRecord>
{
    static constexpr auto columns = std::make_tuple(
        Column("achievementId", &AchievementRecord::achievementId), Column("nameId", &AchievementRecord::nameId),
        Column("descId", &AchievementRecord::descId), Column("objectiveType", &AchievementRecord::objectiveType),
        Column("_counter", &AchievementRecord::_counter), Column("_counterIOS", &AchievementRecord::_counterIOS),
        Column("IdObject", &AchievementRecord::IdObject, 0),
        Column("IdObjectName", &AchievementRecord::IdObjectName, 0),
        Column("IdGoogleAchi", &AchievementRecord::IdGoogleAchi), Column("rewardGold", &AchievementRecord::rewardGold),
        Column("iconName", &AchievementRecord::iconName), Column("skull", &AchievementRecord::skull),
        Column("isFeedFB", &AchievementRecord::isFeedFB, false),
        Column("feedFBPayMoney", &AchievementRecord::feedFBPayMoney, 0), Column("loop", &AchievementRecord::loop, 0));
};
extern template class GConfigDataTable<AchievementRecord>;

class ConfigAchievement : public GConfigDataTable<AchievementRecord>
{
public:
    ConfigAchievement() : GConfigDataTable<AchievementRecord>("ConfigAchievement") {}

    const AchievementRecord* GetAchievement(int32_t achievementId) const;
    // The achievement that follows a completed one: the next of the same type by id; past the
    // last one, a looping achievement starts over (its loop count in the profile goes up and
    // its id leaves the achieved list) and is returned again; a one-off gives nothing. The
    // profile maps may be absent. Nothing for an unknown id.
    const AchievementRecord* GetNextAchievementById(int32_t achievementId,
                                                    std::map<int32_t, int32_t>* achievementLoopCount,
                                                    std::vector<int32_t>* listAchievedId) const;
    const AchievementRecord* GetFirsttAchievementByType(uint8_t type) const;
    int32_t CountAchievementByType(uint8_t type) const;
    std::vector<uint8_t> ListOfAchievementType() const;

protected:
    void OnDataLoaded() override;
};
