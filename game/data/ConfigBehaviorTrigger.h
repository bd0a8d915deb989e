/*
 * Describes the conditions that end behaviour steps and loads them into a table searched by Id.
 * The layout maps the three columns to the record, and the index built after loading serves
 * GetRecordById.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// A condition that ends a behaviour step.
struct ConfigBehaviorTriggerRecord
{
    int32_t Id = 0;
    int32_t Condition = 0; // kind of condition
    float Param = 0;       // its threshold
};

template <> struct RecordLayout<ConfigBehaviorTriggerRecord>
{
    using R = ConfigBehaviorTriggerRecord;
    static constexpr auto columns =
        std::make_tuple(Column("Id", &R::Id), Column("Condition", &R::Condition), Column("Param", &R::Param));
};
extern template class GConfigDataTable<ConfigBehaviorTriggerRecord>;

class ConfigBehaviorTrigger : public GConfigDataTable<ConfigBehaviorTriggerRecord>
{
public:
    ConfigBehaviorTrigger() : GConfigDataTable("ConfigBehaviorTrigger") {}

    const ConfigBehaviorTriggerRecord* GetRecordById(int32_t id) const { return FindRecordByIndex("Id", id); }

protected:
    // The field name has to match the one GetRecordById passes, since the lookup goes through this
    // index.
    void OnDataLoaded() override { RebuildIndexField("Id"); }
};
