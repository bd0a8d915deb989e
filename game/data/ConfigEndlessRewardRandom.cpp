/*
 * Builds the bonus reel of a gun and draws one option from it by percentage. A caller first gets
 * the reel from GetRewardRandomByGunId and passes it to GetRandomRewardInList. The reel points at
 * the table's own rows, so the cheat methods, which edit Rate in place, also change reels already
 * built.
 */
#include "game/data/ConfigEndlessRewardRandom.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "game/core/CDebug.h"

void ConfigEndlessRewardRandom::OnDataLoaded()
{
    RebuildIndexField("Id");
}

std::vector<const ConfigEndlessRewardRandomRecord*>
ConfigEndlessRewardRandom::GetRewardRandomByGunId(int32_t gunid) const
{
    if (gunid == 1 || gunid == 2 || gunid == 9)
        gunid = 4;
    std::vector<const ConfigEndlessRewardRandomRecord*> reel;
    int32_t k = 1;
    for (const ConfigEndlessRewardRandomRecord& row : records) {
        // Only the next expected option is accepted, so of a gun's own row and a shared row for
        // one option, the earlier in the file wins. A missing option 3 ends the reel at 2,
        // whatever follows.
        if (row.Option == k && (row.GunId == gunid || row.GunId == 0)) {
            reel.push_back(&row);
            ++k;
        }
    }
    return reel;
}

const ConfigEndlessRewardRandomRecord*
ConfigEndlessRewardRandom::GetRandomRewardInList(const std::vector<const ConfigEndlessRewardRandomRecord*>& rewardlist)
{
    if (rewardlist.empty())
        return nullptr;
    int32_t remainder = 100;
    for (const ConfigEndlessRewardRandomRecord* option : rewardlist) {
        const int32_t b = remainder > 0 ? engine::Random::Range(0, remainder) : 0;
        // Rates that add up past 100 would take the remainder below 0, where no draw range
        // exists; it stops at 0 and the later options can no longer be drawn.
        remainder = std::max(0, remainder - option->Rate);
        if (b < option->Rate)
            return option;
    }
    // Reached when the rates leave part of 100 uncovered: with 30 and 50, a miss on both lands
    // here.
    CDebug::Log("caculate random reward failed, return item 0");
    return rewardlist.front();
}

void ConfigEndlessRewardRandom::CheatBoostReward()
{
    for (ConfigEndlessRewardRandomRecord& row : records) {
        if (row.Option == 1 || row.Option == 2)
            row.Rate = static_cast<uint8_t>(row.Rate - 15);
        else if (row.Option == 9)
            row.Rate = static_cast<uint8_t>(row.Rate + 30);
    }
}

// Exactly undoes one boost, even across the 8-bit wrap: 10 - 15 is stored as 251, and 251 + 15
// gives 10 again.
void ConfigEndlessRewardRandom::UnCheatBoostReward()
{
    for (ConfigEndlessRewardRandomRecord& row : records) {
        if (row.Option == 1 || row.Option == 2)
            row.Rate = static_cast<uint8_t>(row.Rate + 15);
        else if (row.Option == 9)
            row.Rate = static_cast<uint8_t>(row.Rate - 30);
    }
}

template class GConfigDataTable<ConfigEndlessRewardRandomRecord>;
