#include "game/results/ControlTimingGift.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTimingGiftItem.h"
#include "game/quests/QuestManager.h"
#include "game/results/TGConst.h"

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

constexpr size_t kWheels = static_cast<size_t>(TGItemPanel::Count);

bool ValidWheel(int32_t wheel)
{
    return wheel >= 0 && static_cast<size_t>(wheel) < kWheels;
}

void Save(KSystem& system)
{
    system.isGameResourceChanged = true;
    system.SaveGame();
}

} // namespace

ControlTimingGift::ControlTimingGift() : curPinItem(kWheels), lastPrize(kWheels, nullptr)
{
    RegisterMessage<ControlTimingGift>("Init", &ControlTimingGift::Init);
}

void ControlTimingGift::Init()
{
    const ConfigTimingGiftItem* table = ConfigManager::instance().configTGItem();
    for (size_t w = 0; w < kWheels; ++w) {
        SpinItem& item = curPinItem[w];
        item.configItems =
            table ? table->GetAllItemOfSpin(static_cast<int32_t>(w)) : std::vector<const ConfigTGItemData*>{};
        item.nOfItems = static_cast<int32_t>(item.configItems.size());
    }
    CheckFreeSpin();
    CheckVideoSpin();
}

bool ControlTimingGift::IsSpinning(int32_t wheel) const
{
    return ValidWheel(wheel) && curPinItem[static_cast<size_t>(wheel)].isActive;
}

bool ControlTimingGift::SetSpin(int32_t wheel, bool freeSpin)
{
    KSystem* system = KSystem::instance();
    if (!system || !ValidWheel(wheel) || IsSpinning(wheel))
        return false;
    const ConfigTGItemData* prize = DrawPrize(wheel, freeSpin);
    if (!prize)
        return false;
    SpinItem& item = curPinItem[static_cast<size_t>(wheel)];
    item.isActive = true;
    if (!isRunVideoSpin)
        item.isFree = false;
    item.curstate = SpinState::Start;
    item.maxSpeed = item.curSpeed = TGConst::maxSpeed;
    item.curStartTime = item.curEndTime = 0.0f;
    item.targetItemID = 0;
    for (size_t k = 0; k < item.configItems.size(); ++k)
        if (item.configItems[k] == prize)
            item.targetItemID = static_cast<int32_t>(k);
    if (system->userData.totalSpinCount < std::numeric_limits<int32_t>::max())
        ++system->userData.totalSpinCount;
    // The prize reaches the profile now; the wheel's turning only shows it.
    lastPrize[static_cast<size_t>(wheel)] = prize;
    AddGift(prize->giftType, prize->amount, prize->giftTypeId);
    isWatchVideoForSpin = false;
    Save(*system);
    return true;
}

bool ControlTimingGift::SetFreeSpin(int32_t wheel)
{
    KSystem* system = KSystem::instance();
    if (!system || !ValidWheel(wheel) || IsSpinning(wheel))
        return false;
    UserData& u = system->userData;
    const size_t w = static_cast<size_t>(wheel);
    if (w >= u.numOfFreeSpin.size() || u.numOfFreeSpin[w] < 1)
        return false;
    currentSpintType = TGSpinType::Free;
    if (!SetSpin(wheel, true))
        return false;
    if (u.playFreeSpinTime < std::numeric_limits<int32_t>::max())
        ++u.playFreeSpinTime;
    const auto& waits = TGConst::timeToReSpin();
    timeIdx = u.playFreeSpinTime < 1 ? 0 : std::min<int32_t>((u.playFreeSpinTime - 1) / 3, waits.size() - 1);
    if (system->lastRealTimeFreeSpin.size() < kWheels)
        system->lastRealTimeFreeSpin.resize(kWheels, 0.0f);
    if (u.remainFreeSpinTime.size() < kWheels)
        u.remainFreeSpinTime.resize(kWheels, 0.0f);
    system->lastRealTimeFreeSpin[w] = engine::Time::realtimeSinceStartup();
    u.remainFreeSpinTime[w] = static_cast<float>(waits[static_cast<size_t>(timeIdx)]);
    --u.numOfFreeSpin[w];
    Save(*system);
    return true;
}

bool ControlTimingGift::SetGoldSpin(int32_t wheel)
{
    KSystem* system = KSystem::instance();
    if (!system || !ValidWheel(wheel) || IsSpinning(wheel))
        return false;
    const int32_t price = TGConst::cost[static_cast<size_t>(wheel)];
    if (system->userData.payMoney < price) {
        // Opens the not-enough-gold dialog and takes nothing.
        system->AddPayMoney(-price);
        return false;
    }
    currentSpintType = TGSpinType::Gold;
    system->AddPayMoney(-price);
    if (!SetSpin(wheel, false)) {
        system->AddPayMoneyInvi(price);
        return false;
    }
    return true;
}

bool ControlTimingGift::ClickSpinVideo(int32_t wheel)
{
    if (!ValidWheel(wheel) || IsSpinning(wheel) || isRunVideoSpin)
        return false;
    itemCurrentVideo = static_cast<TGItemPanel>(wheel);
    const bool ready = isRewardedVideoReady && isRewardedVideoReady();
    if (!ready || !HasVideoSession || !showRewardedVideo || !showRewardedVideo()) {
        if (ready)
            HasVideoSession = false;
        CheckVideoSpin();
        return false;
    }
    isRunVideoSpin = true;
    isWatchVideoForSpin = true;
    return true;
}

bool ControlTimingGift::SetVideoSpin()
{
    currentSpintType = TGSpinType::Ads;
    const bool started = SetSpin(static_cast<int32_t>(itemCurrentVideo), true);
    if (!started)
        isRunVideoSpin = false;
    return started;
}

void ControlTimingGift::CheckFreeSpin()
{
    KSystem* system = KSystem::instance();
    if (!system || isRunVideoSpin)
        return;
    UserData& u = system->userData;
    const float now = engine::Time::realtimeSinceStartup();
    float nearest = std::numeric_limits<float>::max();
    bool changed = false;
    for (size_t w = 0; w < kWheels && w < u.numOfFreeSpin.size(); ++w) {
        if (u.numOfFreeSpin[w] >= TGConst::maxFreeSpin[w])
            continue;
        const float remain = w < u.remainFreeSpinTime.size() ? u.remainFreeSpinTime[w] : 0.0f;
        const float since = w < system->lastRealTimeFreeSpin.size() ? system->lastRealTimeFreeSpin[w] : 0.0f;
        const float left = remain - (now - since);
        if (left < 0.0f) {
            ++u.numOfFreeSpin[w];
            system->lastRealTimeFreeSpin.resize(std::max(system->lastRealTimeFreeSpin.size(), kWheels), 0.0f);
            system->lastRealTimeFreeSpin[w] = now;
            changed = true;
        } else {
            nearest = std::min(nearest, left);
        }
    }
    currentRemainTime = nearest == std::numeric_limits<float>::max() ? -1 : static_cast<int32_t>(nearest);
    if (changed)
        Save(*system);
}

void ControlTimingGift::FrameUpdate()
{
    const float dt = engine::Time::deltaTime();
    for (SpinItem& item : curPinItem) {
        if (!item.isActive)
            continue;
        item.curStartTime += dt;
        if (item.curStartTime >= kSpinSeconds) {
            item.curItemID = item.targetItemID;
            item.curSpeed = 0.0f;
            item.isActive = false;
            item.curstate = SpinState::None;
            isRunVideoSpin = false;
        }
    }
    CheckFreeSpin();
}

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

const ConfigTGItemData* ControlTimingGift::DrawPrize(int32_t wheel, bool free)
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

SP_REGISTER_COMPONENT(ControlTimingGift, "ControlTimingGift");
