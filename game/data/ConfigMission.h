#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

// One group of identical zombies in one wave of a wave set.
struct ConfigMissionRecord
{
    uint16_t ID = 0;
    int32_t Mission = 0; // wave set
    // Wave number within the set, from 1. Wider than the file's byte: endless blocks are
    // renumbered past wave 255 and must not wrap.
    int32_t Wave = 0;
    uint8_t Alert = 0;     // 1 = the wave is announced
    uint16_t IDZombie = 0; // ZombieRecord.zombieId
    uint8_t Number = 0;    // zombies of this row in the wave
    uint8_t Position = 0;  // spawn point index in the scene
    float Speed = 0;
    float timeWaitingSpawn = 0; // seconds before the first zombie of the row
    uint8_t maxZombies = 0;     // most zombies of the wave alive at once
    float timeDelay = 0;        // seconds between successive zombies of the row
    std::string strAction;
    uint8_t spawnImmediately = 0;
    std::string highlightColor;
    int32_t baseScore = 0;
    uint8_t bonusForAR = 0; // 1 = bonus zombie (a bonus wave)

    ConfigMissionRecord CloneConfig() const { return *this; }
};

template <> struct RecordLayout<ConfigMissionRecord>
{
    using R = ConfigMissionRecord;
    static constexpr auto columns = std::make_tuple(
        Column("ID", &R::ID), Column("Mission", &R::Mission, 0), Column("Wave", &R::Wave, 0),
        Column("Alert", &R::Alert, 0), Column("IDZombie", &R::IDZombie, 0), Column("Number", &R::Number, 0),
        Column("Position", &R::Position, 0), Column("Speed", &R::Speed, 0.0f),
        Column("timeWaitingSpawn", &R::timeWaitingSpawn, 0.0f), Column("maxZombies", &R::maxZombies, 0),
        Column("timeDelay", &R::timeDelay, 0.0f), Column("strAction", &R::strAction, ""),
        Column("spawnImmediately", &R::spawnImmediately, 0), Column("highlightColor", &R::highlightColor, ""),
        Column("baseScore", &R::baseScore, 0), Column("bonusForAR", &R::bonusForAR, 0));
};
extern template class GConfigDataTable<ConfigMissionRecord>;

// The wave sets of one battle kind: all rows of one Mission value form a battle's waves.
class ConfigMission : public GConfigDataTable<ConfigMissionRecord>
{
public:
    using Rows = std::vector<const ConfigMissionRecord*>;

    ConfigMission() : GConfigDataTable("ConfigMission") {}

    // The set's rows in file order, or nothing when it has none.
    const Rows* GetConfigByMission(int32_t mission) const;
    // Wave of the set's last row; 0 when the set has no rows.
    int32_t GetNumberWaveByMission(int32_t mission) const;
    // Distinct sets, in order of first appearance, with a row whose wave lies in [fromWave, toWave].
    std::vector<int32_t> GetMissionId(int32_t fromWave, int32_t toWave) const;
    static std::vector<ConfigMissionRecord> CloneMission(const Rows& rows);
    // Copies of the next block of five waves of the endless and the AR mode (the set through
    // `mission`). Blocks past the table's waves reuse one of its last blocks, renumbered.
    std::vector<ConfigMissionRecord> GetConfigEndlessMission(int32_t fromWave, int32_t toWave, int32_t& mission) const;
    std::vector<ConfigMissionRecord> GetConfigARMission(int32_t fromWave, int32_t toWave, int32_t& mission) const;
    bool IsBonusWave(int32_t wave) const;

    // Redraws of a block before the fixed fall-back block is taken.
    static constexpr int kMaxBlockRedraws = 16;

protected:
    void OnDataLoaded() override;

private:
    std::vector<ConfigMissionRecord> GetBlock(int32_t fromWave, int32_t toWave, int32_t renumberAbove, int32_t firstK,
                                              int32_t lastK, int32_t& mission) const;

    std::unordered_map<int32_t, Rows> byMission_;
};
