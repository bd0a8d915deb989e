#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// Distance a zombie covers per step of an animation (no file fills it).
struct StepDistance
{
    int32_t id = 0;
    int32_t zombieType = 0;
    int32_t animType = 0;
    int32_t speedType = 0;
    float distance = 0;
    float time = 0;
};

template <> struct RecordLayout<StepDistance>
{
    using R = StepDistance;
    static constexpr int headerLines = 2;
    static constexpr auto columns =
        std::make_tuple(Column("id", &R::id), Column("zombieType", &R::zombieType), Column("animType", &R::animType),
                        Column("speedType", &R::speedType), Column("distance", &R::distance), Column("time", &R::time));
};
extern template class GConfigDataTable<StepDistance>;

class ConfigStepDistance : public GConfigDataTable<StepDistance>
{
public:
    ConfigStepDistance() : GConfigDataTable("ConfigStepDistance") {}

    const StepDistance* GetStepDistance(int32_t id) const { return FindRecordByIndex("id", id); }
    // The row of id zombieType x 100 + animType x 10 + speedType.
    const StepDistance* GetStepDistancebyTypes(int32_t zombieType, int32_t animType, int32_t speedType) const
    {
        return GetStepDistance(zombieType * 100 + animType * 10 + speedType);
    }
    // distance / time of that row; 0 for an absent row.
    float GetSpeed(int32_t zombieType, int32_t animType, int32_t speedType) const
    {
        const StepDistance* row = GetStepDistancebyTypes(zombieType, animType, speedType);
        return row ? row->distance / row->time : 0.0f;
    }

protected:
    void OnDataLoaded() override { RebuildIndexField("id"); }
};
