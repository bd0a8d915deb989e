/*
 * Picks a gun's challenges by `ID`, at random, or as neighbours in the gun's list. The lookup by
 * `ID` uses the index built after loading, while the per-gun methods scan the rows in table order.
 * Next and previous follow that same order, so moving rows changes the round trip.
 */
#include "game/data/ConfigChallengeMode.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/random/Random.h"
#include "game/core/CDebug.h"

void ConfigChallengeMode::OnDataLoaded()
{
    RebuildIndexField("ID");
}

const ConfigChallengeModeRecord* ConfigChallengeMode::GetConfigByID(int32_t id) const
{
    return FindRecordByIndex("ID", id);
}

std::vector<int32_t> ConfigChallengeMode::GetListChallengeByGunId(int32_t gun) const
{
    std::vector<int32_t> ids;
    for (const ConfigChallengeModeRecord& row : records) {
        if (row.gunid == gun)
            ids.push_back(row.ID);
    }
    return ids;
}

const ConfigChallengeModeRecord* ConfigChallengeMode::RandomChallengeMission(int32_t gun, int32_t excluded) const
{
    std::vector<const ConfigChallengeModeRecord*> candidates;
    for (const ConfigChallengeModeRecord& row : records) {
        if (row.gunid == gun && row.ID != excluded)
            candidates.push_back(&row);
    }
    if (candidates.empty()) {
        CDebug::Log(fmt::format("Get challenge failed, no challenge for gunid = {}", gun));
        return nullptr;
    }
    // The draw is used directly as an index, so this relies on Range leaving out its upper bound:
    // 3 candidates need 0 to 2.
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
}

namespace {

// The challenge `step` places after `challengeId` in the gun's list, going round (the first one's
// neighbours when the id is not in the list); -1 for a gun without challenges, 0 for a gun with one.
int32_t NeighbourChallenge(const std::vector<int32_t>& ids, int32_t challengeId, std::size_t step)
{
    if (ids.empty())
        return -1;
    // A lone challenge gives 0 and not its own ID, so callers have to tell 0 and -1 from real IDs.
    if (ids.size() == 1)
        return 0;
    auto it = std::find(ids.begin(), ids.end(), challengeId);
    const std::size_t at = it == ids.end() ? 0 : static_cast<std::size_t>(it - ids.begin());
    return ids[(at + step) % ids.size()];
}

} // namespace

int32_t ConfigChallengeMode::GetNextChallengeMission(int32_t gun, int32_t challengeId) const
{
    return NeighbourChallenge(GetListChallengeByGunId(gun), challengeId, 1);
}

int32_t ConfigChallengeMode::GetPreChallengeMission(int32_t gun, int32_t challengeId) const
{
    const std::vector<int32_t> ids = GetListChallengeByGunId(gun);
    // One step back is size - 1 steps forward: from 11 in the list 11, 12, 13 that is (0 + 2) % 3
    // = 2, so 13. For an empty list the unsigned size - 1 wraps to a huge number, but the helper
    // returns -1 before using it.
    return NeighbourChallenge(ids, challengeId, ids.size() - 1);
}

template class GConfigDataTable<ConfigChallengeModeRecord>;
