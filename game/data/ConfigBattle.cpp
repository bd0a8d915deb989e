/*
 * Prepares the battle rows when the table loads, then serves them by id or by random choice.
 * GetConfigByID tries the stored rows first, then the battles generated earlier, and only then
 * builds one from a randomly picked template, scaled by how far the id lies past the ordinary
 * rows. Its mutable caches hold pointers into the rows and the generated battles, so a reload has
 * to drop them. The random pickers gather candidates by tier and free position, then draw one.
 */
#include "game/data/ConfigBattle.h"

#include "engine/core/StringUtil.h"
#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"
#include "game/core/CDebug.h"
#include "game/core/DataPlayerDefault.h"
#include "game/data/ConfigEnvironmentPosition.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPosition.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include <fmt/format.h>

namespace {

// The integer value of a list entry; an entry that does not read counts as 0.
int32_t EntryValue(std::string_view entry)
{
    // from_chars does not skip leading spaces itself, so without this loop " 12" would read as 0.
    while (!entry.empty() && entry.front() == ' ')
        entry.remove_prefix(1);
    int32_t value = 0;
    // On failure or overflow from_chars leaves value at 0; trailing text is ignored, so "7x" gives
    // 7.
    std::from_chars(entry.data(), entry.data() + entry.size(), value);
    return value;
}

bool IsOccupied(const std::vector<int32_t>& occupied, int32_t idPosition)
{
    return std::find(occupied.begin(), occupied.end(), idPosition) != occupied.end();
}

} // namespace

void BattleConfig::ParseData()
{
    auto gifts = std::make_shared<std::map<int32_t, int32_t>>();
    if (!giftInWave.empty()) {
        const std::vector<std::string_view> waves = engine::Split(giftInWave, ';');
        const std::vector<std::string_view> counts =
            numberGiftInWave.empty() ? std::vector<std::string_view>() : engine::Split(numberGiftInWave, ';');
        // Pairs the lists by position: waves "3;5;8" with counts "2;1" give 3 -> 2, 5 -> 1 and 8
        // -> 0. A wave listed twice keeps its last count.
        for (size_t i = 0; i < waves.size(); ++i)
            (*gifts)[EntryValue(waves[i])] = i < counts.size() ? EntryValue(counts[i]) : 0;
    }
    dicNumberGiftInWave = std::move(gifts);
}

void ConfigBattle::OnDataLoaded()
{
    // The cached pointers refer to the previous rows and generated battles, so they go before
    // anything can look them up again.
    dicBattleInfoIDConfigEx.clear();
    generated_.clear();
    listRanBattleInfinity.clear();
    tempCountMap = 0;

    RebuildIndexField("battleInfoID");
    const ConfigPosition* positions = positionTable ? positionTable : ConfigManager::instance().configPosition();
    const ConfigEnvironmentPosition* spots =
        environmentTable ? environmentTable : ConfigManager::instance().configEnvironmentPosition();
    maxDifficuleByLevel = 0;
    for (BattleConfig& row : records) {
        row.ParseData();
        // The scene of the battle's position caps how many environment objects it places.
        if (const PositionConfig* position = positions ? positions->GetConfigByID(row.idPosition) : nullptr) {
            // Without a spot table the offer is 0, which clears the row's number; a row whose
            // position is unknown keeps its own.
            const int32_t offered = spots ? spots->GetMaxNumberEnvironmentInScence(position->idScene) : 0;
            if (offered < row.numberEnvironment)
                row.numberEnvironment = offered;
        }
        maxDifficuleByLevel = std::max<int32_t>(maxDifficuleByLevel, row.difficultByLevel);
    }
}

// Returns a reference so that GetConfigByID can store a new cap straight into the profile, or into
// the table's own field when no profile value is attached.
int32_t& ConfigBattle::RewardLimit() const
{
    return moneyGameRewardLimit ? *moneyGameRewardLimit : ownRewardLimit_;
}

const BattleConfig* ConfigBattle::GetConfigByID(int32_t battleInfoID) const
{
    if (const BattleConfig* row = FindRecordByIndex("battleInfoID", battleInfoID))
        return row;
    // Counts the ordinary rows once per load; templates, with their negative ids, are left out.
    if (tempCountMap == 0) {
        tempCountMap = static_cast<int32_t>(std::count_if(
            records.begin(), records.end(), [](const BattleConfig& row) { return row.battleInfoID >= 0; }));
    }
    // Reusing the earlier result keeps a battle stable: asking for the same id again must not draw
    // another template.
    auto made = dicBattleInfoIDConfigEx.find(battleInfoID);
    if (made != dicBattleInfoIDConfigEx.end())
        return made->second;

    if (listRanBattleInfinity.empty()) {
        for (const BattleConfig& row : records)
            if (row.battleInfoID < 0)
                listRanBattleInfinity.push_back(&row);
    }
    if (listRanBattleInfinity.empty())
        return nullptr;
    const int32_t pick = engine::SystemRandom::Shared().Next(static_cast<int32_t>(listRanBattleInfinity.size()));
    BattleConfig battle = listRanBattleInfinity[static_cast<size_t>(pick)]->Clone();

    // In 64 bits: a far battle's cash must not overflow; it is held within the 32-bit range.
    const int64_t n = static_cast<int64_t>(battleInfoID) - tempCountMap;
    // With 100 ordinary rows, battle 103 has n = 3 and pays the template's cash plus three times
    // GOLD_BATTLE_LOOP.
    const int64_t cash = battle.gamemoney + static_cast<int64_t>(DataPlayerDefault::GOLD_BATTLE_LOOP) * n;
    battle.gamemoney = static_cast<int32_t>(
        std::clamp<int64_t>(cash, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));

    int32_t& cap = RewardLimit();
    // A cap of 0 means none is set yet, so the first generated battle's cash sets it, raised to
    // MAX_GOLD_REWARD_IN_BATTLE if lower. Were that constant 1000, a first cash of 1500 would fix
    // the cap at 1500, and a later battle worth 1800 would pay 1500.
    if (cap == 0)
        cap = battle.gamemoney;
    if (cap < DataPlayerDefault::MAX_GOLD_REWARD_IN_BATTLE)
        cap = DataPlayerDefault::MAX_GOLD_REWARD_IN_BATTLE;
    if (battle.gamemoney > cap)
        battle.gamemoney = cap;

    battle.biasHealthZombie += static_cast<float>(n);
    // Written as a negation so that NaN is caught along with zero and negative factors.
    if (!(battle.biasHealthZombie > 0))
        battle.biasHealthZombie = 2147483648.0f;

    battle.battleInfoID = battleInfoID;
    // A deque does not move its elements when it grows at the end, so pointers handed out earlier
    // stay valid until the next load.
    const BattleConfig* kept = &generated_.emplace_back(std::move(battle));
    dicBattleInfoIDConfigEx.emplace(battleInfoID, kept);
    return kept;
}

std::vector<const BattleConfig*> ConfigBattle::GetListDifficultByLevel(int32_t tier, int32_t difficultInfo,
                                                                       const std::vector<int32_t>& occupied) const
{
    // Tiers above the highest in the table fall back to it: with a maximum of 5, tier 9 searches
    // tier 5.
    const int32_t level = std::min(maxDifficuleByLevel, tier);
    std::vector<const BattleConfig*> rows;
    for (const BattleConfig& row : records) {
        if (row.difficultByLevel == level && row.difficultInfo == difficultInfo && row.biasReward == 1 &&
            !IsOccupied(occupied, row.idPosition))
            rows.push_back(&row);
    }
    return rows;
}

std::vector<const BattleConfig*> ConfigBattle::GetListDifficultByLevelBonus(int32_t tier, int32_t /*difficultInfo*/,
                                                                            const std::vector<int32_t>& occupied) const
{
    const int32_t level = std::min(maxDifficuleByLevel, tier);
    std::vector<const BattleConfig*> rows;
    for (const BattleConfig& row : records) {
        // The difficulty class is not a filter here; any bonus factor other than 1 qualifies.
        if (row.difficultByLevel == level && row.biasReward != 1 && !IsOccupied(occupied, row.idPosition))
            rows.push_back(&row);
    }
    return rows;
}

namespace {

// Draws one candidate with equal chance and reports its position through idPosition. An empty list
// sets that to 0 too, so the caller never keeps a stale position.
int32_t PickBattle(const std::vector<const BattleConfig*>& candidates, int32_t tier, int32_t difficultInfo,
                   int32_t& idPosition)
{
    if (candidates.empty()) {
        idPosition = 0;
        CDebug::LogError(fmt::format("Thieu config : level {} difficult {}", tier, difficultInfo));
        return 0;
    }
    const int32_t pick = engine::SystemRandom::Shared().Next(static_cast<int32_t>(candidates.size()));
    const BattleConfig* row = candidates[static_cast<size_t>(pick)];
    idPosition = row->idPosition;
    return row->battleInfoID;
}

} // namespace

int32_t ConfigBattle::GetRandomID(int32_t tier, int32_t difficultInfo, int32_t& idPosition,
                                  const std::vector<int32_t>& occupied) const
{
    return PickBattle(GetListDifficultByLevel(tier, difficultInfo, occupied), tier, difficultInfo, idPosition);
}

int32_t ConfigBattle::GetRandomIDBonus(int32_t tier, int32_t& idPosition, const std::vector<int32_t>& occupied,
                                       int32_t difficultInfo) const
{
    return PickBattle(GetListDifficultByLevelBonus(tier, difficultInfo, occupied), tier, difficultInfo, idPosition);
}

const BattleConfig* ConfigBattle::GetAutoInitBattle() const
{
    std::vector<const BattleConfig*> templates;
    for (const BattleConfig& row : records)
        if (row.battleInfoID < 0)
            templates.push_back(&row);
    if (templates.empty()) {
        CDebug::Log("Return nullllllllllllllllllllllllllllllllllll");
        return nullptr;
    }
    // Hands out the stored template itself, without the scaling GetConfigByID applies to its copy.
    return templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(templates.size())))];
}

int32_t ConfigBattle::GetRandBattle() const
{
    if (records.empty())
        return 0;
    // Templates take part in the draw, so the id can be negative.
    return records[static_cast<size_t>(engine::Random::Range(0, count()))].battleInfoID;
}

template class GConfigDataTable<BattleConfig>;
