#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// One stand position of the player in one battle scene, with the view limits.
struct ConfigPlayerPositionRecord
{
    uint16_t PlayerPosId = 0; // key
    uint16_t SceneId = 0;
    uint16_t PosIndex = 0; // BattleConfig.PlayerPos; endless and AR battles use 1
    float PosX = 0;        // also the zombies' target point
    float PosY = 0;        // the player stands 1.7 higher
    float PosZ = 0;
    float RotateMinX = 0;
    float RotateMaxX = 0;
    float RotateMinY = 0;
    float RotateMaxY = 0;
    float PlayerY = 0; // starting view yaw
    float SwitchL = 0;
    float SwitchM = 0;
    float SwitchR = 0; // the switch button shows only when SwitchL differs from SwitchR
};

template <> struct RecordLayout<ConfigPlayerPositionRecord>
{
    using R = ConfigPlayerPositionRecord;
    static constexpr auto columns = std::make_tuple(
        Column("PlayerPosId", &R::PlayerPosId), Column("SceneId", &R::SceneId), Column("PosIndex", &R::PosIndex),
        Column("PosX", &R::PosX), Column("PosY", &R::PosY), Column("PosZ", &R::PosZ),
        Column("RotateMinX", &R::RotateMinX), Column("RotateMaxX", &R::RotateMaxX),
        Column("RotateMinY", &R::RotateMinY), Column("RotateMaxY", &R::RotateMaxY), Column("PlayerY", &R::PlayerY),
        Column("SwitchL", &R::SwitchL), Column("SwitchM", &R::SwitchM), Column("SwitchR", &R::SwitchR));
};
extern template class GConfigDataTable<ConfigPlayerPositionRecord>;

class ConfigPlayerPosition : public GConfigDataTable<ConfigPlayerPositionRecord>
{
public:
    ConfigPlayerPosition() : GConfigDataTable("ConfigPlayerPosition") {}

    // The first row in file order of that scene and stand position, or nothing.
    const ConfigPlayerPositionRecord* GetConfigBySceneId(int32_t sceneId, int32_t posIndex) const
    {
        for (const ConfigPlayerPositionRecord& row : records)
            if (row.SceneId == sceneId && row.PosIndex == posIndex)
                return &row;
        return nullptr;
    }
    const ConfigPlayerPositionRecord* GetConfigPlayerPosRecordById(int32_t id) const
    {
        return FindRecordByIndex("PlayerPosId", id);
    }

protected:
    void OnDataLoaded() override { RebuildIndexField("PlayerPosId"); }
};
