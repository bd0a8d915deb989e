/*
 * Groups the loaded wave rows by Mission value and, for the endless and AR modes, draws one set at
 * random and returns its rows as copies. Loading fills byMission_ with pointers into records, so
 * the lookups hold only while those rows stay in place. Both modes run through GetBlock with
 * different limits: it lists the sets that touch a wave range, picks one, clones it and shifts the
 * wave numbers when the set was drawn from another range.
 */
#include "game/data/ConfigMission.h"

#include "engine/random/Random.h"

#include <algorithm>

void ConfigMission::OnDataLoaded()
{
    // A repeated load would otherwise append to lists that still point at the former rows.
    byMission_.clear();
    // The loop must bind by reference, because the address of a row copy would dangle after each
    // pass.
    for (const ConfigMissionRecord& row : records)
        byMission_[row.Mission].push_back(&row);
    RebuildIndexField("ID");
}

const ConfigMission::Rows* ConfigMission::GetConfigByMission(int32_t mission) const
{
    auto it = byMission_.find(mission);
    return it == byMission_.end() ? nullptr : &it->second;
}

int32_t ConfigMission::GetNumberWaveByMission(int32_t mission) const
{
    const Rows* rows = GetConfigByMission(mission);
    // A list comes into being with its first push_back, so a set that is found has at least one
    // row and back() is valid.
    return rows ? rows->back()->Wave : 0;
}

std::vector<int32_t> ConfigMission::GetMissionId(int32_t fromWave, int32_t toWave) const
{
    std::vector<int32_t> sets;
    for (const ConfigMissionRecord& row : records) {
        // One row in the range is enough to list a set, and listing it once gives big and small
        // sets the same chance in the later draw.
        if (row.Wave >= fromWave && row.Wave <= toWave &&
            std::find(sets.begin(), sets.end(), row.Mission) == sets.end())
            sets.push_back(row.Mission);
    }
    return sets;
}

std::vector<ConfigMissionRecord> ConfigMission::CloneMission(const Rows& rows)
{
    std::vector<ConfigMissionRecord> copies;
    copies.reserve(rows.size());
    for (const ConfigMissionRecord* row : rows)
        copies.push_back(row->CloneConfig());
    return copies;
}

std::vector<ConfigMissionRecord> ConfigMission::GetBlock(int32_t fromWave, int32_t toWave, int32_t renumberAbove,
                                                         int32_t firstK, int32_t lastK, int32_t& mission) const
{
    mission = 0;
    bool renumber = false;
    int32_t lo = fromWave;
    int32_t hi = toWave;
    auto redraw = [&] {
        // The upper bound is passed as one past lastK, as the draw below passes the list size.
        // With 7 to 9, k = 8 gives waves 36 to 40.
        const int32_t k = engine::Random::Range(firstK, lastK + 1);
        lo = 5 * k - 4;
        hi = 5 * k;
        renumber = true;
    };
    if (fromWave > renumberAbove)
        redraw();

    std::vector<int32_t> sets = GetMissionId(lo, hi);
    // Waves the table does not cover are redrawn a bounded number of times; then the block of
    // the table's first row stands in, so a gap in the data can never hang the battle.
    for (int attempt = 0; sets.empty() && attempt < kMaxBlockRedraws; ++attempt) {
        redraw();
        sets = GetMissionId(lo, hi);
    }
    if (sets.empty()) {
        if (records.empty())
            return {};
        sets.push_back(records.front().Mission);
        renumber = true;
    }

    mission = sets[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(sets.size())))];
    const Rows* rows = GetConfigByMission(mission);
    std::vector<ConfigMissionRecord> block = rows ? CloneMission(*rows) : std::vector<ConfigMissionRecord>();
    if (renumber && !block.empty()) {
        // The first row lands on fromWave and the others keep their distance from it: a block
        // starting at 36 and asked for at 46 shifts by 10, so 38 becomes 48. Only the clones
        // change, never the table.
        const int32_t shift = fromWave - block.front().Wave;
        for (ConfigMissionRecord& row : block)
            row.Wave += shift;
    }
    return block;
}

std::vector<ConfigMissionRecord> ConfigMission::GetConfigEndlessMission(int32_t fromWave, int32_t toWave,
                                                                        int32_t& mission) const
{
    // Past wave 45 the endless mode replays one of the blocks of waves 31 to 45.
    return GetBlock(fromWave, toWave, 45, 7, 9, mission);
}

std::vector<ConfigMissionRecord> ConfigMission::GetConfigARMission(int32_t fromWave, int32_t toWave,
                                                                   int32_t& mission) const
{
    // Past wave 20 the AR mode replays one of the blocks of waves 1 to 20.
    return GetBlock(fromWave, toWave, 20, 1, 4, mission);
}

bool ConfigMission::IsBonusWave(int32_t wave) const
{
    // The test spans all sets, so one flagged row in any of them marks the wave number.
    return std::any_of(records.begin(), records.end(),
                       [wave](const ConfigMissionRecord& row) { return row.Wave == wave && row.bonusForAR == 1; });
}

template class GConfigDataTable<ConfigMissionRecord>;
