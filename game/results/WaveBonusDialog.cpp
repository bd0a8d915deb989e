#include "game/results/WaveBonusDialog.h"

#include <optional>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigEndlessRewardRandom.h"
#include "game/profile/BoostItems.h"
#include "game/results/ResultsNeighbours.h"

namespace {

struct RowKind
{
    eTypeLuckyGift type;
    uint8_t value;
};

// The reward row of an eTypeGiftReward kind; kind 4 (event tokens) and unknown kinds book none.
std::optional<RowKind> RowOf(int32_t kind)
{
    switch (kind) {
    case 0:
        return RowKind{eTypeLuckyGift::GameMoney, 0};
    case 1:
        return RowKind{eTypeLuckyGift::PayMoney, 0};
    case 2:
        return RowKind{eTypeLuckyGift::Consumable, 0};
    case 3:
        return RowKind{eTypeLuckyGift::Consumable, 1};
    case 5:
        return RowKind{eTypeLuckyGift::Boost, 4};
    case 6:
        return RowKind{eTypeLuckyGift::Boost, 3};
    case 7:
        return RowKind{eTypeLuckyGift::Boost, 0};
    case 8:
        return RowKind{eTypeLuckyGift::Boost, 1};
    case 9:
        return RowKind{eTypeLuckyGift::Boost, 2};
    default:
        return std::nullopt;
    }
}

} // namespace

bool WaveBonusDialog::CheckHavePermanentBoost(const ConfigEndlessRewardRandomRecord& row)
{
    BoostItems boost;
    int32_t waveRow;
    if (row.IdItem == 6) {
        boost = BoostItems::NeverReload;
        waveRow = 3;
    } else if (row.IdItem == 5) {
        boost = BoostItems::NoLimitBullet;
        waveRow = 4;
    } else {
        return false;
    }
    const KSystem* system = KSystem::instance();
    if (!system)
        return false;
    const auto owned = system->userData.inventoryBoostItem.find(static_cast<int32_t>(boost));
    if (owned != system->userData.inventoryBoostItem.end() && owned->second > 0)
        return true;
    const Gameplay* battle = Gameplay::Find();
    const int32_t won = battle ? battle->GetWaveRewardPermanentBoost(waveRow) : 0;
    return results::SaturatingAdd(system->GetTimeOfTrialBoost(boost), won) > 2;
}

void WaveBonusDialog::AddToResultReward(int32_t kind, int32_t amount)
{
    const std::optional<RowKind> row = RowOf(kind);
    Gameplay* battle = Gameplay::Find();
    if (!row || !battle)
        return;
    int32_t number = amount;
    const KSystem* system = KSystem::instance();
    if (row->type == eTypeLuckyGift::GameMoney && system &&
        system->curBoostItemUsed[static_cast<size_t>(BoostItems::DoubleGold)])
        number = results::SaturatingAdd(number, number);
    const ConfigLuckyMissionGiftRecord record(row->type, row->value, number);
    battle->AddTotalReward(record);
    battle->AddWaveReward(record);
}

const ConfigEndlessRewardRandomRecord*
WaveBonusDialog::RandomReward(const std::vector<const ConfigEndlessRewardRandomRecord*>& options)
{
    const ConfigEndlessRewardRandomRecord* drawn = ConfigEndlessRewardRandom::GetRandomRewardInList(options);
    if (drawn && CheckHavePermanentBoost(*drawn)) {
        engine::Log::Info("reward permanent boost but user have it, so set reward money");
        drawn = nullptr;
        for (const ConfigEndlessRewardRandomRecord* option : options) {
            if (option && !CheckHavePermanentBoost(*option)) {
                drawn = option;
                break;
            }
        }
    }
    curReward = drawn;
    if (drawn)
        AddToResultReward(drawn->IdItem, drawn->Number);
    return drawn;
}

SP_REGISTER_COMPONENT(WaveBonusDialog, "WaveBonusDialog");
