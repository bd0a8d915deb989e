#include "game/results/ControlTimingGift.h"

#include <array>
#include <utility>

#include "engine/random/Random.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTimingGiftItem.h"
#include "game/quests/QuestManager.h"

namespace {

constexpr int32_t kTextVideoSpinOn = 5063;
constexpr int32_t kTextVideoSpinOff = 5064;

enum class Grant
{
    Cash,
    Gold,
    Grenades,
    AidKit,
    Boost
};

struct GiftWord
{
    std::string_view word;
    Grant grant;
    BoostItems boost;
};

// The prize words of the wheel's table; "NoLimmit" is spelled as the table spells it.
constexpr std::array<GiftWord, 12> kGiftWords = {{
    {"AddGameMoney", Grant::Cash, BoostItems::None},
    {"AddPayMoney", Grant::Gold, BoostItems::None},
    {"AddGrenades", Grant::Grenades, BoostItems::None},
    {"AddAidKit", Grant::AidKit, BoostItems::None},
    {"AddBoostIncreaseDamage50", Grant::Boost, BoostItems::IncreaseDamage50},
    {"AddBoostNoLimmitBullet", Grant::Boost, BoostItems::NoLimitBullet},
    {"AddBoostDoubleGold", Grant::Boost, BoostItems::DoubleGold},
    {"AddBoostIncreaseFireSpeed30", Grant::Boost, BoostItems::IncreaseFireSpeed30},
    {"AddBoostNeverReload", Grant::Boost, BoostItems::NeverReload},
    {"AddBoostDoubleFatalRate", Grant::Boost, BoostItems::DoubleFatalRate},
    {"AddBoostDoubleXP", Grant::Boost, BoostItems::DoubleXP},
    {"AddBoostNeverRepair", Grant::Boost, BoostItems::NeverRepair},
}};

int32_t* SpinCounter(UserData& data, int32_t wheel, bool free)
{
    std::vector<int32_t>& counters = free ? data.playFreeSpinCounter : data.playGoldSpinCounter;
    if (wheel < 0 || static_cast<size_t>(wheel) >= counters.size())
        return nullptr;
    return &counters[static_cast<size_t>(wheel)];
}

} // namespace

bool ControlTimingGift::AddGift(std::string_view giftType, int32_t amount, int32_t giftTypeId)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    for (const GiftWord& gift : kGiftWords) {
        if (gift.word != giftType)
            continue;
        switch (gift.grant) {
        case Grant::Cash:
            system->AddGameMoney(amount);
            break;
        case Grant::Gold:
            system->AddPayMoney(amount);
            break;
        case Grant::Grenades:
            system->UpdateGrenades(amount);
            break;
        case Grant::AidKit:
            system->UpdateAidKit(amount);
            break;
        case Grant::Boost:
            system->AddBoostItems(gift.boost, amount);
            break;
        }
        QuestManager::Counter(QuestType::LuckyDraw, giftTypeId);
        return true;
    }
    return false;
}

const ConfigTGItemData* ControlTimingGift::SetSpin(int32_t wheel, bool free)
{
    KSystem* system = KSystem::instance();
    const ConfigTimingGiftItem* table = ConfigManager::instance().configTGItem();
    if (!system || !table)
        return nullptr;
    const std::vector<const ConfigTGItemData*> prizes = table->GetAllItemOfSpin(wheel);
    if (prizes.empty())
        return nullptr;
    int32_t* counter = SpinCounter(system->userData, wheel, free);
    const bool first = !counter || *counter == 0;
    float left = engine::Random::Range(0.0f, 100.0f);
    const ConfigTGItemData* chosen = prizes.back();
    for (const ConfigTGItemData* prize : prizes) {
        const float chance = free ? (first ? prize->freeSpinRate0 : prize->freeSpinRate1)
                                  : (first ? prize->goldSpinRate0 : prize->goldSpinRate1);
        if (chance > left) {
            chosen = prize;
            break;
        }
        left -= chance;
    }
    if (counter && *counter < std::numeric_limits<int32_t>::max())
        ++*counter;
    return chosen;
}

void ControlTimingGift::CheckVideoSpin()
{
    const bool ready = isRewardedVideoReady && isRewardedVideoReady();
    videoSpinEnabled = ready && HasVideoSession;
    videoSpinLabel = KUtil::GetString(videoSpinEnabled ? kTextVideoSpinOn : kTextVideoSpinOff);
}
