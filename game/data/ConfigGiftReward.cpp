/*
 * Turns loaded weights into gift drops and gifts into battle reward rows. Loading sums the
 * weights; a table draw takes a whole number below that sum, and DrawByPercent finds the row
 * holding it. A kill makes one such draw per passed chance roll, unless the event item replaces
 * them all. Event rewards are built in code and use no table row.
 */
#include "game/data/ConfigGiftReward.h"

#include <cmath>

#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"

ConfigLuckyMissionGiftRecord ToLuckyGift(eTypeGiftReward kind, int32_t amount)
{
    switch (kind) {
    case eTypeGiftReward::GameMoney:
        return {eTypeLuckyGift::GameMoney, 0, amount};
    case eTypeGiftReward::PayMoney:
        return {eTypeLuckyGift::PayMoney, 0, amount};
    case eTypeGiftReward::Grenades:
        return {eTypeLuckyGift::Consumable, 0, amount};
    case eTypeGiftReward::AidKit:
        return {eTypeLuckyGift::Consumable, 1, amount};
    case eTypeGiftReward::Event:
        return {eTypeLuckyGift::Event, 0, amount};
    case eTypeGiftReward::InfinityBulletLimited:
        return {eTypeLuckyGift::Boost, 4, amount};
    case eTypeGiftReward::NoReloadLimited:
        return {eTypeLuckyGift::Boost, 3, amount};
    case eTypeGiftReward::BoostDamage:
        return {eTypeLuckyGift::Boost, 0, amount};
    case eTypeGiftReward::BoostCritical:
        return {eTypeLuckyGift::Boost, 1, amount};
    case eTypeGiftReward::BoostFireRate:
        return {eTypeLuckyGift::Boost, 2, amount};
    case eTypeGiftReward::CrossbowPiece:
        return {eTypeLuckyGift::CrossbowPiece, 0, amount};
    case eTypeGiftReward::CrossbowArrow:
        return {eTypeLuckyGift::CrossbowArrow, 0, amount};
    }
    // Reached by a value outside the enum, which a Type above 11 in the table yields: it pays game
    // money of the same amount.
    return {eTypeLuckyGift::GameMoney, 0, amount};
}

void ConfigGiftReward::OnDataLoaded()
{
    sumPercent = 0;
    for (ConfigGiftRewardRecord& row : records) {
        row.typeGiftReward = static_cast<eTypeGiftReward>(row.Type);
        sumPercent += row.percent;
    }
    RebuildIndexField("ID");
}

const ConfigGiftRewardRecord* ConfigGiftReward::GetRadomReward() const
{
    // A sum below 1 leaves no whole number to draw (and a negative one no range at all).
    if (records.empty() || !(sumPercent >= 1.0f))
        return nullptr;
    // Weights 50, 30 and 20 give an upper end of 100 and draws of 0 to 99; a draw of 50 is past
    // the first row's band and lands in the second, 50 up to 80. The cap keeps the cast within
    // int32_t.
    const double whole = std::trunc(static_cast<double>(sumPercent));
    const int32_t upper = whole > 2147483647.0 ? 2147483647 : static_cast<int32_t>(whole);
    const int32_t a = engine::SystemRandom::Shared().Next(0, upper);
    return DrawByPercent(records, a);
}

std::vector<std::optional<ConfigGiftRewardRecord>>
ConfigGiftReward::GetRadomZombieGiftReward(float percent, const GiftEventContext& event) const
{
    std::vector<std::optional<ConfigGiftRewardRecord>> gifts;
    if (event.eventItemDropped && event.form == 1) {
        gifts.emplace_back(GetEventReward());
        return gifts;
    }
    // A chance of 250 rolls against 250, 150 and 50: two certain draws and a third in about half
    // the cases. A failed roll adds no entry.
    while (percent > 0) {
        const float draw = engine::Random::Range(0.0f, 100.0f);
        if (draw < percent) {
            const ConfigGiftRewardRecord* row = GetRadomReward();
            gifts.push_back(row ? std::optional<ConfigGiftRewardRecord>(*row) : std::nullopt);
        }
        percent -= 100;
    }
    return gifts;
}

ConfigGiftRewardRecord ConfigGiftReward::GetEventReward()
{
    return {eTypeGiftReward::Event, 1};
}

ConfigGiftRewardRecord ConfigGiftReward::GetEventRewardZombieClover(const std::vector<int32_t>* dropRate)
{
    // With the built-in odds, 0 to 9 gives 3 tokens, 10 to 29 gives 2, 30 to 59 gives 1 and the
    // rest 0.
    const int32_t a = engine::SystemRandom::Shared().Next(0, 100);
    int32_t tokens = 0;
    if (dropRate) {
        int64_t sum = 0;
        // An odd last number has no partner and is skipped; an empty list yields 0 tokens, not the
        // built-in odds.
        for (std::size_t i = 0; i + 1 < dropRate->size(); i += 2) {
            sum += (*dropRate)[i];
            if (sum >= a) {
                tokens = (*dropRate)[i + 1];
                break;
            }
        }
    } else if (a < 10) {
        tokens = 3;
    } else if (a < 30) {
        tokens = 2;
    } else if (a < 60) {
        tokens = 1;
    }
    return {eTypeGiftReward::Event, static_cast<uint16_t>(tokens)};
}

// 37 tokens become one row of 7 and ten rows of 3; 0 or fewer give no rows.
std::vector<ConfigGiftRewardRecord> ConfigGiftReward::GetEventRewardBossClover(int32_t killBossToken)
{
    std::vector<ConfigGiftRewardRecord> rows;
    if (killBossToken % 10 > 0)
        rows.emplace_back(eTypeGiftReward::Event, static_cast<uint16_t>(killBossToken % 10));
    if (killBossToken >= 10) {
        for (int i = 0; i < 10; ++i)
            rows.emplace_back(eTypeGiftReward::Event, static_cast<uint16_t>(killBossToken / 10));
    }
    return rows;
}

template class GConfigDataTable<ConfigGiftRewardRecord>;
