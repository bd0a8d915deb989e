#include "game/results/ControlTimingGift.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTimingGiftBonusRule.h"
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
    // A wheel at rest offers its free spin while it holds one, else the gold spin.
    for (size_t w = 0; w < kWheels && w < u.numOfFreeSpin.size(); ++w) {
        if (IsSpinning(static_cast<int32_t>(w)))
            continue;
        const bool free = u.numOfFreeSpin[w] > 0;
        if (w < curPinItem.size() && free)
            curPinItem[w].isFree = true;
        engine::UIButton* freeButton = w < btnFreeSpin.size() ? btnFreeSpin[w].Get() : nullptr;
        engine::UIButton* goldButton = w < btnGoldSpin.size() ? btnGoldSpin[w].Get() : nullptr;
        if (freeButton) {
            freeButton->gameObject()->SetActive(free);
            freeButton->isEnabled(free);
        }
        if (goldButton) {
            goldButton->gameObject()->SetActive(!free);
            goldButton->isEnabled(!free);
        }
    }
    UpdateFreeSpinLabel();
    if (engine::GameObject* timer = NextFree_Timer.Get()) {
        timer->SetActive(IsNeedCheckFreeSpin());
        engine::Transform* time = timer->transform()->Find("Time");
        engine::UILabel* label = time ? time->gameObject()->GetComponent<engine::UILabel>() : nullptr;
        if (label && currentRemainTime > 0)
            label->text(KUtil::TimeToString(currentRemainTime));
    }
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
            ComputeMileStoneAvailable();
        }
    }
    CheckFreeSpin();
    CheckAdsSpin();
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

// --- labels, video refresh, notice

bool ControlTimingGift::IsNeedCheckFreeSpin()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    const auto& spins = system->userData.numOfFreeSpin;
    for (size_t i = 0; i < spins.size() && i < TGConst::maxFreeSpin.size(); ++i)
        if (spins[i] < TGConst::maxFreeSpin[i])
            return true;
    return false;
}

void ControlTimingGift::UpdateFreeSpinLabel()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const auto& spins = system->userData.numOfFreeSpin;
    for (size_t w = 0; w < kWheels && w < spins.size() && w < labelFreeSpin.size(); ++w)
        if (engine::UILabel* label = labelFreeSpin[w].Get())
            label->text("(" + std::to_string(spins[w]) + "/" + std::to_string(TGConst::maxFreeSpin[w]) + ")");
}

void ControlTimingGift::UpdateGoldSpinLabel()
{
    for (size_t w = 0; w < kWheels && w < btnGoldSpin.size(); ++w) {
        engine::UIButton* button = btnGoldSpin[w].Get();
        engine::Transform* cost = button ? button->transform()->Find("cost") : nullptr;
        if (engine::UILabel* label = cost ? cost->gameObject()->GetComponent<engine::UILabel>() : nullptr)
            label->text(std::to_string(TGConst::cost[w]));
    }
}

void ControlTimingGift::CheckAdsSpin()
{
    const int64_t now = KUtil::GetNumberOfSecondsFromMilestone();
    if (now < timeUpdateVideo)
        return;
    CheckVideoSpin();
    for (const auto& button : btnVideoSpin)
        if (engine::UIButton* b = button.Get())
            b->isEnabled(videoSpinEnabled);
    timeUpdateVideo = now + 2;
}

void ControlTimingGift::NotificationListener()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    int32_t shortfall = 0;
    const auto& spins = system->userData.numOfFreeSpin;
    for (size_t w = 0; w < spins.size() && w < TGConst::maxFreeSpin.size(); ++w)
        shortfall = std::max(shortfall, TGConst::maxFreeSpin[w] - spins[w]);
    if (shortfall == 1 && pushNotificationCasino)
        pushNotificationCasino(currentRemainTime);
}

// --- milestones

namespace {

const std::vector<ConfigTGBonusRuleData>* MilestoneRows()
{
    ConfigTimingGiftBonusRule* table = ConfigManager::instance().configTGBonusRule();
    if (!table || table->GetAllConfig().size() < 3)
        return nullptr;
    return &table->GetAllConfig();
}

bool& Claimed(UserData& u, int32_t k)
{
    return k == 1 ? u.receiveMilestone01 : (k == 2 ? u.receiveMilestone02 : u.receiveMilestone03);
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

} // namespace

int32_t ControlTimingGift::MaxNumSpinBonusRule(const std::vector<ConfigTGBonusRuleData>& rows)
{
    int32_t most = 0;
    for (const ConfigTGBonusRuleData& row : rows)
        most = std::max(most, row.numSpin);
    return most;
}

int32_t ControlTimingGift::ComputeMileStoneAvailable()
{
    KSystem* system = KSystem::instance();
    const auto* rows = MilestoneRows();
    if (!system || !rows)
        return 0;
    UserData& u = system->userData;
    int32_t available = 0;
    for (int32_t k = 1; k <= 3; ++k)
        if (u.totalSpinCount >= (*rows)[static_cast<size_t>(k - 1)].numSpin && !Claimed(u, k))
            ++available;
    engine::UILabel* badge = notifyNumber.Get();
    if (available == 0) {
        if (badge)
            badge->gameObject()->SetActive(false);
        isUpdatedEffect = false;
        return 0;
    }
    if (!isUpdatedEffect) {
        if (badge)
            badge->gameObject()->SetActive(true);
        if (engine::GameObject* button = notifyButton.Get()) {
            engine::TweenScale* tween = button->GetComponent<engine::TweenScale>();
            if (!tween)
                tween = button->AddComponent<engine::TweenScale>();
            tween->from = engine::Vector3{0.98f, 0.98f, 1.0f};
            tween->to = engine::Vector3{1.0f, 1.0f, 1.0f};
            tween->style = engine::UITweener::Style::PingPong;
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        isUpdatedEffect = true;
    }
    if (badge)
        badge->text(std::to_string(available));
    return available;
}

void ControlTimingGift::OnShowSpinInfo()
{
    if (engine::GameObject* popup = popupProgressBonusSpin.Get())
        popup->SetActive(true);
    UpdateSpinProgressInfo();
}

void ControlTimingGift::OnHideSpinInfo()
{
    if (engine::GameObject* popup = popupProgressBonusSpin.Get())
        popup->SetActive(false);
}

void ControlTimingGift::CalculateMilestonePosition(const std::vector<ConfigTGBonusRuleData>& rows)
{
    const int32_t most = MaxNumSpinBonusRule(rows);
    const std::array<engine::Ref<engine::UILabel>*, 3> labels = {&labelMilestone01, &labelMilestone02,
                                                                 &labelMilestone03};
    const std::array<engine::Ref<engine::UISprite>*, 3> icons = {&iconRewardMilestone01, &iconRewardMilestone02,
                                                                 &iconRewardMilestone03};
    const std::array<engine::Ref<engine::UILabel>*, 3> rewards = {&labelRewardMilestone01, &labelRewardMilestone02,
                                                                  &labelRewardMilestone03};
    for (size_t k = 0; k < 3 && k < rows.size(); ++k) {
        const ConfigTGBonusRuleData& row = rows[k];
        if (engine::UILabel* label = labels[k]->Get()) {
            label->text(std::to_string(row.numSpin));
            engine::Vector3 at = label->transform()->localPosition();
            at.x = most > 0 ? static_cast<float>(row.numSpin) / static_cast<float>(most) * spinProgressBarW +
                                  spinProgressBarStartX
                            : spinProgressBarStartX;
            label->transform()->localPosition(at);
        }
        if (engine::UISprite* icon = icons[k]->Get())
            icon->spriteName(row.icon);
        SetText(*rewards[k], std::to_string(row.rewardvalue));
    }
}

void ControlTimingGift::UpdateSpinProgressInfo()
{
    SetText(rewardTitle, KUtil::GetString("SPIN REWARDS", false));
    SetText(rewardCaption, KUtil::GetString(5648));
    KSystem* system = KSystem::instance();
    const auto* rows = MilestoneRows();
    if (!system || !rows)
        return;
    CalculateMilestonePosition(*rows);
    UserData& u = system->userData;
    const std::array<engine::Ref<engine::UILabel>*, 3> claims = {&labelClaim01, &labelClaim02, &labelClaim03};
    const std::array<engine::Ref<engine::UIButton>*, 3> buttons = {&btnClaim01, &btnClaim02, &btnClaim03};
    const std::array<engine::Ref<engine::UILabel>*, 3> marks = {&labelMilestone01, &labelMilestone02,
                                                                &labelMilestone03};
    for (int32_t k = 1; k <= 3; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        const int32_t need = (*rows)[i].numSpin;
        engine::UIButton* button = buttons[i]->Get();
        engine::UILabel* mark = marks[i]->Get();
        if (u.totalSpinCount < need) {
            SetText(*claims[i], std::to_string(u.totalSpinCount) + "/" + std::to_string(need));
            if (button) {
                button->isEnabled(false);
                button->normalSprite("btn_gray");
            }
            if (mark)
                mark->color(engine::Color::white());
        } else {
            const bool claimed = Claimed(u, k);
            SetText(*claims[i], KUtil::GetString(claimed ? "Claimed" : "Claim", false));
            if (button) {
                button->isEnabled(!claimed);
                button->normalSprite(claimed ? "btn_gray" : "btn_green");
            }
            if (mark)
                mark->color(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        }
    }
    if (engine::UIProgressBar* bar = progressSpin.Get()) {
        const int32_t most = MaxNumSpinBonusRule(*rows);
        bar->value(most > 0 ? std::min(1.0f, static_cast<float>(u.totalSpinCount) / static_cast<float>(most)) : 0.0f);
    }
}

bool ControlTimingGift::OnClaimMilestoneReward(int32_t k)
{
    KSystem* system = KSystem::instance();
    const auto* rows = MilestoneRows();
    if (!system || !rows || k < 1 || k > 3)
        return false;
    UserData& u = system->userData;
    const ConfigTGBonusRuleData& row = (*rows)[static_cast<size_t>(k - 1)];
    if (u.totalSpinCount < row.numSpin || Claimed(u, k))
        return false;
    if (row.rewardtype == 0)
        system->AddGameMoney(row.rewardvalue, -1);
    else if (row.rewardtype == 1)
        system->AddPayMoney(row.rewardvalue);
    Claimed(u, k) = true;
    const std::array<engine::Ref<engine::UILabel>*, 3> claims = {&labelClaim01, &labelClaim02, &labelClaim03};
    const std::array<engine::Ref<engine::UIButton>*, 3> buttons = {&btnClaim01, &btnClaim02, &btnClaim03};
    SetText(*claims[static_cast<size_t>(k - 1)], KUtil::GetString("Claimed", false));
    if (engine::UIButton* button = buttons[static_cast<size_t>(k - 1)]->Get()) {
        button->isEnabled(false);
        button->normalSprite("btn_gray");
    }
    ResetMilestone();
    ComputeMileStoneAvailable();
    system->isGameResourceChanged = true;
    system->SaveGameLocal();
    return true;
}

void ControlTimingGift::ResetMilestone()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& u = system->userData;
    if (u.receiveMilestone01 && u.receiveMilestone02 && u.receiveMilestone03) {
        u.receiveMilestone01 = u.receiveMilestone02 = u.receiveMilestone03 = false;
        u.totalSpinCount = 0;
    }
}

SP_REGISTER_COMPONENT(ControlTimingGift, "ControlTimingGift",
                      engine::Field("btnFreeSpin", &ControlTimingGift::btnFreeSpin),
                      engine::Field("btnGoldSpin", &ControlTimingGift::btnGoldSpin),
                      engine::Field("btnVideoSpin", &ControlTimingGift::btnVideoSpin),
                      engine::Field("labelFreeSpin", &ControlTimingGift::labelFreeSpin),
                      engine::Field("NextFree_Timer", &ControlTimingGift::NextFree_Timer),
                      engine::Field("notifyButton", &ControlTimingGift::notifyButton),
                      engine::Field("notifyNumber", &ControlTimingGift::notifyNumber),
                      engine::Field("popupProgressBonusSpin", &ControlTimingGift::popupProgressBonusSpin),
                      engine::Field("progressSpin", &ControlTimingGift::progressSpin),
                      engine::Field("rewardTitle", &ControlTimingGift::rewardTitle),
                      engine::Field("rewardCaption", &ControlTimingGift::rewardCaption),
                      engine::Field("labelMilestone01", &ControlTimingGift::labelMilestone01),
                      engine::Field("labelMilestone02", &ControlTimingGift::labelMilestone02),
                      engine::Field("labelMilestone03", &ControlTimingGift::labelMilestone03),
                      engine::Field("iconRewardMilestone01", &ControlTimingGift::iconRewardMilestone01),
                      engine::Field("iconRewardMilestone02", &ControlTimingGift::iconRewardMilestone02),
                      engine::Field("iconRewardMilestone03", &ControlTimingGift::iconRewardMilestone03),
                      engine::Field("labelRewardMilestone01", &ControlTimingGift::labelRewardMilestone01),
                      engine::Field("labelRewardMilestone02", &ControlTimingGift::labelRewardMilestone02),
                      engine::Field("labelRewardMilestone03", &ControlTimingGift::labelRewardMilestone03),
                      engine::Field("labelClaim01", &ControlTimingGift::labelClaim01),
                      engine::Field("labelClaim02", &ControlTimingGift::labelClaim02),
                      engine::Field("labelClaim03", &ControlTimingGift::labelClaim03),
                      engine::Field("btnClaim01", &ControlTimingGift::btnClaim01),
                      engine::Field("btnClaim02", &ControlTimingGift::btnClaim02),
                      engine::Field("btnClaim03", &ControlTimingGift::btnClaim03));
