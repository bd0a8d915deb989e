/*
 * Holds the rank-system settings of the A/B groups as a table keyed by the group's Type string.
 * The RecordLayout ties each column name to a record field, and the table class builds its index
 * after loading, which the lookup then relies on.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The rank system of one A/B group; the registry copies the first row into the game constants.
struct ABTestRankSystemRecord
{
    std::string Type;
    int32_t EndlessRank = 0;
    int32_t ChallengeRank = 0;
    int32_t DailyQuestRank = 0;
    int32_t MaxGunLevel = 0;
    bool UpgradeGunPopup = false;
};

template <> struct RecordLayout<ABTestRankSystemRecord>
{
    static constexpr auto columns = std::make_tuple(
        Column("Type", &ABTestRankSystemRecord::Type), Column("EndlessRank", &ABTestRankSystemRecord::EndlessRank),
        Column("ChallengeRank", &ABTestRankSystemRecord::ChallengeRank),
        Column("DailyQuestRank", &ABTestRankSystemRecord::DailyQuestRank),
        Column("MaxGunLevel", &ABTestRankSystemRecord::MaxGunLevel),
        Column("UpgradeGunPopup", &ABTestRankSystemRecord::UpgradeGunPopup));
};
// Stops each including file from instantiating the table itself; the one explicit instantiation in
// the source file supplies the code.
extern template class GConfigDataTable<ABTestRankSystemRecord>;

class ConfigABTestRankSystem : public GConfigDataTable<ABTestRankSystemRecord>
{
public:
    ConfigABTestRankSystem() : GConfigDataTable<ABTestRankSystemRecord>("ConfigABTestRankSystem") {}
    const ABTestRankSystemRecord* GetABTestRankSystemRecord(const std::string& type) const;

protected:
    void OnDataLoaded() override;
};
