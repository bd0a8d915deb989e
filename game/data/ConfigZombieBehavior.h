#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// One step of a scripted zombie behaviour.
struct ConfigZombieBehaviorRecord
{
    int32_t Id = 0;
    int32_t Behavior = 0; // kind of step; 3 attacks the victim named by Target
    std::string Target;   // a victim or a target point name
    float Param = 0;
    int32_t EndAction = 0;
    std::string ChangeBehaviorTrigger; // ";"-separated trigger ids that end the step

    // The trigger ids of ChangeBehaviorTrigger; entries that are not whole numbers are skipped.
    std::vector<int32_t> GetTriggerIds() const;
};

template <> struct RecordLayout<ConfigZombieBehaviorRecord>
{
    using R = ConfigZombieBehaviorRecord;
    static constexpr auto columns =
        std::make_tuple(Column("Id", &R::Id, 0), Column("Behavior", &R::Behavior, 0), Column("Target", &R::Target, ""),
                        Column("Param", &R::Param, 0.0f), Column("EndAction", &R::EndAction, 0),
                        Column("ChangeBehaviorTrigger", &R::ChangeBehaviorTrigger, ""));
};
extern template class GConfigDataTable<ConfigZombieBehaviorRecord>;

class ConfigZombieBehavior : public GConfigDataTable<ConfigZombieBehaviorRecord>
{
public:
    ConfigZombieBehavior() : GConfigDataTable("ConfigZombieBehavior") {}

    const ConfigZombieBehaviorRecord* GetRecordById(int32_t id) const { return FindRecordByIndex("Id", id); }

protected:
    void OnDataLoaded() override;
};
