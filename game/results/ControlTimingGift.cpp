/*
 * Turns a paid spin on one of several prize wheels into a profile reward plus an animation that
 * shows it. OnClick names the payment; SetFreeSpin, SetGoldSpin and the ClickSpinVideo and
 * SetVideoSpin pair lead to SetSpin, which draws a row, grants it and saves at once. FrameUpdate
 * then carries each active wheel through Start, Up, Down and End until FinishWheel frees the
 * buttons. Wheel state sits in curPinItem, indexed like the button, light and grid lists, while
 * totalSpinCount feeds the milestone rewards. InitAllItems must have filled curPinItem before a
 * wheel can turn.
 */
#include "game/results/ControlTimingGift.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIFieldCodecs.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/SoundManager.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTimingGiftBonusRule.h"
#include "game/data/ConfigTimingGiftItem.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/quests/QuestManager.h"
#include "game/results/TGConst.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/TextChangeEff.h"

namespace {

constexpr int32_t kTextVideoSpinOn = 5063;
constexpr int32_t kTextVideoSpinOff = 5064;
constexpr int32_t kTextNoVideo = 5065;
constexpr const char* kItemTemplate = "Prefab/UI/TimingGiftItem";
// Counters of the rank quests and daily and event tasks the casino feeds.
constexpr QuestType kQuestDraw = static_cast<QuestType>(2);
constexpr QuestType kQuestLuckyDraw = static_cast<QuestType>(3);
// The daily tasks (DailyQuestType) and the event task (EventQuestType) of the casino.
namespace casino_tasks {
constexpr int PlayCasino = 18;
constexpr int MakeGoldFromCasino = 25;
constexpr EventQuestType GetGoldInCasino = static_cast<EventQuestType>(4);
} // namespace casino_tasks
// Row height of a wheel without a grid.
constexpr float kDefaultCell = 100.0f;

// Selects the profile call that pays a prize out. AddGift and GrantPrize both switch over it, so a
// new value needs a case in each of them.
enum class Grant
{
    Cash,
    Gold,
    Grenades,
    AidKit,
    Boost
};

// One prize word with its payout and its reporting data. The boost is read for Grant::Boost rows
// alone; the other rows carry BoostItems::None. The views point at string literals, so copies of a
// row stay valid.
struct GiftWord
{
    std::string_view word;
    Grant grant;
    BoostItems boost;
    // What a video-paid prize reports: the reward text after the amount and the value divisor.
    std::string_view videoText;
    // Passed to the ad report next to the amount; it has no effect on what the player receives.
    int32_t divisor;
    std::string_view item;
};

// The prize words of the wheel's table; "NoLimmit" is spelled as the table spells it.
constexpr std::array<GiftWord, 12> kGiftWords = {{
    {"AddGameMoney", Grant::Cash, BoostItems::None, " gameMoney", 100000, ""},
    {"AddPayMoney", Grant::Gold, BoostItems::None, " payMoney", 100, ""},
    {"AddGrenades", Grant::Grenades, BoostItems::None, " Grenades", 20, "Grenades"},
    {"AddAidKit", Grant::AidKit, BoostItems::None, " AidKits", 20, "AidKit"},
    {"AddBoostNoLimmitBullet", Grant::Boost, BoostItems::NoLimitBullet, " NoLimitBullets", 20, "NoLimitBullet"},
    {"AddBoostNeverReload", Grant::Boost, BoostItems::NeverReload, " NeverReload", 20, "NeverReload"},
    {"AddBoostIncreaseDamage50", Grant::Boost, BoostItems::IncreaseDamage50, " Incr50PDamage", 20, "IncreaseDamage50"},
    {"AddBoostIncreaseFireSpeed30", Grant::Boost, BoostItems::IncreaseFireSpeed30, " Firerate30", 20,
     "IncreaseFireSpeed30"},
    {"AddBoostDoubleGold", Grant::Boost, BoostItems::DoubleGold, " BoostDoubleGold", 20, "DoubleGold"},
    {"AddBoostDoubleXP", Grant::Boost, BoostItems::DoubleXP, " BoostDoubelExp", 20, "DoubleXP"},
    {"AddBoostDoubleFatalRate", Grant::Boost, BoostItems::DoubleFatalRate, " BoostDoubleFatalRate", 20,
     "DoubleFatalRate"},
    {"AddBoostNeverRepair", Grant::Boost, BoostItems::NeverRepair, " BoostNeverRepair", 20, "NeverRepair"},
}};

// Matches the whole word, case included, and returns null for a word that is not in the table.
// Callers must handle null, since the words come from config rows.
const GiftWord* FindGift(std::string_view word)
{
    for (const GiftWord& gift : kGiftWords)
        if (gift.word == word)
            return &gift;
    return nullptr;
}

// Indexed by wheel number when a gold spin is reported, so the order has to follow the wheel
// order.
constexpr std::array<const char*, 3> kWheelNames = {"TimingGiftCash", "TimingGiftGold", "TimingGiftConsumable"};

// Returns the draw counter for this wheel and kind of payment, growing the profile's list with
// zeros when it is too short. The pointer goes into a vector, so it must not be kept across
// another call that may resize the same list. A negative wheel gives null.
int32_t* SpinCounter(UserData& data, int32_t wheel, bool free)
{
    std::vector<int32_t>& counters = free ? data.playFreeSpinCounter : data.playGoldSpinCounter;
    if (wheel < 0)
        return nullptr;
    if (static_cast<size_t>(wheel) >= counters.size())
        counters.resize(static_cast<size_t>(wheel) + 1, 0);
    return &counters[static_cast<size_t>(wheel)];
}

constexpr size_t kWheels = static_cast<size_t>(TGItemPanel::Count);

// Guards the casts to size_t that follow in the callers: a wheel that passes can index the arrays
// that hold one entry per wheel.
bool ValidWheel(int32_t wheel)
{
    return wheel >= 0 && static_cast<size_t>(wheel) < kWheels;
}

void Save(KSystem& system)
{
    system.isGameResourceChanged = true;
    SaveGame(system);
}

void PlaySpinSound()
{
    if (SoundManager* sound = SoundManager::instance())
        sound->PlayAudio2D(EffectID::Spin);
}

// Time from the first key to the last.
float Duration(const engine::AnimationCurve& curve)
{
    // For keys at 0 and 0.4 the result is 0.4. An empty curve gives 0, so the spin stage timed by
    // it ends on its first frame.
    if (curve.empty())
        return 0.0f;
    return curve.keys().back().time - curve.keys().front().time;
}

// Gives null both for an index past the end and for an empty reference, so lists that were only
// partly filled need no extra check. A negative wheel cast to size_t becomes a huge index and ends
// up as null too.
template <typename T> T* At(const std::vector<engine::Ref<T>>& list, size_t i)
{
    return i < list.size() ? list[i].Get() : nullptr;
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

// Switches the whole object that carries the component, not just the component itself.
void SetActive(engine::Component* component, bool active)
{
    if (component)
        component->gameObject()->SetActive(active);
}

// Picks the index into timeToReSpin from the number of free spins used so far: the wait moves up
// one step after every kWheels spins and stays on the last entry. With three wheels, spins 1 to 3
// give step 0, spins 4 to 6 give step 1, and later ones go on until the table ends. Zero spins
// also give step 0.
int32_t WaitStep(int32_t freeSpinsUsed)
{
    const auto& waits = TGConst::timeToReSpin();
    if (freeSpinsUsed < 1)
        return 0;
    return std::min<int32_t>((freeSpinsUsed - 1) / static_cast<int32_t>(kWheels),
                             static_cast<int32_t>(waits.size()) - 1);
}

// Both conditions are needed: an ad may be loaded while the session flag has been cleared by a
// video that would not start.
bool VideoAvailable(bool session)
{
    return session && ControlTimingGift::IsRewardedVideoReady();
}

} // namespace

// --- the row view

ControlTimingGiftItem::ControlTimingGiftItem()
    : constColor{engine::Color(150.0f / 255.0f, 1.0f, 150.0f / 255.0f, 1.0f),
                 engine::Color(1.0f, 150.0f / 255.0f, 0.0f, 1.0f),
                 engine::Color(150.0f / 255.0f, 150.0f / 255.0f, 1.0f, 1.0f)}
{
    RegisterMessage<ControlTimingGiftItem>("FinishGettingItem", &ControlTimingGiftItem::FinishGettingItem);
}

void ControlTimingGiftItem::SetDataView(const ConfigTGItemData& row)
{
    // The order matters here: the name is set first, then an atlas is found for that name, and the
    // pixel size is taken last, from the sprite that was found.
    if (engine::UISprite* sprite = icon.Get()) {
        // The prizes' icons live in the table-icon atlas: the sprite takes the atlas holding it.
        sprite->spriteName(row.iconName);
        KUtil::CheckAtlatHaveSprite(*sprite, false);
        sprite->MakePixelPerfect();
    }
    if (engine::UILabel* label = amount.Get()) {
        label->text(std::to_string(row.amount));
        // An ID outside the colour table leaves the label in the colour it already had.
        if (row.colorID < constColor.size())
            label->color(constColor[row.colorID]);
    }
}

void ControlTimingGiftItem::OnFirstFrame()
{
    // Remembers the border's resting scale before any pulse. OnGettingItem multiplies it and
    // FinishGettingItem returns to it, so the pulse also works for a border that is not at scale
    // 1.
    if (engine::UISprite* sprite = border.Get())
        mScale = sprite->transform()->localScale();
}

// First half of the pulse on the winning row: the border grows to 1.1 times its resting scale in
// 0.3 seconds, and the end of that tween starts FinishGettingItem, which shrinks it again.
void ControlTimingGiftItem::OnGettingItem()
{
    hover = engine::Vector3{1.1f, 1.1f, 1.1f};
    engine::UISprite* sprite = border.Get();
    if (!sprite)
        return;
    // Computed from mScale and not from the current scale, so a pulse that starts during another
    // one does not grow further. A resting scale of 2 goes to 2.2 each time.
    const engine::Vector3 to{mScale.x * hover.x, mScale.y * hover.y, mScale.z * hover.z};
    engine::TweenScale* tween = engine::TweenScale::Begin(sprite->gameObject(), 0.3f, to);
    if (!tween)
        return;
    tween->method = engine::UITweener::Method::EaseInOut;
    // The callback holds a Ref and not a bare pointer because InitAllItems can destroy the row
    // while its tween is still running; Get is then checked before the call.
    engine::Ref<ControlTimingGiftItem> self(this);
    tween->SetOnFinished([self] {
        if (ControlTimingGiftItem* item = self.Get())
            item->FinishGettingItem();
    });
}

void ControlTimingGiftItem::FinishGettingItem()
{
    engine::UISprite* sprite = border.Get();
    if (!sprite)
        return;
    // The empty callback replaces the one set for the growth. If Begin hands back the same tween,
    // the old callback would otherwise call this method again at the end of each shrink.
    if (engine::TweenScale* tween = engine::TweenScale::Begin(sprite->gameObject(), 0.3f, mScale))
        tween->SetOnFinished(std::function<void()>{});
}

// --- the screen

ControlTimingGift::ControlTimingGift()
    : curveStart(engine::AnimationCurve::Linear(0.0f, 0.2f, 0.4f, 1.0f)),
      curveDown(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f)),
      curveEnd(engine::AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f)), lastPrize(kWheels, nullptr)
{
    // These names let the methods be called by message from scene objects such as buttons, so a
    // renamed method must keep its registered string.
    RegisterMessage<ControlTimingGift>("Init", &ControlTimingGift::Init);
    // OnClick has two overloads, and the cast picks the one without parameters.
    RegisterMessage<ControlTimingGift>("OnClick",
                                       static_cast<void (ControlTimingGift::*)()>(&ControlTimingGift::OnClick));
    RegisterMessage<ControlTimingGift>("OnShowSpinInfo", &ControlTimingGift::OnShowSpinInfo);
    RegisterMessage<ControlTimingGift>("OnHideSpinInfo", &ControlTimingGift::OnHideSpinInfo);
    RegisterMessage<ControlTimingGift>("OnClaimMilestoneReward01", &ControlTimingGift::OnClaimMilestoneReward01);
    RegisterMessage<ControlTimingGift>("OnClaimMilestoneReward02", &ControlTimingGift::OnClaimMilestoneReward02);
    RegisterMessage<ControlTimingGift>("OnClaimMilestoneReward03", &ControlTimingGift::OnClaimMilestoneReward03);
    RegisterMessage<ControlTimingGift>("AutoScale34", &ControlTimingGift::AutoScale34);
}

// Brings the screen to its resting state: tables loaded, bars at zero, strips rebuilt and video
// buttons off. TimingGiftController::Init calls it directly, and ShowTimingGift calls it when that
// has not happened, so it must cope with rows that already exist.
void ControlTimingGift::Init()
{
    // Has to come before InitAllItems, which builds empty wheels when the table is absent.
    if (!ConfigManager::instance().configTGItem())
        ConfigManager::instance().Init();
    if (engine::UISprite* light = At(sprLight, 0))
        mLightScale = light->transform()->localScale();
    processBarVal = 0.0f;
    for (const auto& bar : processBar)
        if (engine::UIProgressBar* b = bar.Get())
            b->value(0.0f);
    InitAllItems();
    if (KSystem* system = KSystem::instance())
        timeIdx = WaitStep(system->userData.playFreeSpinTime);
    EnabledButtonVideoSpin(false);
    ChangeTextVideoSpin(KUtil::GetString(kTextVideoSpinOff));
    // One empty tracking record per wheel; a Set...Spin method fills it and GrantPrize empties it
    // again.
    trackObjects.assign(kWheels, std::nullopt);
    AutoScale34();
    // Tells ShowTimingGift that the rows exist, so opening the screen again does not rebuild them.
    built_ = true;
}

// Rebuilds the strips from the config. Each wheel gets one view per row and then repeats of its
// first rows, so a wheel with 8 rows has 11 views while nOfItems stays 8. The index of a view is
// its position on the strip, which is why code that looks up a resting view must allow for the
// repeats.
void ControlTimingGift::InitAllItems()
{
    // The old row objects are destroyed before the list is cleared, because the list holds the
    // references needed to find them.
    for (SpinItem& item : curPinItem)
        for (const auto& view : item.giftItems)
            if (ControlTimingGiftItem* v = view.Get())
                engine::Component::Destroy(v->gameObject());
    curPinItem.clear();
    const ConfigTimingGiftItem* table = ConfigManager::instance().configTGItem();
    for (size_t w = 0; w < kWheels; ++w) {
        curPinItem.emplace_back();
        SpinItem& item = curPinItem.back();
        // Without a table the wheel keeps an empty list and nOfItems 0, and SetSpin refuses it.
        item.configItems =
            table ? table->GetAllItemOfSpin(static_cast<int32_t>(w)) : std::vector<const ConfigTGItemData*>{};
        item.isFree = true;
        item.curstate = SpinState::None;
        for (const ConfigTGItemData* row : item.configItems) {
            AddItemToTimingGift(static_cast<int32_t>(w), *row);
            ++item.nOfItems;
        }
    }
    // The first three rows are repeated after the last one. When the strip has moved by nOfItems
    // rows it then shows the same rows as at 0, so the jump back in Offset is not seen. These
    // repeats are not counted in nOfItems.
    for (size_t w = 0; w < kWheels; ++w) {
        const SpinItem& item = curPinItem[w];
        for (size_t k = 0; k < 3 && k < item.configItems.size(); ++k)
            AddItemToTimingGift(static_cast<int32_t>(w), *item.configItems[k]);
    }
}

// Adds one row view at the end of a wheel's strip. A failure adds nothing and is not reported, so
// giftItems can be shorter than the config list and is read through At.
void ControlTimingGift::AddItemToTimingGift(int32_t wheel, const ConfigTGItemData& row)
{
    engine::UIGrid* grid = At(itemsPos, static_cast<size_t>(wheel));
    if (!grid || !ValidWheel(wheel) || static_cast<size_t>(wheel) >= curPinItem.size())
        return;
    auto source = engine::Template::Load(kItemTemplate);
    engine::GameObject* go = source ? engine::Instantiate(source, grid->transform()) : nullptr;
    if (!go)
        return;
    ControlTimingGiftItem* view = go->GetComponent<ControlTimingGiftItem>();
    if (!view) {
        // An instance without the view component is removed at once, or it would remain as a child
        // of the grid and shift the rows after it.
        engine::Component::Destroy(go);
        return;
    }
    go->transform()->localPosition(engine::Vector3{});
    go->transform()->localScale(engine::Vector3::one());
    // Lays the children out again now that there is one more; the zero position set above is just
    // a starting value.
    grid->Reposition();
    view->SetDataView(row);
    curPinItem[static_cast<size_t>(wheel)].giftItems.emplace_back(view);
}

// Pays out a prize by its word, outside the wheel's own flow, and counts it as a lucky draw. An
// unknown word or a missing KSystem returns false before anything has changed.
bool ControlTimingGift::AddGift(std::string_view giftType, int32_t amount, int32_t giftTypeId)
{
    KSystem* system = KSystem::instance();
    const GiftWord* gift = FindGift(giftType);
    if (!system || !gift)
        return false;
    switch (gift->grant) {
    case Grant::Cash:
        AddGameMoney(*system, amount, -1);
        break;
    case Grant::Gold:
        AddPayMoney(*system, amount);
        break;
    case Grant::Grenades:
        UpdateGrenades(*system, amount);
        break;
    case Grant::AidKit:
        UpdateAidKit(*system, amount);
        break;
    case Grant::Boost:
        AddBoostItems(*system, gift->boost, amount);
        break;
    }
    QuestManager::Counter(kQuestLuckyDraw, giftTypeId);
    return true;
}

// Draws a row by weight and advances the wheel's draw counter. A null result, for a missing table
// or an empty wheel, comes before the counter is touched, so a refused spin does not use up the
// first-spin rates.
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
    // The first draw on a wheel uses the rates ending in 0 and later draws those ending in 1. Free
    // and gold draws are counted apart, so a wheel has one first draw of each kind.
    const bool first = !counter || *counter == 0;
    float left = engine::Random::Range(0.0f, 100.0f);
    // Weights that do not cover the draw leave the last row.
    const ConfigTGItemData* chosen = prizes.back();
    // Walks the rows and takes each chance off the draw until the rest falls inside one. With
    // chances 50, 30 and 20, a draw of 65 fails the first row, leaves 15, and 15 is below 30, so
    // the second row wins.
    for (const ConfigTGItemData* prize : prizes) {
        const float chance = free ? (first ? prize->freeSpinRate0 : prize->freeSpinRate1)
                                  : (first ? prize->goldSpinRate0 : prize->goldSpinRate1);
        if (left < chance) {
            chosen = prize;
            break;
        }
        left -= chance;
    }
    // The counter stops at the largest int32_t, since one more step would overflow; what matters
    // here is just whether it is zero.
    if (counter && *counter < std::numeric_limits<int32_t>::max())
        ++*counter;
    return chosen;
}

// --- geometry: y is the grid's local vertical offset, h its row height

float ControlTimingGift::CellHeight(int32_t wheel) const
{
    // A missing grid or a height of zero or less falls back to the default, so the result is
    // positive. TrackingStep, Spin and CorrectPosition divide by it and rely on that.
    const engine::UIGrid* grid = At(itemsPos, static_cast<size_t>(wheel));
    return grid && grid->cellHeight > 0.0f ? grid->cellHeight : kDefaultCell;
}

float ControlTimingGift::Offset(int32_t wheel) const
{
    // The grid's own position is the stored offset when there is a grid; offsets_ is read just for
    // a wheel without one, so such a wheel can still turn and stop.
    const engine::UIGrid* grid = At(itemsPos, static_cast<size_t>(wheel));
    if (grid)
        return grid->transform()->localPosition().y;
    return static_cast<size_t>(wheel) < offsets_.size() ? offsets_[static_cast<size_t>(wheel)] : 0.0f;
}

// Moves the strip and wraps it. With 8 rows of height 100, an offset of 800 is kept and 801
// becomes 0. The wheel must already have an entry in curPinItem, because the index is not checked
// here.
void ControlTimingGift::Offset(int32_t wheel, float y)
{
    const SpinItem& item = curPinItem[static_cast<size_t>(wheel)];
    // Past the last row the strip starts again at exactly 0.
    if (y > CellHeight(wheel) * static_cast<float>(item.nOfItems))
        y = 0.0f;
    if (offsets_.size() < kWheels)
        offsets_.resize(kWheels, 0.0f);
    // Written for wheels with a grid as well, so that both stores agree.
    offsets_[static_cast<size_t>(wheel)] = y;
    if (engine::UIGrid* grid = At(itemsPos, static_cast<size_t>(wheel))) {
        engine::Vector3 at = grid->transform()->localPosition();
        at.y = y;
        grid->transform()->localPosition(at);
    }
}

// Tells whether this one wheel is turning. It differs from isSpinning just by the first letter;
// that one covers all wheels and keeps the exit button from working.
bool ControlTimingGift::IsSpinning(int32_t wheel) const
{
    return ValidWheel(wheel) && static_cast<size_t>(wheel) < curPinItem.size() &&
           curPinItem[static_cast<size_t>(wheel)].isActive;
}

bool ControlTimingGift::isSpinning() const
{
    for (const SpinItem& item : curPinItem)
        if (item.isActive)
            return true;
    return false;
}

// Starts a spin whose payment the caller handles: it draws, sets the wheel going, grants the prize
// and saves. Each false return comes before a prize is granted, so the caller can keep the free
// spin or give the gold back. The freeSpin flag chooses the rates and the counter and takes
// nothing from the player.
bool ControlTimingGift::SetSpin(int32_t wheel, bool freeSpin)
{
    KSystem* system = KSystem::instance();
    if (!system || !ValidWheel(wheel) || IsSpinning(wheel))
        return false;
    // The strips are built on demand when a spin is asked for before Init has run.
    if (curPinItem.size() < kWheels)
        InitAllItems();
    SpinItem& item = curPinItem[static_cast<size_t>(wheel)];
    if (item.nOfItems <= 0)
        return false;
    const ConfigTGItemData* prize = DrawPrize(wheel, freeSpin);
    if (!prize)
        return false;
    item.isActive = true;
    // A spin paid by video leaves isFree as it was.
    if (!isRunVideoSpin)
        item.isFree = false;
    item.curstate = SpinState::Start;
    item.targetItemID = item.nOfItems - 1;
    // Rows are compared by address, so the drawn row and configItems must come from the same
    // loaded table. Without a match the target stays on the last row.
    for (size_t k = 0; k < item.configItems.size(); ++k)
        if (item.configItems[k] == prize) {
            item.targetItemID = static_cast<int32_t>(k);
            break;
        }
    // Counts spins of all payments towards the milestones. It runs before the save below, so the
    // saved profile holds the prize and the spin together.
    if (system->userData.totalSpinCount < std::numeric_limits<int32_t>::max())
        ++system->userData.totalSpinCount;
    const int32_t steps = engine::Random::Range(TGConst::scrollMin, TGConst::scrollMax);
    item.maxSpeed = item.curSpeed = TGConst::maxSpeed;
    const int32_t n = item.nOfItems;
    // The number of rows still to pass, chosen so that curItemID plus loopCount lands on the
    // target. With 10 rows, current row 7, target 3 and 35 steps it is 3 + 30 + 10 - 7 = 36, and 7
    // + 36 = 43 ends on row 3. The extra n keeps the count positive when the target lies before
    // the current row.
    item.loopCount = item.targetItemID + n * (steps / n) + n - item.curItemID;
    item.curStartTime = item.curEndTime = 0.0f;
    SetActive(At(sprLight, static_cast<size_t>(wheel)), false);
    // Comes after isActive and curSpeed are set, because the bar moves just for wheels that are
    // active with a speed above zero.
    UpdateProcessBar();
    QuestManager::Counter(kQuestDraw);
    DailyQuestManager::Counter(casino_tasks::PlayCasino, 1);
    // The prize reaches the profile now; the wheel's turning only shows it.
    lastPrize[static_cast<size_t>(wheel)] = prize;
    GrantPrize(wheel, *prize);
    Save(*system);
    return true;
}

// Pays the drawn row into the profile and reports it. It runs inside SetSpin, so the payment type,
// the tracking record and the target row must be set before. A word missing from kGiftWords pays
// nothing, though the draw is still counted and reported.
void ControlTimingGift::GrantPrize(int32_t wheel, const ConfigTGItemData& row)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const SpinItem& item = curPinItem[static_cast<size_t>(wheel)];
    // The fly-in text starts beside the view the wheel will rest on.
    const size_t view = item.targetItemID == 0 ? static_cast<size_t>(item.nOfItems)
                                               : static_cast<size_t>(std::max(item.targetItemID, 0));
    if (ControlTimingGiftItem* v = At(item.giftItems, view)) {
        // The text position is shared static state: it is set before the currency calls below and
        // switched off after them, so that later balance changes do not appear beside this wheel.
        TextChangeEff::isShowAtPos = true;
        TextChangeEff::posShow = v->transform()->position() + engine::Vector3{40.0f, 0.0f, 0.0f};
    }
    const GiftWord* gift = FindGift(row.giftType);
    const bool video = isWatchVideoForSpin;
    if (gift) {
        const std::string itemName(gift->item);
        switch (gift->grant) {
        case Grant::Cash:
            AddGameMoney(*system, row.amount, -1);
            ResultsTracking::LogGA_SourceCash(row.amount, ResultsSource::CASINO);
            break;
        case Grant::Gold:
            AddPayMoney(*system, row.amount);
            DailyQuestManager::Counter(casino_tasks::MakeGoldFromCasino, row.amount);
            // One payout, its gold as the object: a task counts the payouts of at least its gold.
            EventQuestManager::Counter(casino_tasks::GetGoldInCasino, 1, row.amount);
            ResultsTracking::LogGA_SourceGold(row.amount, ResultsSource::CASINO);
            ResultsTracking::LogFBReceiveGold(ResultsSource::CASINO, row.amount);
            break;
        case Grant::Grenades:
            UpdateGrenades(*system, row.amount);
            ResultsTracking::LogGA_BuyItem("OTHER", 0, itemName, row.amount, ResultsSource::CASINO);
            break;
        case Grant::AidKit:
            UpdateAidKit(*system, row.amount);
            ResultsTracking::LogGA_BuyItem("OTHER", 0, itemName, row.amount, ResultsSource::CASINO);
            break;
        case Grant::Boost:
            AddBoostItems(*system, gift->boost, row.amount);
            ResultsTracking::LogGA_BuyItem("OTHER", 0, itemName, row.amount, ResultsSource::CASINO);
            break;
        }
        // The ad report belongs to prizes paid by a video. The flag is dropped here so that the
        // next free or gold prize is not reported as one.
        if (video) {
            ResultsTracking::TrackingAds("RewardVideo", "Casino", "WorldMap",
                                         std::to_string(row.amount) + std::string(gift->videoText), row.amount,
                                         gift->divisor, "headless", -1);
            isWatchVideoForSpin = false;
        }
    }
    TextChangeEff::isShowAtPos = false;
    QuestManager::Counter(kQuestLuckyDraw, row.giftTypeId);
    ResultsTracking::EndSpinning(row.spinPanelID, row.giftType, row.amount);
    std::optional<DNAObjectTrackTimeSpin>& track = trackObjects.size() > static_cast<size_t>(wheel)
                                                       ? trackObjects[static_cast<size_t>(wheel)]
                                                       : trackObjects.emplace_back();
    // Uses currentSpintType, which the payment methods set before they call SetSpin.
    const char* action = currentSpintType == TGSpinType::Gold  ? "CASINO"
                         : currentSpintType == TGSpinType::Ads ? "CASINO_ADS"
                                                               : "CASINO_FREE";
    ResultsTracking::CasinoTransaction(action, row.giftType, row.amount, track ? track->goldSpent : 0,
                                       system->userData.level, wheel);
    // Emptied after the report, because the payment methods create a record just when none is
    // present; the next spin thus starts with a fresh one.
    track.reset();
}

// Works out which row the strip has reached and takes the rows passed off loopCount. The sum of
// curItemID and loopCount keeps its remainder modulo n, and so still points at the target, however
// many rows a long frame skips.
void ControlTimingGift::TrackingStep(SpinItem& item, float offset, float cell)
{
    const int32_t n = item.nOfItems;
    // With cells of 100 and 10 rows, an offset of 250 gives floor(2.5) + 1 = 3. Offsets from 900
    // up to the wrap give 10 or 11, which both mean row 0.
    int32_t k = static_cast<int32_t>(std::floor(offset / cell)) + 1;
    if (k >= n)
        k = 0;
    // Most frames stay inside a row; leaving here keeps the sound to one per change of row.
    if (k == item.curItemID)
        return;
    // Counts forward steps across the wrap: going from row 9 to row 1 of 10 is (1 + 10 - 9) % 10 =
    // 2 rows.
    item.loopCount -= ((k + n - item.curItemID) % n + n) % n;
    item.curItemID = k;
    PlaySpinSound();
}

// Moves one wheel by one frame. Start speeds up, Up runs at full speed while rows are counted
// down, Down brakes onto the target, and End drifts briefly before FinishWheel. A frame handles
// one stage, and a change of stage takes effect in the next frame.
void ControlTimingGift::Spin(int32_t wheel)
{
    if (!ValidWheel(wheel) || static_cast<size_t>(wheel) >= curPinItem.size())
        return;
    SpinItem& item = curPinItem[static_cast<size_t>(wheel)];
    if (item.nOfItems <= 0) {
        item.isActive = false;
        return;
    }
    const float dt = engine::Time::deltaTime();
    const float h = CellHeight(wheel);
    // The lowest braking speed. Without it the braking curve could reach zero before the target
    // row does, and the wheel would stop on the wrong row.
    const float slow = item.maxSpeed / static_cast<float>(TGConst::scrollLimit);
    switch (item.curstate) {
    case SpinState::Start:
        item.curStartTime += dt;
        // The default curve rises from a fifth of full speed to full speed in 0.4 seconds. Rows
        // are not counted in this stage; the first TrackingStep in Up catches up with those
        // already passed.
        Offset(wheel, Offset(wheel) + item.maxSpeed * dt * curveStart.Evaluate(item.curStartTime));
        if (item.curStartTime >= Duration(curveStart)) {
            item.curstate = SpinState::Up;
            UpdateProcessBar();
        }
        break;
    case SpinState::Up:
        Offset(wheel, Offset(wheel) + item.curSpeed * dt);
        TrackingStep(item, Offset(wheel), h);
        // Braking starts when at most scrollLimit rows are left, which matches the distance that
        // the braking formula divides by.
        if (item.loopCount <= TGConst::scrollLimit) {
            item.curstate = SpinState::Down;
            UpdateProcessBar();
        }
        break;
    case SpinState::Down: {
        Offset(wheel, Offset(wheel) + item.curSpeed * dt);
        const float y = Offset(wheel);
        TrackingStep(item, y, h);
        // Both tests are needed: the target row also comes by during the earlier turns, while
        // loopCount is still 1 or more. If a long frame steps over the target, loopCount goes
        // below zero and the wheel runs on until that row comes round again.
        if (item.curItemID == item.targetItemID && item.loopCount < 1) {
            item.curSpeed = 0.0f;
        } else {
            // The share of the braking distance that is left, measured to the end of the target's
            // cell. With cells of 100, an offset of 250 and 2 rows to go, 100 + 200 - 50 = 250
            // remain, or 2.5 rows out of scrollLimit. The share falls towards 0, and with the
            // default curve the speed falls with it.
            const float f = (h + h * static_cast<float>(item.loopCount) - std::fmod(y, h)) /
                            (h * static_cast<float>(TGConst::scrollLimit));
            const float v = item.maxSpeed * curveDown.Evaluate(1.0f - f);
            item.curSpeed = v > slow ? v : slow;
        }
        // The floor above keeps the speed positive while the wheel is still on its way, so zero
        // here means that the target has been reached.
        if (item.curSpeed <= 0.0f) {
            item.curEndTime = 0.0f;
            item.curstate = SpinState::End;
            UpdateProcessBar();
        }
        break;
    }
    case SpinState::End:
        item.curEndTime += dt;
        // A slow drift that fades out over 0.3 seconds with the default curve; CorrectPosition
        // then removes the part of a row it leaves over.
        Offset(wheel, Offset(wheel) + item.maxSpeed * dt / static_cast<float>(TGConst::scrollLimit) *
                                          curveEnd.Evaluate(item.curEndTime));
        if (item.curEndTime >= Duration(curveEnd))
            FinishWheel(wheel);
        break;
    case SpinState::None:
        break;
    }
}

// Ends a spin: aligns the strip, pulses the winning row, lights the wheel and hands the buttons
// back. The prize is already in the profile, so nothing is paid here.
void ControlTimingGift::FinishWheel(int32_t wheel)
{
    SpinItem& item = curPinItem[static_cast<size_t>(wheel)];
    PlaySpinSound();
    CorrectPosition(wheel);
    item.curSpeed = 0.0f;
    // Cleared before the calls below, since UpdateProcessBar and ComputeMileStoneAvailable should
    // see the wheel at rest and a later click must pass IsSpinning.
    item.isActive = false;
    // Row 0 is shown by its repeat at the end of the strip, the same choice that GrantPrize makes
    // for the text.
    const int32_t view = item.curItemID == 0 ? item.nOfItems : item.curItemID;
    if (ControlTimingGiftItem* v = At(item.giftItems, static_cast<size_t>(view)))
        v->OnGettingItem();
    // The light is switched on before its tweens are restarted, so that they play on an active
    // object.
    SetActive(At(sprLight, static_cast<size_t>(wheel)), true);
    PlayLightEffectIn1(wheel);
    AddGift(wheel, view);
    item.curstate = SpinState::None;
    // Lets CheckFreeSpin resume its work and ClickSpinVideo accept another video.
    isRunVideoSpin = false;
    EnabledButtonGoldSpin(true, wheel);
    EnabledButtonFreeSpin(true, wheel);
    CheckVideoSpin();
    // Runs last so that this wheel no longer counts as turning: the bars sink to zero unless
    // another wheel is still moving.
    UpdateProcessBar();
}

void ControlTimingGift::CorrectPosition(int32_t wheel)
{
    if (!ValidWheel(wheel) || static_cast<size_t>(wheel) >= curPinItem.size())
        return;
    const float h = CellHeight(wheel);
    // Rounds to the nearest whole row: with a height of 100, an offset of 437 becomes 400 and 460
    // becomes 500.
    float y = h * std::round(Offset(wheel) / h);
    if (y > h * static_cast<float>(curPinItem[static_cast<size_t>(wheel)].nOfItems))
        y = 0.0f;
    Offset(wheel, y);
}

void ControlTimingGift::ResetSpinPosition()
{
    for (size_t w = 0; w < curPinItem.size(); ++w)
        Offset(static_cast<int32_t>(w), 0.0f);
}

void ControlTimingGift::AddGift(int32_t wheel, int32_t viewIndex)
{
    // The prize was granted when the spin started (GrantPrize); the stop only shows it.
    (void)wheel;
    (void)viewIndex;
    // The spin count rose when the wheel started, but the milestone badge is refreshed now, so it
    // does not run ahead of the animation.
    ComputeMileStoneAvailable();
}

void ControlTimingGift::PlayLightEffectIn1(int32_t wheel)
{
    engine::UISprite* light = At(sprLight, static_cast<size_t>(wheel));
    if (!light)
        return;
    for (engine::TweenScale* tween : light->gameObject()->GetComponentsInChildren<engine::TweenScale>(true)) {
        // A tween that has already played stands at its end, so it is wound back before it is
        // played again.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Moves the decorative bars. While a wheel turns they wander between random values, each finished
// tween calling back here for the next one; once no wheel turns they sink to zero. All bars show
// the one value in processBarVal.
void ControlTimingGift::UpdateProcessBar()
{
    bool turning = false;
    for (const SpinItem& item : curPinItem)
        turning = turning || (item.isActive && item.curSpeed > 0.0f);
    const auto copy = [this] {
        for (const auto& bar : processBar)
            if (engine::UIProgressBar* b = bar.Get())
                b->value(processBarVal);
    };
    // The running tween is stopped first, since two tweens writing processBarVal would pull the
    // bars in different directions.
    if (processTweener) {
        processTweener->Kill();
        processTweener.reset();
    }
    // The tween callbacks hold a Ref because a tween may still be running when the screen is
    // destroyed.
    engine::Ref<ControlTimingGift> self(this);
    if (turning) {
        float v = processBarVal;
        // Near an end the clamp can return the value the bar already has: at 0 about half the
        // draws do. Another draw avoids a tween of zero length that would complete and call back
        // at once. The limit of 16 tries keeps the loop finite.
        for (int tries = 0; tries < 16 && v == processBarVal; ++tries)
            v = std::clamp(engine::Random::Range(processBarVal - 0.5f, processBarVal + 0.5f), 0.0f, 1.0f);
        const float old = processBarVal;
        // The duration equals the distance, so the bar moves one full length a second: from 0.2 to
        // 0.6 takes 0.4 seconds.
        processTweener = engine::Tweens::To<float>([self] { return self ? self->processBarVal : 0.0f; },
                                                   [self](float value) {
                                                       if (ControlTimingGift* c = self.Get()) {
                                                           c->processBarVal = value;
                                                           c->onUpdateProcessBar();
                                                       }
                                                   },
                                                   v, std::fabs(v - old));
        processTweener->OnComplete([self] {
            if (ControlTimingGift* c = self.Get())
                c->onCompletedProcessBar();
        });
        copy();
        return;
    }
    // The way down gets no completion callback, so the chain of tweens ends here. A bar already at
    // zero needs no tween.
    if (processBarVal > 0.0f) {
        processTweener = engine::Tweens::To<float>([self] { return self ? self->processBarVal : 0.0f; },
                                                   [self](float value) {
                                                       if (ControlTimingGift* c = self.Get()) {
                                                           c->processBarVal = value;
                                                           c->onUpdateProcessBar();
                                                       }
                                                   },
                                                   0.0f, processBarVal);
    }
}

void ControlTimingGift::onUpdateProcessBar()
{
    for (const auto& bar : processBar)
        if (engine::UIProgressBar* b = bar.Get())
            b->value(processBarVal);
}

void ControlTimingGift::onCompletedProcessBar()
{
    // The finished tween is let go first; otherwise UpdateProcessBar would try to kill it from
    // inside its own completion callback.
    processTweener.reset();
    UpdateProcessBar();
}

void ControlTimingGift::EnabledButtonGoldSpin(bool enabled, int32_t wheel)
{
    if (engine::UIButton* button = At(btnGoldSpin, static_cast<size_t>(wheel)))
        button->isEnabled(enabled);
}

void ControlTimingGift::EnabledButtonFreeSpin(bool enabled, int32_t wheel)
{
    if (engine::UIButton* button = At(btnFreeSpin, static_cast<size_t>(wheel)))
        button->isEnabled(enabled);
}

// The video buttons of all wheels are switched together, because one video can be under way at a
// time. The state is also kept in videoSpinEnabled, which holds even when no buttons are assigned.
void ControlTimingGift::EnabledButtonVideoSpin(bool enabled)
{
    videoSpinEnabled = enabled;
    for (const auto& button : btnVideoSpin)
        if (engine::UIButton* b = button.Get())
            b->isEnabled(enabled);
}

void ControlTimingGift::ChangeTextVideoSpin(const std::string& text)
{
    videoSpinLabel = text;
    for (const auto& label : labelVideoSpin)
        if (engine::UILabel* l = label.Get())
            l->text(text);
}

// The wheels move first, so a wheel that stops in this frame is already at rest when CheckFreeSpin
// looks at it.
void ControlTimingGift::FrameUpdate()
{
    for (size_t w = 0; w < curPinItem.size(); ++w)
        if (curPinItem[w].isActive)
            Spin(static_cast<int32_t>(w));
    CheckFreeSpin();
    CheckAdsSpin();
}

// --- opening, closing, buttons

void ControlTimingGift::ShowTimingGift()
{
    // Covers a screen that is opened without its controller having called Init.
    if (!built_)
        Init();
    gameObject()->SetActive(true);
    KSystem* system = KSystem::instance();
    // Takes the map's sub-state only when no other screen holds it; HideTimingGift likewise gives
    // back just its own state.
    if (system && system->subMapState() == SubMapState::MAP_STATE_NONE)
        system->subMapState(SubMapState::MAP_STATE_TIMINGGIFT);
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    // This switches on everything below the screen, including things that should be hidden. The
    // steps after it must therefore follow it: they hide the unused spin buttons, the badge and
    // the spin info popup.
    gameObject()->SetActiveRecursively(true);
    CheckFreeSpin();
    UpdateFreeSpinLabel();
    UpdateGoldSpinLabel();
    ComputeMileStoneAvailable();
    if (system)
        timeIdx = WaitStep(system->userData.playFreeSpinTime);
    for (size_t w = 0; w < curPinItem.size(); ++w) {
        SpinItem& item = curPinItem[w];
        const bool holds =
            system && w < system->userData.numOfFreeSpin.size() && system->userData.numOfFreeSpin[w] >= 1;
        // A turning wheel does not count as free even when it holds a free spin, so it shows its
        // gold button, which is disabled below until the wheel stops.
        item.isFree = holds && !item.isActive;
        engine::UIButton* freeButton = At(btnFreeSpin, w);
        engine::UIButton* goldButton = At(btnGoldSpin, w);
        SetActive(freeButton, item.isFree);
        SetActive(goldButton, !item.isFree);
        if (item.isActive) {
            if (engine::UIButton* shown = item.isFree ? freeButton : goldButton)
                shown->isEnabled(false);
        }
    }
    // Inactive children are included, and each tween is wound back so that the opening animation
    // plays again every time the screen is shown.
    for (engine::UITweener* tween : gameObject()->GetComponentsInChildren<engine::UITweener>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    CheckVideoSpin();
    OnHideSpinInfo();
}

void ControlTimingGift::HideTimingGift()
{
    KSystem* system = KSystem::instance();
    if (system && system->subMapState() == SubMapState::MAP_STATE_TIMINGGIFT) {
        system->subMapState(SubMapState::MAP_STATE_NONE);
        // Called after the sub-state has been given back, and not at all when another screen holds
        // the state.
        system->CheckForShowingAd();
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    OnHideSpinInfo();
    // Uses the remaining time that the last CheckFreeSpin stored in currentRemainTime.
    NotificationListener();
}

void ControlTimingGift::OnClick()
{
    // The back key (and the automatic player) name the button they press by hovering it.
    engine::GameObject* touched = engine::UICamera::hoveredObject.Get();
    // With nothing hovered, the object hit last is used; with neither, the click is ignored.
    if (!touched)
        touched = engine::UICamera::lastHit.Get();
    if (touched)
        OnClick(touched->name());
}

void ControlTimingGift::OnClick(std::string_view name)
{
    // Turns a button name into a wheel index: "btnGoldSpin2" is the prefix plus one character, and
    // '2' - '1' gives wheel 1. A longer name, a character outside the wheel range or another
    // prefix gives -1, and the next kind of button is tried.
    const auto wheelOf = [&](std::string_view prefix) -> int32_t {
        if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix)
            return -1;
        const int32_t wheel = name.back() - '1';
        return ValidWheel(wheel) ? wheel : -1;
    };
    if (const int32_t w = wheelOf("btnFreeSpin"); w >= 0) {
        EnabledButtonVideoSpin(false);
        ResultsTracking::StartSpining(w, SpinPayment::FREE);
        // Set before the spin starts because GrantPrize reads it for its report inside that call.
        currentSpintType = TGSpinType::Free;
        PlaySpinSound();
        SetFreeSpin(w);
    } else if (const int32_t g = wheelOf("btnGoldSpin"); g >= 0) {
        EnabledButtonVideoSpin(false);
        ResultsTracking::StartSpining(g, SpinPayment::GOLD);
        currentSpintType = TGSpinType::Gold;
        PlaySpinSound();
        SetGoldSpin(g);
    } else if (const int32_t v = wheelOf("btnVideoSpin"); v >= 0) {
        ResultsTracking::StartSpining(v, SpinPayment::VIDEO);
        currentSpintType = TGSpinType::Ads;
        ClickSpinVideo(v);
    } else if (name == "btnExit") {
        // The screen stays open while any wheel turns, so a spin is shown to its end.
        if (isSpinning())
            return;
        if (KSystem* system = KSystem::instance())
            SaveGame(*system);
        HideTimingGift();
    }
}

// Adjusts the layout for the screen shapes that GuiManager has flagged. Without a GuiManager the
// layout stays as it was loaded.
void ControlTimingGift::AutoScale34()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return;
    const auto scale = [](const engine::Ref<engine::GameObject>& node, engine::Vector3 s, bool keepZ = false) {
        if (engine::GameObject* go = node.Get()) {
            // With keepZ the z of the vector passed in is ignored and the node's own z is kept;
            // this is why the exit button can pass 0 there.
            if (keepZ)
                s.z = go->transform()->localScale().z;
            go->transform()->localScale(s);
        }
    };
    const auto moveY = [](const engine::Ref<engine::GameObject>& node, float y) {
        if (engine::GameObject* go = node.Get()) {
            engine::Vector3 at = go->transform()->localPosition();
            at.y = y;
            go->transform()->localPosition(at);
        }
    };
    // A stretch component left enabled could size the background again and undo the scale that is
    // set right after this.
    const auto noStretch = [](const engine::Ref<engine::GameObject>& node) {
        if (engine::GameObject* go = node.Get())
            if (engine::UIStretch* stretch = go->GetComponent<engine::UIStretch>())
                stretch->enabled(false);
    };
    if (gui->isScale) {
        if (engine::GameObject* go = title.Get())
            if (engine::UIWidget* widget = go->GetComponent<engine::UIWidget>()) {
                // Both edges are lowered by the same amount, so the title shifts down and keeps
                // its height.
                widget->topAnchor.relative -= 0.01f;
                widget->bottomAnchor.relative -= 0.01f;
                widget->ResetAnchors();
                widget->UpdateAnchors();
            }
        if (engine::GameObject* go = exitBtn.Get()) {
            scale(exitBtn, engine::Vector3{0.8f, 0.8f, 0.0f}, true);
            const float z = go->transform()->localPosition().z;
            go->transform()->localPosition(engine::Vector3{29.0f, 287.0f, z});
            // The press effect animates the same scale and would overwrite the 0.8 given above.
            if (engine::UIButtonScale* press = go->GetComponent<engine::UIButtonScale>())
                press->enabled(false);
        }
        moveY(panelItems, 20.0f);
        noStretch(timmingGiftPanel_BG_1);
        scale(timmingGiftPanel_BG_1, engine::Vector3{1.2f, 1.0f, 1.0f});
        noStretch(timmingGiftPanel_BG_2);
        scale(timmingGiftPanel_BG_2, engine::Vector3{1.2f, 1.2f, 1.0f});
        scale(timmingGiftPanel_BG_3, engine::Vector3{1.05f, 1.05f, 1.0f});
        scale(timmingGiftPanel_Border, engine::Vector3{0.9f, 1.0f, 1.0f});
        scale(timmingGiftPanel_Button, engine::Vector3{0.9f, 0.9f, 0.9f});
        moveY(timmingGiftPanel_Button, 16.0f);
    }
    // Added on top of the position set above: when both flags are on, the exit button ends at x 29
    // + 50 = 79.
    if (gui->isIphoneX)
        if (engine::GameObject* go = exitBtn.Get())
            go->transform()->localPosition(go->transform()->localPosition() + engine::Vector3{50.0f, 0.0f, 0.0f});
}

// --- payments

bool ControlTimingGift::SetFreeSpin(int32_t wheel)
{
    // Pays with one of the wheel's stored free spins. A missing spin, a turning wheel or an
    // invalid index returns false with the stock unchanged.
    KSystem* system = KSystem::instance();
    if (!system || !ValidWheel(wheel) || IsSpinning(wheel))
        return false;
    UserData& u = system->userData;
    const size_t w = static_cast<size_t>(wheel);
    if (w >= u.numOfFreeSpin.size() || u.numOfFreeSpin[w] < 1)
        return false;
    if (trackObjects.size() < kWheels)
        trackObjects.resize(kWheels);
    // The record must exist before SetSpin, because GrantPrize reads and empties it during that
    // call.
    if (!trackObjects[w])
        trackObjects[w] = DNAObjectTrackTimeSpin{0, 0};
    currentSpintType = TGSpinType::Free;
    // The stock, the use count and the timer are changed after this point, so a refused spin costs
    // the player nothing.
    if (!SetSpin(wheel, true))
        return false;
    EnabledButtonFreeSpin(false, wheel);
    if (u.playFreeSpinTime < std::numeric_limits<int32_t>::max())
        ++u.playFreeSpinTime;
    // Worked out after the count has gone up, so this spin's own wait already uses the new step.
    timeIdx = WaitStep(u.playFreeSpinTime);
    if (system->lastRealTimeFreeSpin.size() < kWheels)
        system->lastRealTimeFreeSpin.resize(kWheels, 0.0f);
    if (u.remainFreeSpinTime.size() < kWheels)
        u.remainFreeSpinTime.resize(kWheels, 0.0f);
    // The start time and the wait belong together: CheckFreeSpin gets the time left as the wait
    // minus the time passed since this moment.
    system->lastRealTimeFreeSpin[w] = engine::Time::realtimeSinceStartup();
    u.remainFreeSpinTime[w] = static_cast<float>(TGConst::timeToReSpin()[static_cast<size_t>(timeIdx)]);
    --u.numOfFreeSpin[w];
    // SetSpin saved before the stock was reduced and the wait was set, so a second save is needed
    // to store both.
    Save(*system);
    return true;
}

// Pays with gold in a fixed order: check the balance, take the price, then spin. It returns true
// just when the wheel has started.
bool ControlTimingGift::SetGoldSpin(int32_t wheel)
{
    KSystem* system = KSystem::instance();
    if (!system || !ValidWheel(wheel) || IsSpinning(wheel))
        return false;
    const int32_t price = TGConst::cost[static_cast<size_t>(wheel)];
    if (system->userData.payMoney < price) {
        // Opens the not-enough-gold dialog and takes nothing.
        AddPayMoney(*system, -price);
        return false;
    }
    const size_t w = static_cast<size_t>(wheel);
    if (trackObjects.size() < kWheels)
        trackObjects.resize(kWheels);
    if (!trackObjects[w])
        trackObjects[w] = DNAObjectTrackTimeSpin{2, 0};
    // Set on each attempt, since a record may be left from an earlier one; GrantPrize reports this
    // price with the prize.
    trackObjects[w]->goldSpent = price;
    if (engine::UIButton* button = At(btnGoldSpin, w)) {
        // Places the text of the price beside the gold button, and is switched off again right
        // after the payment so that the prize text can choose its own place.
        TextChangeEff::isShowAtPos = true;
        TextChangeEff::posShow = button->transform()->position() + engine::Vector3{40.0f, 0.0f, 0.0f};
    }
    currentSpintType = TGSpinType::Gold;
    // The gold is taken before the spin so that the prize is never granted unpaid.
    AddPayMoney(*system, -price);
    TextChangeEff::isShowAtPos = false;
    // AddPayMoney gives its outcome through this flag, so it has to be read before another payment
    // can change it.
    if (!system->isSpentGoldSuccess)
        return false;
    TrackingManager::SpentGold("Casino", kWheelNames[w], price);
    // The price is already taken at this point, so a spin that SetSpin refuses gives the same
    // amount back.
    if (!SetSpin(wheel, false)) {
        AddPayMoneyInvi(*system, price);
        return false;
    }
    EnabledButtonGoldSpin(false, wheel);
    UpdateGoldSpinLabel();
    return true;
}

// Starts the video, not the wheel. True means that the video is showing; the wheel is remembered
// in itemCurrentVideo, and SetVideoSpin turns it later.
bool ControlTimingGift::ClickSpinVideo(int32_t wheel)
{
    // One video spin at a time for the whole screen, since itemCurrentVideo can remember a single
    // wheel.
    if (!ValidWheel(wheel) || IsSpinning(wheel) || isRunVideoSpin)
        return false;
    itemCurrentVideo = static_cast<TGItemPanel>(wheel);
    EnabledButtonVideoSpin(false);
    const bool ready = VideoAvailable(HasVideoSession);
    if (ready && ShowRewardedVideo()) {
        // Set once the video has started. The flag makes CheckFreeSpin pause and further video
        // clicks fail until FinishWheel or a failed SetVideoSpin clears it.
        isRunVideoSpin = true;
        HasVideoSession = true;
        isWatchVideoForSpin = true;
        return true;
    }
    if (ready)
        HasVideoSession = false; // the video would not start: no more video spins on this screen
    if (GuiManager* gui = GuiManager::Existing())
        if (KMessageBox* box = gui->kMessageBox())
            box->Show(KMessageType::Information, KUtil::GetString("information", false), KUtil::GetString(kTextNoVideo),
                      [] { KMessageBox::HideExisting(); });
    EnabledButtonVideoSpin(false);
    ChangeTextVideoSpin(KUtil::GetString(kTextVideoSpinOff));
    return false;
}

// Spins the wheel chosen in ClickSpinVideo. It passes true for a free spin, so the draw uses the
// free rates and counter, but the stored free spins are not reduced; SetFreeSpin alone does that.
bool ControlTimingGift::SetVideoSpin()
{
    const int32_t wheel = static_cast<int32_t>(itemCurrentVideo);
    if (trackObjects.size() < kWheels)
        trackObjects.resize(kWheels);
    if (!trackObjects[static_cast<size_t>(wheel)])
        trackObjects[static_cast<size_t>(wheel)] = DNAObjectTrackTimeSpin{1, 0};
    currentSpintType = TGSpinType::Ads;
    const bool started = SetSpin(wheel, true);
    // Without this reset a refused spin would leave free-spin checks paused and video clicks
    // blocked, and would mark the next prize as paid by video.
    if (!started) {
        isRunVideoSpin = false;
        isWatchVideoForSpin = false;
    }
    return started;
}

// Runs every frame and refills free spins whose wait is over, picks the button each resting wheel
// shows, and updates the countdown. It does nothing to the wheels while a video spin is under way
// or when every wheel is full.
void ControlTimingGift::CheckFreeSpin()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const bool need = IsNeedCheckFreeSpin();
    if (need && !isRunVideoSpin) {
        UserData& u = system->userData;
        const float now = engine::Time::realtimeSinceStartup();
        float nearest = std::numeric_limits<float>::max();
        bool changed = false;
        for (size_t w = 0; w < kWheels && w < u.numOfFreeSpin.size(); ++w) {
            const float remain = w < u.remainFreeSpinTime.size() ? u.remainFreeSpinTime[w] : 0.0f;
            const float since = w < system->lastRealTimeFreeSpin.size() ? system->lastRealTimeFreeSpin[w] : 0.0f;
            // With a wait of 600 seconds started at 1000, a clock of 1450 leaves 600 - 450 = 150.
            // Wheels without stored times count as 0 for both values.
            const float left = remain - (now - since);
            if (u.numOfFreeSpin[w] < TGConst::maxFreeSpin[w] && left < 0.0f) {
                ++u.numOfFreeSpin[w];
                changed = true;
            }
            // The next free spin is that of a wheel still waiting for one: a full wheel's wait
            // ran out long ago and would leave the timer (and the notice of the next spin) in the
            // past.
            if (u.numOfFreeSpin[w] < TGConst::maxFreeSpin[w])
                nearest = std::min(nearest, left);
            // A turning wheel keeps the buttons it has, which were disabled at the start of the
            // spin.
            if (IsSpinning(static_cast<int32_t>(w)))
                continue;
            // A wheel at rest offers its free spin while it holds one, else the gold spin.
            const bool free = u.numOfFreeSpin[w] > 0;
            if (free && w < curPinItem.size())
                curPinItem[w].isFree = true;
            engine::UIButton* freeButton = At(btnFreeSpin, w);
            engine::UIButton* goldButton = At(btnGoldSpin, w);
            SetActive(freeButton, free);
            if (freeButton && free)
                freeButton->isEnabled(true);
            SetActive(goldButton, !free);
            if (goldButton && !free)
                goldButton->isEnabled(true);
        }
        UpdateFreeSpinLabel();
        // The largest float means that no wheel is waiting, stored as -1; the cast drops the
        // fraction, so 12.9 seconds become 12.
        currentRemainTime = nearest == std::numeric_limits<float>::max() ? -1 : static_cast<int32_t>(nearest);
        if (engine::GameObject* timer = NextFree_Timer.Get()) {
            engine::Transform* time = timer->transform()->Find("Time");
            engine::UILabel* label = time ? time->gameObject()->GetComponent<engine::UILabel>() : nullptr;
            // A time of zero or less is not written, so the label keeps its last positive time for
            // that moment.
            if (label && currentRemainTime > 0)
                label->text(KUtil::TimeToString(currentRemainTime));
        }
        // Saving depends on a refill because this method runs every frame.
        if (changed)
            Save(*system);
    }
    // Asked again and not taken from the earlier result, since the loop may just have filled the
    // last waiting wheel and the timer should then disappear.
    if (engine::GameObject* timer = NextFree_Timer.Get())
        timer->SetActive(IsNeedCheckFreeSpin());
}

void ControlTimingGift::CheckVideoSpin()
{
    // Uses the session flag as well as the ad state, so the buttons stay off once a ready video
    // has failed to start.
    const bool on = VideoAvailable(HasVideoSession);
    EnabledButtonVideoSpin(on);
    ChangeTextVideoSpin(KUtil::GetString(on ? kTextVideoSpinOn : kTextVideoSpinOff));
}

// --- labels, video refresh, notice

bool ControlTimingGift::IsNeedCheckFreeSpin()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    const auto& spins = system->userData.numOfFreeSpin;
    // Bounded by both lists because the profile's list may have another length than the table of
    // maxima. An empty list means there is nothing to wait for.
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
    // A wheel holding 1 of 3 spins shows "(1/3)".
    for (size_t w = 0; w < kWheels && w < spins.size(); ++w)
        if (engine::UILabel* label = At(labelFreeSpin, w))
            label->text(fmt::format("({}/{})", spins[w], TGConst::maxFreeSpin[w]));
}

void ControlTimingGift::UpdateGoldSpinLabel()
{
    for (size_t w = 0; w < kWheels; ++w) {
        // The price label is looked up below the button by the name "cost"; a missing button,
        // child or label skips that wheel.
        engine::UIButton* button = At(btnGoldSpin, w);
        engine::Transform* cost = button ? button->transform()->Find("cost") : nullptr;
        if (engine::UILabel* label = cost ? cost->gameObject()->GetComponent<engine::UILabel>() : nullptr)
            label->text(std::to_string(TGConst::cost[w]));
    }
}

// Limits the video check to once every two seconds, although it is called each frame: after a
// check at second 100 the next one runs at 102.
void ControlTimingGift::CheckAdsSpin()
{
    const int64_t now = KUtil::GetNumberOfSecondsFromMilestone();
    if (now < timeUpdateVideo)
        return;
    CheckVideoSpin();
    timeUpdateVideo = now + 2;
}

void ControlTimingGift::NotificationListener()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    int32_t shortfall = 0;
    const auto& spins = system->userData.numOfFreeSpin;
    // Takes the largest gap of all wheels. Gaps of 0, 1 and 1 give 1 and schedule the notice,
    // while a gap of 2 on any wheel gives 2 and schedules none.
    for (size_t w = 0; w < spins.size() && w < TGConst::maxFreeSpin.size(); ++w)
        shortfall = std::max(shortfall, TGConst::maxFreeSpin[w] - spins[w]);
    if (shortfall == 1)
        if (LocalNotificationManager* notifications = LocalNotificationManager::Existing())
            notifications->PushNotificationCasino(currentRemainTime);
}

// Without an AdsManager the answer is no, which turns the video buttons off through
// CheckVideoSpin.
bool ControlTimingGift::IsRewardedVideoReady()
{
    const AdsManager* ads = AdsManager::Existing();
    return ads &&
           ads->IsVideoAdsAvailable(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO, AdsManager::MEDIATION_STATE::SPIN);
}

bool ControlTimingGift::ShowRewardedVideo()
{
    AdsManager* ads = AdsManager::Existing();
    const std::string tag = AdsManager::MediationStateToTag(AdsManager::MEDIATION_STATE::SPIN);
    if (!ads || !ads->Show(tag, AdsManager::MEDIATION_TYPE::REWARDED_VIDEO))
        return false;
    // The state is set after Show has accepted the request, so a failed attempt leaves it as it
    // was.
    ads->SetState(AdsManager::MEDIATION_STATE::SPIN);
    return true;
}

// --- milestones

namespace {

// Returns the rows just when there are at least three, so callers can read indexes 0 to 2 without
// a check of their own.
const std::vector<ConfigTGBonusRuleData>* MilestoneRows()
{
    ConfigTimingGiftBonusRule* table = ConfigManager::instance().configTGBonusRule();
    if (!table || table->GetAllConfig().size() < 3)
        return nullptr;
    return &table->GetAllConfig();
}

// Returns a reference, so the same call reads the claim flag and sets it. Any k other than 1 or 2
// means the third flag, and callers therefore keep k between 1 and 3.
bool& Claimed(UserData& u, int32_t k)
{
    return k == 1 ? u.receiveMilestone01 : (k == 2 ? u.receiveMilestone02 : u.receiveMilestone03);
}

} // namespace

// Searches all rows, so the table need not be sorted. No rows give 0, and callers test for that
// before they divide.
int32_t ControlTimingGift::MaxNumSpinBonusRule(const std::vector<ConfigTGBonusRuleData>& rows)
{
    int32_t most = 0;
    for (const ConfigTGBonusRuleData& row : rows)
        most = std::max(most, row.numSpin);
    return most;
}

// Counts the rewards that are reached but not yet claimed and shows the number on the badge. With
// 30 spins, needs of 10, 25 and 50 and the first one claimed, the result is 1.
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
        // Cleared so that the button animation starts afresh when a reward becomes available
        // again.
        isUpdatedEffect = false;
        return 0;
    }
    // The animation is set up once for each time rewards become available; repeating it on every
    // call would keep throwing the pulse back to its start.
    if (!isUpdatedEffect) {
        if (badge)
            badge->gameObject()->SetActive(true);
        if (engine::GameObject* button = notifyButton.Get()) {
            engine::TweenScale* tween = button->GetComponent<engine::TweenScale>();
            // The tween is added just when the button has none, so one tween is reused from then
            // on.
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
    // Outside the block above, because the count can change while the animation is already
    // running.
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

// Places each milestone label along the bar in proportion to its spin count and fills in the icon
// and reward value. The scale matches the one UpdateSpinProgressInfo uses for the bar, so a label
// stands where the bar arrives at that count.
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
            // With needs of 10, 25 and 50, a width of 400 and a start of -200, the middle label
            // gets 25 / 50 * 400 - 200 = 0. When the highest need is 0, every label goes to the
            // start.
            at.x = most > 0 ? static_cast<float>(row.numSpin) / static_cast<float>(most) * spinProgressBarW +
                                  spinProgressBarStartX
                            : spinProgressBarStartX;
            label->transform()->localPosition(at);
        }
        if (engine::UISprite* icon = icons[k]->Get()) {
            icon->spriteName(row.icon);
            KUtil::CheckAtlatHaveSprite(*icon, false);
        }
        SetText(*rewards[k], std::to_string(row.rewardvalue));
    }
}

// Redraws the popup from the profile. Each milestone is in one of three states: not reached, with
// the progress shown and a gray button; ready to claim, with a green button; or claimed, gray and
// disabled.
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
            // With 12 spins of 30 the label reads "12/30".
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
        // Measured against the highest milestone and capped at 1, so 60 spins with a highest need
        // of 50 still show a full bar.
        bar->value(most > 0 ? std::min(1.0f, static_cast<float>(u.totalSpinCount) / static_cast<float>(most)) : 0.0f);
    }
}

// Pays out milestone k, counted from 1, marks it as claimed and saves. It returns false with
// nothing changed when k is out of range, the spins are too few or the reward was already taken.
bool ControlTimingGift::OnClaimMilestoneReward(int32_t k)
{
    KSystem* system = KSystem::instance();
    const auto* rows = MilestoneRows();
    if (!system || !rows || k < 1 || k > 3)
        return false;
    UserData& u = system->userData;
    const ConfigTGBonusRuleData& row = (*rows)[static_cast<size_t>(k - 1)];
    // Checked against the profile and not the button, so a second message for the same reward pays
    // nothing.
    if (u.totalSpinCount < row.numSpin || Claimed(u, k))
        return false;
    if (row.rewardtype == 0)
        AddGameMoney(*system, row.rewardvalue, -1);
    else if (row.rewardtype == 1)
        AddPayMoney(*system, row.rewardvalue);
    // Must come before ResetMilestone, which starts a new round when it finds all three flags set.
    Claimed(u, k) = true;
    const std::array<engine::Ref<engine::UILabel>*, 3> claims = {&labelClaim01, &labelClaim02, &labelClaim03};
    const std::array<engine::Ref<engine::UIButton>*, 3> buttons = {&btnClaim01, &btnClaim02, &btnClaim03};
    SetText(*claims[static_cast<size_t>(k - 1)], KUtil::GetString("Claimed", false));
    if (engine::UIButton* button = buttons[static_cast<size_t>(k - 1)]->Get()) {
        button->isEnabled(false);
        button->normalSprite("btn_gray");
    }
    ResetMilestone();
    // Runs after the possible reset, so that the badge counts from the values that are then saved.
    ComputeMileStoneAvailable();
    system->isGameResourceChanged = true;
    system->SaveGameLocal();
    return true;
}

// Starts the next round once all three rewards are claimed. The spin count returns to 0 whatever
// its value, so spins beyond the highest milestone are not carried over.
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

// --- the controller

engine::GameObject* TimingGiftController::Init()
{
    // The screen object is built once and reused on later calls. An empty prefab name or a failed
    // build returns null, and guiObject stays unset, so a later call tries again.
    if (!guiObject) {
        engine::GameObject* go = PrefabName.empty() ? nullptr : BuildScreen();
        if (!go)
            return nullptr;
        guiObject = go;
    }
    if (engine::GameObject* go = guiObject.Get()) {
        // Inactive children are searched too; a screen that is still hidden would otherwise be
        // missed and a second component added.
        ControlTimingGift* screen = go->GetComponentInChildren<ControlTimingGift>(true);
        if (!screen)
            screen = go->AddComponent<ControlTimingGift>();
        controlTimingGift = engine::Ref<ControlTimingGift>(screen);
        screen->Init();
    }
    return GuiController::Init();
}

void TimingGiftController::Show(const GuiParams& params)
{
    // The screen refreshes its labels, buttons and tweens before the base class handles the show.
    if (ControlTimingGift* screen = controlTimingGift.Get())
        screen->ShowTimingGift();
    GuiController::Show(params);
}

// The listed fields are references to parts of the row. mScale is left out because OnFirstFrame
// reads it from the border.
SP_REGISTER_COMPONENT(ControlTimingGiftItem, "ControlTimingGiftItem",
                      engine::Field("amount", &ControlTimingGiftItem::amount),
                      engine::Field("icon", &ControlTimingGiftItem::icon),
                      engine::Field("border", &ControlTimingGiftItem::border));

SP_REGISTER_COMPONENT(TimingGiftController, "TimingGiftController", engine::BaseFields<GuiController>());

// Lists the scene references and the three speed curves. State that changes during play, such as
// curPinItem, offsets_ or the video flags, is not listed and is set up by the code above.
SP_REGISTER_COMPONENT(ControlTimingGift, "ControlTimingGift", engine::Field("itemsPos", &ControlTimingGift::itemsPos),
                      engine::Field("btnFreeSpin", &ControlTimingGift::btnFreeSpin),
                      engine::Field("btnGoldSpin", &ControlTimingGift::btnGoldSpin),
                      engine::Field("btnVideoSpin", &ControlTimingGift::btnVideoSpin),
                      engine::Field("sprLight", &ControlTimingGift::sprLight),
                      engine::Field("labelFreeSpin", &ControlTimingGift::labelFreeSpin),
                      engine::Field("labelVideoSpin", &ControlTimingGift::labelVideoSpin),
                      engine::Field("curveStart", &ControlTimingGift::curveStart),
                      engine::Field("curveDown", &ControlTimingGift::curveDown),
                      engine::Field("curveEnd", &ControlTimingGift::curveEnd),
                      engine::Field("processBar", &ControlTimingGift::processBar),
                      engine::Field("NextFree_Timer", &ControlTimingGift::NextFree_Timer),
                      engine::Field("title", &ControlTimingGift::title),
                      engine::Field("exitBtn", &ControlTimingGift::exitBtn),
                      engine::Field("panelItems", &ControlTimingGift::panelItems),
                      engine::Field("timmingGiftPanel", &ControlTimingGift::timmingGiftPanel),
                      engine::Field("timmingGiftPanel_BG_1", &ControlTimingGift::timmingGiftPanel_BG_1),
                      engine::Field("timmingGiftPanel_BG_2", &ControlTimingGift::timmingGiftPanel_BG_2),
                      engine::Field("timmingGiftPanel_BG_3", &ControlTimingGift::timmingGiftPanel_BG_3),
                      engine::Field("timmingGiftPanel_Border", &ControlTimingGift::timmingGiftPanel_Border),
                      engine::Field("timmingGiftPanel_Button", &ControlTimingGift::timmingGiftPanel_Button),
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
