/*
 * Maps each gun's row to its health bias and finds it by idItem through the index built after
 * loading.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The boss's health bias for a gun.
struct ConfigLazyEventBossChallengeBiasHealthRecord
{
    int32_t idItem = 0;
    std::string Name;
    // Signed, so the type itself allows a negative bias; nothing here limits its range.
    int32_t BiasHealth = 0;
};

template <> struct RecordLayout<ConfigLazyEventBossChallengeBiasHealthRecord>
{
    using R = ConfigLazyEventBossChallengeBiasHealthRecord;
    static constexpr auto columns =
        std::make_tuple(Column("idItem", &R::idItem), Column("Name", &R::Name), Column("BiasHealth", &R::BiasHealth));
};
extern template class GConfigDataTable<ConfigLazyEventBossChallengeBiasHealthRecord>;

class ConfigLazyEventBossChallengeBiasHealth : public GConfigDataTable<ConfigLazyEventBossChallengeBiasHealthRecord>
{
public:
    ConfigLazyEventBossChallengeBiasHealth()
        : GConfigDataTable<ConfigLazyEventBossChallengeBiasHealthRecord>("ConfigLazyEventBossChallengeBiasHealth")
    {}
    // Gives null for a gun that has no row, so a caller needs its own answer for that case.
    const ConfigLazyEventBossChallengeBiasHealthRecord* GetConfigById(int32_t key) const
    {
        return FindRecordByIndex("idItem", key);
    }

protected:
    void OnDataLoaded() override;
};
