/*
 * Shows the bonus for an endless wave, either as fixed gold and cash amounts or as a reel that
 * spins to one drawn reward. ShowWaveBonus chooses the form, and both book their rewards through
 * AddToResultReward before anything moves, so the animation only presents a result already
 * settled. For the reel, RandomReward stores the draw in curReward and starts a delayed routine,
 * after which FrameUpdate steps CurState through Start, Running, End and Stop. Start and End move
 * the rows down and Running moves them up, all measured from the stop line at y = 0. The state
 * handlers share the timers, so each change of state clears what the next one reads.
 */
#include "game/results/WaveBonusDialog.h"

#include <optional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFieldCodecs.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/battle/Gameplay.h"
#include "game/battle/SoundManager.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigEndlessRewardRandom.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/offers/Offers.h"
#include "game/profile/BoostItems.h"
#include "game/results/ResultAmounts.h"
#include "game/results/ResultsTracking.h"

namespace {

constexpr const char* kPanelTemplate = "Prefab/UI/WaveBonusPanel";
constexpr const char* kReelItemTemplate = "Prefab/UI/WaveBonusItem";
// Height of one reel row.
constexpr float kRow = 110.0f;

// What a reward kind becomes in the battle's books: type and value identify the row, while item is
// only the name sent to the analytics report.
struct RowKind
{
    eTypeLuckyGift type;
    uint8_t value;
    const char* item;
};

// The reward row of an eTypeGiftReward kind; kind 4 (event tokens) and unknown kinds book none.
std::optional<RowKind> RowOf(int32_t kind)
{
    switch (kind) {
    case 0:
        return RowKind{eTypeLuckyGift::GameMoney, 0, ""};
    case 1:
        return RowKind{eTypeLuckyGift::PayMoney, 0, ""};
    case 2:
        return RowKind{eTypeLuckyGift::Consumable, 0, "Grenades"};
    case 3:
        return RowKind{eTypeLuckyGift::Consumable, 1, "AidKit"};
    case 5:
        return RowKind{eTypeLuckyGift::Boost, 4, "InfinityBulletLimited"};
    case 6:
        return RowKind{eTypeLuckyGift::Boost, 3, "NoReloadLimited"};
    case 7:
        return RowKind{eTypeLuckyGift::Boost, 0, "BoostDamage"};
    case 8:
        return RowKind{eTypeLuckyGift::Boost, 1, "BoostCritical"};
    case 9:
        return RowKind{eTypeLuckyGift::Boost, 2, "BoostFireRate"};
    default:
        return std::nullopt;
    }
}

engine::UILabel* NumberLabel(engine::GameObject* item)
{
    engine::Transform* child = item ? item->transform()->Find("lbNumber") : nullptr;
    return child ? child->gameObject()->GetComponent<engine::UILabel>() : nullptr;
}

void PlaySpin()
{
    if (SoundManager* sound = SoundManager::instance())
        sound->PlayAudio2D(EffectID::Spin);
}

// Of the guns in the first two equipment slots, the one unlocked at the higher rank (the first
// slot's on a tie).
int32_t BonusGun(const UserData& u)
{
    // An empty slot gives -1, which keeps it out of the weapon table lookups below.
    const auto gunAt = [&](int slot) {
        const auto it = u.equipedItems.find(slot);
        return it == u.equipedItems.end() ? -1 : it->second;
    };
    const int32_t first = gunAt(DataPlayerDefault::Default_SlotEqui1);
    const int32_t second = gunAt(DataPlayerDefault::Default_SlotEqui2);
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const ItemConfig* a = weapons && first >= 0 ? weapons->GetConfigByID(first) : nullptr;
    const ItemConfig* b = weapons && second >= 0 ? weapons->GetConfigByID(second) : nullptr;
    // Strictly greater, so a tie stays with the first slot: unlock ranks 5 and 8 give the second
    // gun, 8 and 8 the first. A first gun without a table entry loses to a second that has one. If
    // neither has an entry, the first slot's value is returned, which is -1 when that slot is
    // empty.
    if (b && (!a || b->levelUnlock > a->levelUnlock))
        return second;
    return first;
}

} // namespace

WaveBonusDialog::WaveBonusDialog()
    : curveStart(engine::AnimationCurve::Linear(0.0f, 0.0f, 0.3f, 1.0f)),
      curveEnd(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f))
{}

// Builds the panel on first use. When both halves are already set, by the scene or an earlier
// call, nothing is loaded. If the template can't be loaded the references stay empty, and the code
// that uses them checks for that.
void WaveBonusDialog::EnsureContent()
{
    if (goRewardFirst && goRewardRandom)
        return;
    auto source = engine::Template::Load(kPanelTemplate);
    engine::GameObject* panel = source ? engine::Instantiate(source, transform()) : nullptr;
    if (!panel)
        return;
    const auto find = [&](const char* path) -> engine::GameObject* {
        engine::Transform* t = panel->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    goRewardFirst = engine::Ref<engine::GameObject>(find("RewardFirst"));
    goRewardRandom = engine::Ref<engine::GameObject>(find("RewardRandom"));
    // The order matters: ShowWaveBonus pairs entry 0 with the gold amount and entry 1 with the
    // cash amount.
    RewardFirstItems = {engine::Ref<engine::GameObject>(find("RewardFirst/Gold")),
                        engine::Ref<engine::GameObject>(find("RewardFirst/Cash"))};
    // A tween that is already assigned wins over the panel's own. If neither exists, AlphaPopup
    // adds one to this object.
    if (!tweenalpha)
        tweenalpha = engine::Ref<engine::TweenAlpha>(panel->GetComponent<engine::TweenAlpha>());
}

// With firstTime set, gold and cash are shown and booked as given. Otherwise both are ignored and
// the reward comes from a table chosen by the wave and the player's equipped guns.
void WaveBonusDialog::ShowWaveBonus(int32_t wave, bool firstTime, int32_t gold, int32_t cash)
{
    engine::Log::Debug("WaveBonusDialog -> ShowWaveBonus()");
    engine::Log::Debug("Wave: {}", wave);
    engine::Log::Debug("Gold: {}", gold);
    engine::Log::Debug("Cash: {}", cash);
    EnsureContent();
    transform()->localScale(engine::Vector3::one());
    if (firstTime) {
        if (engine::GameObject* first = goRewardFirst.Get())
            first->SetActive(true);
        if (engine::GameObject* reel = goRewardRandom.Get())
            reel->SetActive(false);
        const int32_t amounts[2] = {gold, cash};
        for (size_t i = 0; i < 2 && i < RewardFirstItems.size(); ++i) {
            engine::GameObject* item = RewardFirstItems[i].Get();
            if (!item)
                continue;
            // An amount of zero or less hides its entry, and the checks further down then book
            // nothing for it.
            item->SetActive(amounts[i] > 0);
            if (engine::UILabel* label = NumberLabel(item))
                label->text(std::to_string(amounts[i]));
        }
        // The numbers are reward kinds as RowOf reads them: 1 is PayMoney, used for gold, and 0 is
        // GameMoney, used for cash. Swapping them would book each amount in the other currency.
        if (gold > 0)
            AddToResultReward(1, gold);
        if (cash > 0)
            AddToResultReward(0, cash);
        // Done after the entries are switched on or off, so that the grid lays out the set now
        // showing.
        if (engine::GameObject* first = goRewardFirst.Get())
            if (engine::UIGrid* grid = first->GetComponent<engine::UIGrid>())
                grid->Reposition();
        AlphaPopup(0.0f, 1.0f);
        return;
    }
    if (engine::GameObject* first = goRewardFirst.Get())
        first->SetActive(false);
    if (engine::GameObject* reel = goRewardRandom.Get())
        reel->SetActive(true);
    // Without the system object there is no player data to draw for, so the reel is neither filled
    // nor faded in.
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& u = system->userData;
    const int32_t gun = BonusGun(u);
    ConfigManager& config = ConfigManager::instance();
    ConfigEndlessRewardRandom* table = nullptr;
    // CurrentBoxBonusEndlessWave holds the highest wave that has drawn from the first table. With
    // 10 stored, wave 15 uses that table and raises the mark to 15; reaching wave 15 again, or any
    // lower wave, draws from the second table. The mark is raised before the draw, so it counts
    // even when the draw yields nothing.
    if (u.CurrentBoxBonusEndlessWave < wave) {
        u.CurrentBoxBonusEndlessWave = wave;
        system->isGameResourceChanged = true;
        table = config.configEndlessRewardRandom();
    } else {
        table = config.configEndlessRewardRandomOpt2();
    }
    if (table)
        RandomReward(table->GetRewardRandomByGunId(gun));
    AlphaPopup(0.0f, 3.5f);
}

void WaveBonusDialog::HideWaveBonus()
{
    AlphaPopup(1.0f, 0.0f);
}

engine::Routine WaveBonusDialog::Hide(float wait)
{
    co_await engine::WaitSeconds(wait);
    HideWaveBonus();
}

void WaveBonusDialog::AlphaPopup(float from, float to)
{
    engine::TweenAlpha* tween = tweenalpha.Get();
    if (!tween) {
        tween = gameObject()->AddComponent<engine::TweenAlpha>();
        tween->duration = 0.3f;
        tweenalpha = engine::Ref<engine::TweenAlpha>(tween);
    }
    tween->enabled(true);
    // The ends are set before the rewind, so a tween reused from an earlier fade starts over with
    // the new range.
    tween->from = from;
    tween->to = to;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// True when a never-reload (6) or unlimited-bullet (5) reward would be of no further use: the
// player owns the boost, or the trial count plus what this battle's waves have already given
// exceeds 2. One trial and one won make 2, so the reward is still allowed; one more blocks it.
// Other kinds are never blocked.
bool WaveBonusDialog::CheckHavePermanentBoost(const ConfigEndlessRewardRandomRecord& row)
{
    BoostItems boost;
    eTypeBoost waveRow;
    if (row.IdItem == 6) {
        boost = BoostItems::NeverReload;
        waveRow = eTypeBoost::NoReloadLimited;
    } else if (row.IdItem == 5) {
        boost = BoostItems::NoLimitBullet;
        waveRow = eTypeBoost::InfityBulletLimited;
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
    // Outside a battle nothing can have been won, so only the trial count decides.
    const int32_t won = battle ? battle->GetWaveRewardPermanentBoost(static_cast<int32_t>(waveRow)) : 0;
    return results::SaturatingAdd(GetTimeOfTrialBoost(*system, boost), won) > 2;
}

// Books one reward in both the battle's total and its wave rewards, then reports it. The report
// goes out even if there is no battle or the kind has no row; in those cases only the booking is
// skipped.
void WaveBonusDialog::AddToResultReward(int32_t kind, int32_t amount)
{
    const std::optional<RowKind> row = RowOf(kind);
    Gameplay* battle = Gameplay::Find();
    if (row && battle) {
        int32_t number = amount;
        const KSystem* system = KSystem::instance();
        // Only GameMoney is doubled by the active boost: 50 is booked as 100, and a sum too large
        // stops at the int32_t limit. The report below still sends the undoubled amount.
        if (row->type == eTypeLuckyGift::GameMoney && system &&
            system->curBoostItemUsed[static_cast<size_t>(BoostItems::DoubleGold)])
            number = results::SaturatingAdd(number, number);
        const ConfigLuckyMissionGiftRecord record(row->type, row->value, number);
        battle->AddTotalReward(record);
        battle->AddWaveReward(record);
    }
    const bool isItem = row && row->type != eTypeLuckyGift::GameMoney && row->type != eTypeLuckyGift::PayMoney;
    // The wave counter is raised by one for the report, and 0 stands for no battle. A reward fills
    // just one of the gold, cash and item parts; without an item the name is empty and its amount
    // is -1.
    ResultsTracking::LogFBMissionEndlessLuckyGift(
        battle ? battle->GetCurrentWave() + 1 : 0, row && row->type == eTypeLuckyGift::PayMoney ? amount : 0,
        row && row->type == eTypeLuckyGift::GameMoney ? amount : 0, isItem ? row->item : "", isItem ? amount : -1);
}

void WaveBonusDialog::InitSlot(const std::vector<const ConfigEndlessRewardRandomRecord*>& options)
{
    engine::GameObject* reel = goRewardRandom.Get();
    // One reel item per option.
    if (reel && RewardRandomItems.size() < options.size()) {
        auto source = engine::Template::Load(kReelItemTemplate);
        // The item list only grows and is reused by later spins. A failed instantiation has to
        // leave the loop, since the size would never reach the target.
        while (source && RewardRandomItems.size() < options.size()) {
            engine::GameObject* item = engine::Instantiate(source, reel->transform());
            if (!item)
                break;
            RewardRandomItems.emplace_back(item);
        }
    }
    for (size_t i = 0; i < options.size() && i < RewardRandomItems.size(); ++i) {
        engine::GameObject* item = RewardRandomItems[i].Get();
        if (!item || !options[i])
            continue;
        // Rows are stacked downward from the stop line, at 0, -110, -220 and so on, which also
        // undoes the offsets left by an earlier spin.
        item->transform()->localPosition(engine::Vector3{0.0f, -kRow * static_cast<float>(i), 0.0f});
        if (options[i]->IdItem == 0)
            if (engine::UILabel* label = NumberLabel(item))
                label->text(std::to_string(options[i]->Number));
    }
}

// Draws one option, books it and starts the reel. Returns null, with nothing booked and no spin,
// if the draw fails or each option is a boost the player can't use.
const ConfigEndlessRewardRandomRecord*
WaveBonusDialog::RandomReward(const std::vector<const ConfigEndlessRewardRandomRecord*>& options)
{
    InitSlot(options);
    const ConfigEndlessRewardRandomRecord* drawn = ConfigEndlessRewardRandom::GetRandomRewardInList(options);
    if (drawn && CheckHavePermanentBoost(*drawn)) {
        engine::Log::Info("reward permanent boost but user have it, so set reward money");
        drawn = nullptr;
        // The substitute is the first usable option in list order, whatever its kind; the chances
        // play no part in this second pick.
        for (const ConfigEndlessRewardRandomRecord* option : options) {
            if (option && !CheckHavePermanentBoost(*option)) {
                drawn = option;
                break;
            }
        }
    }
    // Only the pointer is kept, and DrawnItem reads it during the spin, so the table's records
    // have to outlive the animation.
    curReward = drawn;
    if (!drawn)
        return nullptr;
    AddToResultReward(drawn->IdItem, drawn->Number);
    engine::Log::Info("You get reward option: {}", static_cast<int>(drawn->Option));
    StartRoutine(StartSpinning(0.5f));
    return drawn;
}

engine::Routine WaveBonusDialog::StartSpinning(float delay)
{
    // The timers are reset after the wait, together with the change to Start and with no further
    // wait between them, so the first Start frame sees them all at zero.
    co_await engine::WaitSeconds(delay);
    CurState = SlotState::Start;
    CurSpeed = CurTime = moveDistance = 0.0f;
    PlaySpin();
}

void WaveBonusDialog::FrameUpdate()
{
    switch (CurState) {
    case SlotState::Start:
        UpdateStartSpinning();
        break;
    case SlotState::Running:
        UpdateRunning();
        break;
    case SlotState::End:
        UpdateEndSpinning();
        break;
    case SlotState::Stop:
        break;
    }
}

void WaveBonusDialog::MoveAll(float dy)
{
    for (const auto& ref : RewardRandomItems)
        if (engine::GameObject* item = ref.Get())
            item->transform()->localPosition(item->transform()->localPosition() + engine::Vector3{0.0f, dy, 0.0f});
}

// Option counts from 1 and the reel from 0, so option 3 is the row at index 2. The reel therefore
// stops on the booked reward only if the option list is in Option order without gaps. Null means
// there is no row to aim at, and the handlers then don't wait for one.
engine::GameObject* WaveBonusDialog::DrawnItem() const
{
    if (!curReward || curReward->Option < 1)
        return nullptr;
    const size_t index = static_cast<size_t>(curReward->Option - 1);
    return index < RewardRandomItems.size() ? RewardRandomItems[index].Get() : nullptr;
}

// A short pull downward before the real spin: speed follows curveStart, by default rising from 0
// to full over 0.3 seconds, until the rows have sunk 30 units.
void WaveBonusDialog::UpdateStartSpinning()
{
    const float dt = engine::Time::deltaTime();
    CurTime += dt;
    CurSpeed = curveStart.Evaluate(CurTime) * StartSpeed;
    moveDistance += CurSpeed * dt;
    MoveAll(-CurSpeed * dt);
    if (moveDistance >= 30.0f) {
        moveTime = 0.0f;
        // Cleared for End, which reads its curve from CurTime; Running counts with moveTime and
        // leaves CurTime alone.
        CurTime = 0.0f;
        CurState = SlotState::Running;
    }
}

void WaveBonusDialog::UpdateRunning()
{
    const float dt = engine::Time::deltaTime();
    // Limits the sound to one every 0.05 seconds, about 20 a second, whatever the frame rate.
    if (engine::Time::time() > timeplaysound) {
        PlaySpin();
        timeplaysound = engine::Time::time() + 0.05f;
    }
    moveTime += dt;
    const size_t n = RewardRandomItems.size();
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* item = RewardRandomItems[i].Get();
        if (!item)
            continue;
        engine::Vector3 at = item->transform()->localPosition();
        at.y += RunningSpeed * dt;
        // A row that has risen more than one row height above the stop line moves to the bottom,
        // 110 below the row before it in the list: with that one at -220 it lands at -330. For the
        // first row the predecessor is the last one, through the modulo. A lone row is its own
        // predecessor, so it isn't wrapped and just keeps rising until End brings it down.
        if (at.y > kRow) {
            engine::GameObject* before = RewardRandomItems[(i + n - 1) % n].Get();
            if (before && before != item)
                at.y = before->transform()->localPosition().y - kRow;
        }
        item->transform()->localPosition(at);
    }
    engine::GameObject* drawn = DrawnItem();
    // Spins for at least a second, then waits until the drawn row is more than 30 above the stop
    // line. End only moves down, so the row must start from above to settle on the line. With no
    // drawn row the time alone ends the phase, otherwise it would never finish.
    if (moveTime > 1.0f && (!drawn || drawn->transform()->localPosition().y > 30.0f)) {
        moveTime = 0.0f;
        CurState = SlotState::End;
    }
}

// Lowers the rows until the drawn one passes y = 0. Its position isn't snapped to the line, so it
// rests below by less than one frame's movement. The default curveEnd is flat at 1, which gives
// the full EndSpeed from the first frame.
void WaveBonusDialog::UpdateEndSpinning()
{
    const float dt = engine::Time::deltaTime();
    CurTime += dt;
    CurSpeed = curveEnd.Evaluate(CurTime) * EndSpeed;
    MoveAll(-CurSpeed * dt);
    engine::GameObject* drawn = DrawnItem();
    if (!drawn || drawn->transform()->localPosition().y < 0.0f) {
        CurState = SlotState::Stop;
        PlaySpin();
    }
}

// Only the object references, curves and speeds are registered. The state of a running spin, such
// as CurState, CurTime and curReward, isn't, as RandomReward and StartSpinning set it anew for
// each spin.
SP_REGISTER_COMPONENT(WaveBonusDialog, "WaveBonusDialog",
                      engine::Field("goRewardFirst", &WaveBonusDialog::goRewardFirst),
                      engine::Field("RewardFirstItems", &WaveBonusDialog::RewardFirstItems),
                      engine::Field("goRewardRandom", &WaveBonusDialog::goRewardRandom),
                      engine::Field("RewardRandomItems", &WaveBonusDialog::RewardRandomItems),
                      engine::Field("curveStart", &WaveBonusDialog::curveStart),
                      engine::Field("curveEnd", &WaveBonusDialog::curveEnd),
                      engine::Field("tweenalpha", &WaveBonusDialog::tweenalpha),
                      engine::Field("RunningSpeed", &WaveBonusDialog::RunningSpeed),
                      engine::Field("StartSpeed", &WaveBonusDialog::StartSpeed),
                      engine::Field("EndSpeed", &WaveBonusDialog::EndSpeed));
