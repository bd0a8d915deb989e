// The box event's screen: two crates bought with event tokens, their big-win bars, and the reveal
// of each opening's rewards. An opening is paid, rolled, granted and saved in the tap that buys
// it; the bar's run and the crate's burst that follow only show what the profile already holds,
// so closing the game at any point of them loses nothing.
#include "game/events/screens/HalloweenEvent.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/events/screens/EventScreenParts.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/results/OpenBoxScreen.h"
#include "game/shop/SkinData.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ManualScale.h"

using event_screens::SetActive;
using event_screens::SetText;

// Sells two crates for event tokens and plays their opening. BuyBox does the whole transaction at
// once; FrameUpdate then runs the bar, and animation events passed on by HalloweenBox, timed
// routines and the claim button carry the reveal from reward to reward. Two things hold the
// sequence together: state, which is Reiceve from the start of the reveal to its end, and the
// opening and reset flags behind IsPlayEffect, which cover the time around it. ShowEvent must run
// before a purchase, since it reads the big-win loops that the bars and the start of the reveal
// depend on.
SP_REGISTER_COMPONENT(
    HalloweenEvent, "HalloweenEvent", engine::Field("goContent", &HalloweenEvent::goContent),
    engine::Field("goInfo", &HalloweenEvent::goInfo), engine::Field("goGetReward", &HalloweenEvent::goGetReward),
    engine::Field("lbEventItem", &HalloweenEvent::lbEventItem),
    engine::Field("lbEventTime", &HalloweenEvent::lbEventTime),
    engine::Field("lbEventName", &HalloweenEvent::lbEventName),
    engine::Field("lbEventNameInfo", &HalloweenEvent::lbEventNameInfo),
    engine::Field("goEventItemAlign", &HalloweenEvent::goEventItemAlign),
    engine::Field("lbSilverPrice", &HalloweenEvent::lbSilverPrice),
    engine::Field("lbGoldenPrice", &HalloweenEvent::lbGoldenPrice),
    engine::Field("lbSilverBoxName", &HalloweenEvent::lbSilverBoxName),
    engine::Field("lbGoldenBoxName", &HalloweenEvent::lbGoldenBoxName),
    engine::Field("silverBoxTokenIcon", &HalloweenEvent::silverBoxTokenIcon),
    engine::Field("goldenBoxTokenIcon", &HalloweenEvent::goldenBoxTokenIcon),
    engine::Field("lbInfo", &HalloweenEvent::lbInfo), engine::Field("lbSilverDes", &HalloweenEvent::lbSilverDes),
    engine::Field("progressSilver", &HalloweenEvent::progressSilver),
    engine::Field("lbprogressSilver", &HalloweenEvent::lbprogressSilver),
    engine::Field("lbGoldenDes", &HalloweenEvent::lbGoldenDes),
    engine::Field("progressGolden", &HalloweenEvent::progressGolden),
    engine::Field("lbprogressGolden", &HalloweenEvent::lbprogressGolden),
    engine::Field("silverBoxPanel", &HalloweenEvent::silverBoxPanel),
    engine::Field("goldenBoxPanel", &HalloweenEvent::goldenBoxPanel),
    engine::Field("boxClosed", &HalloweenEvent::boxClosed), engine::Field("boxOpened", &HalloweenEvent::boxOpened),
    engine::Field("boxClosedAnim", &HalloweenEvent::boxClosedAnim),
    engine::Field("boxOpenedAnim", &HalloweenEvent::boxOpenedAnim),
    engine::Field("itemShowAnim", &HalloweenEvent::itemShowAnim), engine::Field("ItemRoot", &HalloweenEvent::ItemRoot),
    engine::Field("rewardItems", &HalloweenEvent::rewardItems),
    engine::Field("BoxLightEffect", &HalloweenEvent::BoxLightEffect),
    engine::Field("OpenEffect", &HalloweenEvent::OpenEffect),
    engine::Field("fireworkEffectRoot", &HalloweenEvent::fireworkEffectRoot),
    engine::Field("alphaItem", &HalloweenEvent::alphaItem),
    engine::Field("scaleClaimReward", &HalloweenEvent::scaleClaimReward),
    engine::Field("btnClaim", &HalloweenEvent::btnClaim),
    engine::Field("halloweenContent", &HalloweenEvent::halloweenContent),
    engine::Field("btnExitHalloween", &HalloweenEvent::btnExitHalloween));
// Registered as a component of its own so that the crate's animations can send it their events,
// which it passes on to the screen set in halloweenEvent.
SP_REGISTER_COMPONENT(HalloweenBox, "HalloweenBox", engine::Field("halloweenEvent", &HalloweenBox::halloweenEvent));

namespace {

constexpr LazyEventCrate kSilver = LazyEventCrate::CHEAP;
constexpr LazyEventCrate kGolden = LazyEventCrate::EPIC;

void Sound(EffectID id, float delay = 0.0f, float volume = 1.0f)
{
    if (SoundManager* sound = SoundManager::instance())
        sound->PlayAudio2D(id, delay, volume);
}

void Music(float volume)
{
    if (SoundManager* sound = SoundManager::instance())
        sound->SetBackSoundVolume(volume);
}

void Trigger(const engine::Ref<OpenBoxAnimator>& animator, const char* name)
{
    if (OpenBoxAnimator* a = animator.Get())
        a->SetTrigger(name);
}

void RestartParticles(engine::GameObject* go)
{
    if (!go)
        return;
    for (engine::ParticleSystem* particles : go->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->Stop();
        particles->Play();
    }
}

// Runs a uniform scale between two sizes: 0 to 1 opens the reveal, 1 to 0 closes it. The ends are
// set before the reset, so the tween begins at the new start and not at the last run's.
void ScaleTween(engine::TweenScale* tween, float from, float to)
{
    if (!tween)
        return;
    tween->enabled(true);
    tween->from = engine::Vector3{from, from, from};
    tween->to = engine::Vector3{to, to, to};
    tween->ResetToBeginning();
    tween->PlayForward();
}

template <typename T> engine::GameObject* ObjectOf(const engine::Ref<T>& ref)
{
    T* component = ref.Get();
    return component ? component->gameObject() : nullptr;
}

// Whether the player wears-or-owns that skin of a gun named by its picture.
bool OwnsSkin(const std::string& gunPicture, int32_t skin)
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return false;
    // find is used rather than indexing, which would add an empty entry to the profile for a gun
    // that has none.
    auto found = system->userData.gunSkinData.find(gunPicture);
    return found != system->userData.gunSkinData.end() && found->second.IsEnable(skin);
}

// Gives a reference into the profile, so the increment in BuyBox is what the next save stores.
// KSystem must exist when this is called.
int32_t& OpenedCounter(LazyEventCrate crate)
{
    KSystem* system = KSystem::instance();
    return crate == kSilver ? system->userData.SilverBoxOpened : system->userData.GoldenBoxOpened;
}

// Openings needed for the crate's big win, as last read by ShowEvent. Zero or less means the crate
// has no loop, and the bar code has to test for that before dividing.
int32_t CrateLoop(LazyEventCrate crate)
{
    return crate == kSilver ? HalloweenEvent::MAX_TIME_OPEN_SILVER_BOX : HalloweenEvent::MAX_TIME_OPEN_GOLDEN_BOX;
}

} // namespace

// ---- the crate's animation events

HalloweenBox::HalloweenBox()
{
    RegisterMessage<HalloweenBox>("ShakeDone", &HalloweenBox::ShakeDone);
    RegisterMessage<HalloweenBox>("OpenDone", &HalloweenBox::OpenDone);
    RegisterMessage<HalloweenBox>("ShowReward", &HalloweenBox::ShowReward);
    RegisterMessage<HalloweenBox>("ClaimReward", &HalloweenBox::ClaimReward);
}

void HalloweenBox::ShakeDone()
{
    if (HalloweenEvent* screen = halloweenEvent.Get())
        screen->ShakeDone();
}

void HalloweenBox::OpenDone()
{
    if (HalloweenEvent* screen = halloweenEvent.Get())
        screen->OpenDone();
}

void HalloweenBox::ShowReward()
{
    if (HalloweenEvent* screen = halloweenEvent.Get())
        screen->ShowReward();
}

// Grants nothing despite the name: it tells the screen that the claim button can be unlocked for
// the reward on show.
void HalloweenBox::ClaimReward()
{
    if (HalloweenEvent* screen = halloweenEvent.Get())
        screen->ShowClaimBtn();
}

// ---- the screen

HalloweenEvent::HalloweenEvent()
{
    RegisterMessage<HalloweenEvent>("Init", &HalloweenEvent::Init);
    RegisterMessage<HalloweenEvent>("AutoScale34", &HalloweenEvent::AutoScale34);
    RegisterMessage<HalloweenEvent>("ShowInfo", &HalloweenEvent::ShowInfo);
    RegisterMessage<HalloweenEvent>("HideInfo", &HalloweenEvent::HideInfo);
    RegisterMessage<HalloweenEvent>("GotoHalloweenQuest", &HalloweenEvent::GotoHalloweenQuest);
    RegisterMessage<HalloweenEvent>("Hide", &HalloweenEvent::Hide);
    RegisterMessage<HalloweenEvent>("BuySilverBox", &HalloweenEvent::BuySilverBox);
    RegisterMessage<HalloweenEvent>("BuyGoldenBox", &HalloweenEvent::BuyGoldenBox);
    RegisterMessage<HalloweenEvent>("OnBtnClaim", &HalloweenEvent::OnBtnClaim);
}

HalloweenEvent* HalloweenEvent::Get()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<HalloweenEvent>(LazyScreen::halloweenEvent) : nullptr;
}

void HalloweenEvent::Init()
{
    // Dropped first, so calling Init twice does not leave two subscriptions behind.
    tokensChanged_.Reset();
    if (KSystem* system = KSystem::instance()) {
        // The callback may outlive the screen, so it holds a Ref and does nothing once the screen
        // is gone.
        engine::Ref<HalloweenEvent> self(this);
        tokensChanged_ = system->LazyEventTokensChange.Subscribe([self] {
            if (HalloweenEvent* screen = self.Get())
                screen->UpdatePumpkin();
        });
    }
}

void HalloweenEvent::OnDestroyed()
{
    tokensChanged_.Reset();
}

void HalloweenEvent::AutoScale34()
{
    if (engine::GameObject* content = halloweenContent.Get()) {
        // Absolute values, not factors on the current ones, so a repeated call does not shrink the
        // content further.
        content->transform()->localScale(engine::Vector3(0.875f, 0.875f, 0.875f));
        content->transform()->localPosition(engine::Vector3::zero());
    }
    if (engine::GameObject* exit = btnExitHalloween.Get())
        ManualScale::SetUpButton(exit->transform(), 0.8f, 29.0f, 281.0f);
}

// Turns a reward id into a place in rewardItems. Ids 0 to 6 are their own place, the two skins
// have fixed ones, and anything else gives -1, for which ShowItem shows no picture.
int32_t HalloweenEvent::DisplayIndex(int32_t rewardId)
{
    if (rewardId == static_cast<int32_t>(LazyEventRewardEnum::FARM_SKIN))
        return FARM_SKIN_REWARD_INDEX;
    if (rewardId == static_cast<int32_t>(LazyEventRewardEnum::PAY_SKIN))
        return PAY_SKIN_REWARD_INDEX;
    return rewardId >= 0 && rewardId <= 6 ? rewardId : -1;
}

float HalloweenEvent::BarValue(int32_t count, int32_t loop)
{
    if (loop <= 0)
        return 0.0f;
    // Only the openings since the last full loop count: with a loop of 10, 23 openings give 0.3
    // and 20 give 0.
    return static_cast<float>(count % loop) / static_cast<float>(loop);
}

std::string HalloweenEvent::BarText(int32_t count, int32_t loop, bool justOpened)
{
    // A crate without a big-win loop has no bar to fill: its openings are a plain count.
    if (loop <= 0)
        return std::to_string(count);
    int32_t k = count % loop;
    // With a loop of 10, opening 20 leaves a remainder of 0. Right after the purchase that reads
    // 10/10, to match the bar filling up; on a later show it reads 0/10.
    if (justOpened && count > 0 && k == 0)
        k = loop; // the loop just completed
    return std::to_string(k) + "/" + std::to_string(loop);
}

void HalloweenEvent::ShowBar(engine::UIProgressBar* bar, float value)
{
    if (!bar)
        return;
    bar->value(value);
    if (engine::UIWidget* fg = bar->foregroundWidget.Get())
        fg->gameObject()->SetActive(value > 0.0f);
}

void HalloweenEvent::UpdatePumpkin()
{
    event_screens::ShowTokens(lbEventItem.Get(), goEventItemAlign.Get());
}

void HalloweenEvent::UpdateInfo()
{
    SetText(lbInfo.Get(), KUtil::GetString(5277) + "\n" + KUtil::GetString(5439) + "\n\n" + KUtil::GetString(5440) +
                              "\n" + KUtil::GetString(5441) + "\n");
}

void HalloweenEvent::ShowEvent()
{
    state = State::ExChange;
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(goContent.Get());
    SetActive(goInfo.Get(), false);
    SetActive(goGetReward.Get(), false);
    UpdatePumpkin();
    // Read again on each show, and before the crates below are drawn, because CrateLoop takes its
    // answer from these two fields.
    MAX_TIME_OPEN_SILVER_BOX = LazyEventController::GetMaxTimeOpenToGetBigWin(static_cast<int32_t>(kSilver));
    MAX_TIME_OPEN_GOLDEN_BOX = LazyEventController::GetMaxTimeOpenToGetBigWin(static_cast<int32_t>(kGolden));
    struct Crate
    {
        LazyEventCrate crate;
        engine::UIProgressBar* bar;
        engine::UILabel* label;
    };
    for (const Crate& c : {Crate{kSilver, progressSilver.Get(), lbprogressSilver.Get()},
                           Crate{kGolden, progressGolden.Get(), lbprogressGolden.Get()}}) {
        const int32_t count = OpenedCounter(c.crate);
        const int32_t loop = CrateLoop(c.crate);
        // A crate without a big-win loop has no bar, and its bare count of openings under it would
        // read as nothing a player can place: both stay hidden.
        if (c.bar)
            c.bar->gameObject()->SetActive(loop > 0);
        if (c.label)
            c.label->gameObject()->SetActive(loop > 0);
        ShowBar(c.bar, BarValue(count, loop));
        SetText(c.label, BarText(count, loop, false));
    }
    // The texts and pictures below are set on the first show only; the tokens, bars and counts
    // that change with play have been refreshed above.
    if (!firstTime)
        return;
    firstTime = false;
    const std::string name = KUtil::GetString(100006);
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
    SetText(lbEventName.Get(), upper);
    SetText(lbEventNameInfo.Get(), name);
    SetText(lbSilverPrice.Get(), std::to_string(LazyEventController::GetTokensCost(static_cast<int32_t>(kSilver))));
    SetText(lbGoldenPrice.Get(), std::to_string(LazyEventController::GetTokensCost(static_cast<int32_t>(kGolden))));
    SetText(lbSilverBoxName.Get(), KUtil::GetString(100008));
    SetText(lbGoldenBoxName.Get(), KUtil::GetString(100009));
    // A crate the event's table does not hold (its data not in yet) has no count of openings to
    // a big win: it says nothing rather than "Every -1 openings".
    const auto everyOpenings = [](int32_t openings, const char* colour) {
        return openings > 0 ? KUtil::FormatComposite(KUtil::GetString(5276),
                                                     {std::to_string(openings),
                                                      std::string(colour) + KUtil::GetString(100010) + "[-]"})
                            : std::string();
    };
    SetText(lbSilverDes.Get(), everyOpenings(MAX_TIME_OPEN_SILVER_BOX, "[29EB73]"));
    SetText(lbGoldenDes.Get(), everyOpenings(MAX_TIME_OPEN_GOLDEN_BOX, "[FAFA77]"));
    UpdateInfo();
    const std::string atlas = event_screens::EventAtlas();
    if (atlas.empty())
        return;
    if (EventStatics::FULL_UI) {
        std::vector<engine::UISprite*> icons{silverBoxTokenIcon.Get(), goldenBoxTokenIcon.Get()};
        if (engine::GameObject* group = goEventItemAlign.Get())
            if (engine::Transform* icon = group->transform()->Find("Icon"))
                icons.push_back(icon->gameObject()->GetComponent<engine::UISprite>());
        for (engine::UISprite* icon : icons)
            if (icon) {
                icon->atlas(atlas);
                icon->spriteName("EventToken");
            }
    }
    if (engine::UISprite* panel = silverBoxPanel.Get()) {
        panel->atlas(atlas);
        panel->spriteName("SilverTrunkPanel");
    }
    if (engine::UISprite* panel = goldenBoxPanel.Get()) {
        panel->atlas(atlas);
        panel->spriteName("GoldTrunkPanel");
    }
    // Only the atlas is set here. BuyBox picks the sprites, since both crates share these two
    // pictures.
    for (engine::UISprite* box : {boxClosed.Get(), boxOpened.Get()})
        if (box)
            box->atlas(atlas);
}

// True from the purchase until ShakeDone, and also while a full bar waits to empty. The rest of
// the reveal may have none of these flags set, so an action that must not interrupt it has to test
// state as well.
bool HalloweenEvent::IsPlayEffect() const
{
    return isOpeningSilverBox || isOpeningGoldenBox || willResetSilverBox || willResetGoldenBox;
}

// False for the two skins, which keeps them out of the shuffle in BuyBox; other ids may trade
// places.
bool HalloweenEvent::CanRandomRewardAppear(int32_t rewardId)
{
    return rewardId != static_cast<int32_t>(LazyEventRewardEnum::FARM_SKIN) &&
           rewardId != static_cast<int32_t>(LazyEventRewardEnum::PAY_SKIN);
}

void HalloweenEvent::ShowInfo()
{
    if (!IsPlayEffect())
        SetActive(goInfo.Get(), true);
}

void HalloweenEvent::HideInfo()
{
    SetActive(goInfo.Get(), false);
}

void HalloweenEvent::GotoHalloweenQuest()
{
    if (IsPlayEffect())
        return;
    Hide();
    if (GuiQuestEvent* quest = GuiQuestEvent::Get())
        quest->ShowQuest(2);
}

void HalloweenEvent::Hide()
{
    // The screen does not close while an opening is being shown, so the reveal's routines and
    // animation events still find it open.
    if (IsPlayEffect() || state == State::Reiceve)
        return;
    GuiManager* gui = GuiManager::Existing();
    event_screens::CloseDialog(goContent.Get());
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The map state is cleared before the ad check and the rating, so both run with the event no
    // longer marked as open.
    system->subMapState(SubMapState::MAP_STATE_NONE);
    system->CheckForShowingAd();
    if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
        map->waitingbackfromquest = false;
    // Shown once for each request: the flag is cleared so that the next close does not ask again.
    if (system->isShowRate) {
        system->ShowRatingGame();
        system->isShowRate = false;
    }
}

void HalloweenEvent::BuySilverBox()
{
    BuyBox(kSilver);
}

void HalloweenEvent::BuyGoldenBox()
{
    BuyBox(kGolden);
}

void HalloweenEvent::BuyBox(LazyEventCrate crate)
{
    KSystem* system = KSystem::instance();
    // One opening at a time: a tap during an opening, a bar's reset or the reveal does nothing.
    if (!system || IsPlayEffect() || state == State::Reiceve)
        return;
    const int32_t crateId = static_cast<int32_t>(crate);
    const int32_t cost = LazyEventController::GetTokensCost(crateId);
    // Has to come before the balance test: a negative cost would pass it with an empty balance,
    // and the payment of -cost would then add tokens.
    if (cost < 0) {
        engine::Log::Warning("box event: crate {} has no row; nothing opens", crateId);
        return;
    }
    if (system->lazyEventTokens() < cost) {
        DialogNotEnoughController::Open({DialogNotEnoughController::eTypeMoney::Pumpkin, 0, -1});
        return;
    }
    const bool silver = crate == kSilver;
    // From here the opening is paid for. A return added between this line and GiveHalloweenGift
    // would spend the tokens with nothing granted.
    AddLazyEventTokens(*system, -cost);
    (silver ? isOpeningSilverBox : isOpeningGoldenBox) = true;
    // The bar's run measures itself from zero for each opening. A value left from the last run is
    // already above the step and would keep this run, and with it the reveal, from starting.
    curProgress = 0.0f;
    if (engine::UISprite* closed = boxClosed.Get())
        closed->spriteName(silver ? SILVER_BOX_CLOSED_SPRITE_NAME : GOLDEN_BOX_CLOSED_SPRITE_NAME);
    if (engine::UISprite* opened = boxOpened.Get())
        opened->spriteName(silver ? SILVER_BOX_OPENED_SPRITE_NAME : GOLDEN_BOX_OPENED_SPRITE_NAME);
    // Tests for the player's first opening of either crate, so it has to stand before the counter
    // goes up.
    if (system->userData.SilverBoxOpened < 1 && system->userData.GoldenBoxOpened < 1)
        AppsflyerEventTracking::TrackEventPlayEvent(EventStatics::currentEventCodeName, EventStatics::Form);
    // counter is the profile's own number. The increment comes before the bar text and the roll,
    // which both take the count with this opening included.
    int32_t& counter = OpenedCounter(crate);
    ++counter;
    SetText(silver ? lbprogressSilver.Get() : lbprogressGolden.Get(), BarText(counter, CrateLoop(crate), true));

    // Ownership is read before the grant, so the roll knows which skins the player had going in.
    const bool ownFarm = OwnsSkin(EventStatics::eventFarmGun, EventStatics::eventFarmSkinId);
    const bool ownPay = OwnsSkin(EventStatics::eventPayGun, EventStatics::eventPaySkinId);
    std::optional<std::vector<LazyEventReward>> rolled =
        LazyEventController::GetRewards(crateId, counter, !system->userData.isLazyEventPaidUser, ownFarm, ownPay);
    curRewards = rolled ? std::move(*rolled) : std::vector<LazyEventReward>{};
    // A paid opening is never empty: when the roll fails or brings nothing, 1000 cash stands in.
    if (curRewards.empty())
        curRewards.push_back(LazyEventReward(static_cast<int32_t>(LazyEventRewardEnum::CASH), 1000, ""));
    // The reveal's order: skins keep their places, the rest are shuffled among themselves.
    const int32_t count = static_cast<int32_t>(curRewards.size());
    // Each turn that finds a reward other than a skin draws a place from the whole list and swaps
    // unless a skin stands there. For cash, skin, gold: a draw of 2 at place 0 gives gold, skin,
    // cash, and a draw of 1 at place 2 then changes nothing.
    for (int32_t i = 0; i < count; ++i) {
        if (!CanRandomRewardAppear(curRewards[static_cast<size_t>(i)].rewardId))
            continue;
        const int32_t j = engine::Random::Range(0, count);
        if (CanRandomRewardAppear(curRewards[static_cast<size_t>(j)].rewardId))
            std::swap(curRewards[static_cast<size_t>(i)], curRewards[static_cast<size_t>(j)]);
    }
    // Gathered for the tracking call below; gold stays 0 when the crate brings none.
    int32_t gold = 0;
    bool farm = false, pay = false;
    for (const LazyEventReward& reward : curRewards) {
        if (reward.rewardId == static_cast<int32_t>(LazyEventRewardEnum::GOLD))
            gold = reward.amount;
        farm |= reward.rewardId == static_cast<int32_t>(LazyEventRewardEnum::FARM_SKIN);
        pay |= reward.rewardId == static_cast<int32_t>(LazyEventRewardEnum::PAY_SKIN);
    }
    TrackingManager::LazyEvent_OpenCrate(static_cast<TrackingManager::LazyEventCrate>(crate), cost, gold, farm, pay);
    AppsflyerEventTracking::TrackEventOpenEventBox(EventStatics::currentEventCodeName,
                                                   static_cast<AppsflyerEventTracking::LazyEventCrate>(crate));
    TrackingManager::LogFirebase_OpenLootbox(silver ? "CHEAP" : "EPIC", EventStatics::currentEventCodeName);
    // The payment and the rewards reach the store together, before anything is shown.
    GiveHalloweenGift();
    // A crate without a loop has no bar to run: the reveal starts at once.
    if (CrateLoop(crate) <= 0)
        ShowHalloweenBoxReward();
}

// Applies curRewards to the profile and saves at the end. BuyBox has already taken the tokens and
// raised the counter, so this save carries the payment along with the rewards. The reveal reads
// curRewards again later, but only to show it.
void HalloweenEvent::GiveHalloweenGift()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    std::vector<EventReward> others;
    for (const LazyEventReward& reward : curRewards) {
        switch (static_cast<LazyEventRewardEnum>(reward.rewardId)) {
        case LazyEventRewardEnum::CASH:
            AddGameMoneyInvi(*system, reward.amount);
            break;
        case LazyEventRewardEnum::GOLD:
            AddPayMoneyInvi(*system, reward.amount);
            break;
        case LazyEventRewardEnum::BOOST_50DAMAGE:
            AddBoostItems(*system, BoostItems::IncreaseDamage50, reward.amount);
            break;
        case LazyEventRewardEnum::BOOST_30FIRERATE:
            AddBoostItems(*system, BoostItems::IncreaseFireSpeed30, reward.amount);
            break;
        case LazyEventRewardEnum::BOOST_X2CRITICAL:
            AddBoostItems(*system, BoostItems::DoubleFatalRate, reward.amount);
            break;
        case LazyEventRewardEnum::ITEM_GRENADE:
            UpdateGrenades(*system, reward.amount);
            break;
        case LazyEventRewardEnum::ITEM_AIDKIT:
            UpdateAidKit(*system, reward.amount);
            break;
        case LazyEventRewardEnum::FARM_SKIN:
            // The skin comes from the current event's gun and skin id; the reward's amount plays
            // no part.
            UnlockGunByEvent(*system, EventStatics::eventFarmGun, EventStatics::eventFarmSkinId);
            break;
        case LazyEventRewardEnum::PAY_SKIN:
            UnlockGunByEvent(*system, EventStatics::eventPayGun, EventStatics::eventPaySkinId);
            break;
        default:
            // A kind the crate screen has no picture for still pays, through the event grants.
            others.emplace_back(reward.rewardId, reward.amount);
            break;
        }
    }
    if (!others.empty())
        LazyEventController::GiveEventReward(others, true);
    system->isGameResourceChanged = true;
    SaveGame(*system);
}

void HalloweenEvent::FrameUpdate()
{
    event_screens::ShowEventTime(lbEventTime.Get(), timeShown_);
    if (isOpeningSilverBox || isOpeningGoldenBox)
        UpdateOpenBoxProgress();
    // A full bar empties only after the reveal has closed, when DoneHalloweenBoxReward sets the
    // state back; until then it stays full.
    if (state == State::ExChange && (willResetSilverBox || willResetGoldenBox))
        UpdateResetBox();
    if (isPlayFirework && engine::Time::time() > lastTimePlayFirework + deltaTimePlayFirework) {
        PlayFirework();
        lastTimePlayFirework = engine::Time::time();
    }
}

void HalloweenEvent::UpdateOpenBoxProgress()
{
    // The opening flag stays set until ShakeDone, so this method is still called during the first
    // part of the reveal and must do nothing there.
    if (state == State::Reiceve)
        return;
    const LazyEventCrate crate = isOpeningSilverBox ? kSilver : kGolden;
    const int32_t loop = CrateLoop(crate);
    if (loop <= 0)
        return;
    // One opening is worth one step of the bar. At 0.1 a second, a loop of 10 makes a step of 0.1
    // and a run of about one second; a loop of 20 takes about half a second.
    const float step = 1.0f / static_cast<float>(loop);
    if (curProgress > step)
        return;
    engine::UIProgressBar* bar = crate == kSilver ? progressSilver.Get() : progressGolden.Get();
    const float delta = 0.1f * engine::Time::deltaTime();
    curProgress += delta;
    // curProgress drives the run, not the bar, so the reveal still comes when the bar is missing.
    if (bar)
        ShowBar(bar, bar->value() + delta);
    if (curProgress <= step)
        return;
    const int32_t counter = OpenedCounter(crate);
    // The last addition overshoots the step a little, so the bar is set to its exact value. When
    // the loop completes, say at opening 20 with a loop of 10, BarValue would give 0; the bar is
    // shown full instead and marked to be emptied later.
    if (counter > 0 && counter % loop == 0) {
        ShowBar(bar, 1.0f);
        (crate == kSilver ? willResetSilverBox : willResetGoldenBox) = true;
    } else {
        ShowBar(bar, BarValue(counter, loop));
    }
    ShowHalloweenBoxReward();
}

void HalloweenEvent::UpdateResetBox()
{
    // One opening runs at a time, so at most one of the two flags is set.
    const bool silver = willResetSilverBox;
    engine::UIProgressBar* bar = silver ? progressSilver.Get() : progressGolden.Get();
    const int32_t loop = CrateLoop(silver ? kSilver : kGolden);
    // Falls by 0.75 a second, so a full bar empties in about 1.3 seconds. A missing bar counts as
    // empty, which lets the flag below clear at once; BuyBox and Hide do nothing while it is set.
    const float value = bar ? bar->value() - 0.75f * engine::Time::deltaTime() : 0.0f;
    if (bar && value > 0.0f) {
        bar->value(value);
        return;
    }
    ShowBar(bar, 0.0f);
    SetText(silver ? lbprogressSilver.Get() : lbprogressGolden.Get(), "0/" + std::to_string(loop));
    (silver ? willResetSilverBox : willResetGoldenBox) = false;
}

// Starts the reveal, either from the end of the bar's run or straight from BuyBox when the crate
// has no loop. It has to undo what the last reveal left behind: the reward pictures, the opened
// crate and the index.
void HalloweenEvent::ShowHalloweenBoxReward()
{
    Music(0.0f);
    state = State::Reiceve;
    for (engine::Ref<engine::GameObject>& item : rewardItems)
        SetActive(item.Get(), false);
    // Locked until ShowClaimBtn; a tap before that would skip a reward not yet seen.
    claimEnabled = false;
    if (engine::UIBoxCollider* claim = btnClaim.Get())
        claim->enabled(false);
    curRewardIndex = 0;
    SetActive(goGetReward.Get(), true);
    ScaleTween(scaleClaimReward.Get(), 0.0f, 1.0f);
    SetActive(ObjectOf(boxClosed), true);
    SetActive(ObjectOf(boxOpened), false);
    SetActive(BoxLightEffect.Get(), true);
    SetActive(OpenEffect.Get(), false);
    StartRoutine(ShakeLater(0.7f));
}

engine::Routine HalloweenEvent::ShakeLater(float delay)
{
    co_await engine::WaitSeconds(delay);
    Trigger(boxClosedAnim, "Shake");
}

// The end of the shake swaps the crates. The opening flags can go, as state now blocks purchases
// and closing on its own; a bar waiting to empty has its own flag.
void HalloweenEvent::ShakeDone()
{
    isOpeningSilverBox = false;
    isOpeningGoldenBox = false;
    SetActive(ObjectOf(boxClosed), false);
    Trigger(boxClosedAnim, "Idle");
    Trigger(boxOpenedAnim, "Open");
    Sound(EffectID::Grenades_Explose, 0.0f, 0.25f);
    StartRoutine(ShowOpenedNextFrame());
}

engine::Routine HalloweenEvent::ShowOpenedNextFrame()
{
    // The Open trigger was set a frame earlier, so the opened crate appears with its animation
    // already asked for.
    co_await engine::NextFrame();
    SetActive(ObjectOf(boxOpened), true);
    SetActive(OpenEffect.Get(), true);
    RestartParticles(OpenEffect.Get());
}

void HalloweenEvent::OpenDone()
{
    StartRoutine(ClaimLater(0.5f));
}

engine::Routine HalloweenEvent::ClaimLater(float delay)
{
    co_await engine::WaitSeconds(delay);
    Claim();
}

// Starts the showing of the reward at curRewardIndex and grants nothing. It is reached from
// ClaimLater for the first reward and from OnBtnClaim for the next ones.
void HalloweenEvent::Claim()
{
    Trigger(boxOpenedAnim, "Get");
    Sound(EffectID::GiftReiceve, 0.75f);
    StartRoutine(ItemIdleLater(0.25f));
}

engine::Routine HalloweenEvent::ItemIdleLater(float delay)
{
    co_await engine::WaitSeconds(delay);
    Trigger(itemShowAnim, "Idle");
}

void HalloweenEvent::ShowReward()
{
    // The index equals the number of rewards once the last one is claimed, so an animation event
    // that comes late is ignored here.
    if (curRewardIndex < 0 || static_cast<size_t>(curRewardIndex) >= curRewards.size())
        return;
    ShowItem(DisplayIndex(curRewards[static_cast<size_t>(curRewardIndex)].rewardId));
    Trigger(itemShowAnim, "Show");
}

void HalloweenEvent::ShowItem(int32_t position)
{
    // OnBtnClaim runs a fade to 0 between rewards, so the root is made opaque again before the
    // next one.
    if (engine::UIWidget* root = ItemRoot.Get())
        root->alpha(1.0f);
    // With position -1 no index matches, so the pictures are all hidden and the method ends below;
    // the reward itself has been granted already.
    for (size_t i = 0; i < rewardItems.size(); ++i)
        SetActive(rewardItems[i].Get(), static_cast<int32_t>(i) == position);
    if (position < 0 || static_cast<size_t>(position) >= rewardItems.size())
        return;
    engine::GameObject* item = rewardItems[static_cast<size_t>(position)].Get();
    if (!item)
        return;
    const LazyEventReward& reward = curRewards[static_cast<size_t>(curRewardIndex)];
    engine::UISprite* picture = item->GetComponent<engine::UISprite>();
    if (picture)
        picture->color(engine::Color::white());
    if (position == FARM_SKIN_REWARD_INDEX || position == PAY_SKIN_REWARD_INDEX) {
        const bool farm = position == FARM_SKIN_REWARD_INDEX;
        const std::string& gun = farm ? EventStatics::eventFarmGun : EventStatics::eventPayGun;
        const ConfigWeapon* weapons = ConfigManager::instance().configItem();
        const ItemConfig* row = weapons ? weapons->GetConfigByName(gun) : nullptr;
        if (picture && row) {
            // The sprite is the gun's picName, an underscore and the skin id, so skin 3 of a gun
            // whose picName is ak gives ak_3.
            const std::string sprite =
                row->picName + "_" +
                std::to_string(farm ? EventStatics::eventFarmSkinId : EventStatics::eventPaySkinId);
            picture->spriteName(sprite);
            const auto fit = [](engine::UISprite& s) {
                s.MakePixelPerfect();
                s.transform()->localScale(engine::Vector3(0.25f, 0.25f, 0.25f));
            };
            if (KUtil::CheckAtlatHaveSprite(*picture, false)) {
                fit(*picture);
            } else if (KSystem* system = KSystem::instance()) {
                // The download can end after the picture is gone, hence the Ref, and without
                // bringing the sprite, hence the second atlas check.
                engine::Ref<engine::UISprite> held(picture);
                RequestDownloadSkinFromCDN(
                    *system, sprite,
                    [held, fit] {
                        if (engine::UISprite* s = held.Get(); s && KUtil::CheckAtlatHaveSprite(*s, false))
                            fit(*s);
                    },
                    nullptr, false);
            }
        }
        if (engine::Transform* name = item->transform()->Find("name"))
            if (engine::UILabel* label = name->gameObject()->GetComponent<engine::UILabel>()) {
                label->text(farm ? EventStatics::eventFarmSkinName : EventStatics::eventPaySkinName);
                label->color(farm ? EventStatics::eventFarmSkinColorName : EventStatics::eventPaySkinColorName);
            }
    }
    if (engine::Transform* number = item->transform()->Find("number"))
        if (engine::UILabel* label = number->gameObject()->GetComponent<engine::UILabel>()) {
            const bool gold = reward.rewardId == static_cast<int32_t>(LazyEventRewardEnum::GOLD);
            // Ids 2 to 6 are shown as counts with an x: an amount of 3 reads x3, while other ids
            // show the bare number, such as 1000.
            const bool item26 = reward.rewardId >= 2 && reward.rewardId <= 6;
            label->color(gold ? engine::Color::yellow() : engine::Color::white());
            label->text(fmt::format("{}{}", item26 ? "x" : "", reward.amount));
        }
}

void HalloweenEvent::ShowClaimBtn()
{
    claimEnabled = true;
    if (engine::UIBoxCollider* claim = btnClaim.Get())
        claim->enabled(true);
    const int32_t id = curRewardIndex >= 0 && static_cast<size_t>(curRewardIndex) < curRewards.size()
                           ? curRewards[static_cast<size_t>(curRewardIndex)].rewardId
                           : -1;
    // Skins set off fireworks faster: every 0.35 seconds for FARM_SKIN and 0.5 for PAY_SKIN,
    // against 1 second for the rest.
    deltaTimePlayFirework = id == static_cast<int32_t>(LazyEventRewardEnum::FARM_SKIN)  ? 0.35f
                            : id == static_cast<int32_t>(LazyEventRewardEnum::PAY_SKIN) ? 0.5f
                                                                                        : 1.0f;
    isPlayFirework = true;
    // Set back by a full interval so that the first firework is due almost at once rather than
    // after a wait.
    lastTimePlayFirework = engine::Time::time() - deltaTimePlayFirework;
}

void HalloweenEvent::OnBtnClaim()
{
    // The button shows what is already granted: a tap before the next reward is up does nothing.
    if (!claimEnabled || state != State::Reiceve)
        return;
    // Locked at once, so a quick second tap cannot move the index past a reward.
    claimEnabled = false;
    if (engine::UIBoxCollider* claim = btnClaim.Get())
        claim->enabled(false);
    isPlayFirework = false;
    if (engine::TweenAlpha* fade = alphaItem.Get()) {
        fade->enabled(true);
        fade->from = 1.0f;
        fade->to = 0.0f;
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    // With 3 rewards the index goes 0, 1, 2, and the third tap makes it 3, which ends the reveal.
    ++curRewardIndex;
    if (static_cast<size_t>(curRewardIndex) < curRewards.size()) {
        Claim();
        return;
    }
    SetActive(BoxLightEffect.Get(), false);
    ScaleTween(scaleClaimReward.Get(), 1.0f, 0.0f);
    // The delay gives the shrink started above time to play before DoneHalloweenBoxReward hides
    // the reveal.
    StartRoutine(DoneLater(0.35f));
}

engine::Routine HalloweenEvent::DoneLater(float delay)
{
    co_await engine::WaitSeconds(delay);
    DoneHalloweenBoxReward();
}

void HalloweenEvent::DoneHalloweenBoxReward()
{
    SetActive(goGetReward.Get(), false);
    // The map's gold and cash are refreshed only now, though the profile has held the rewards
    // since the purchase.
    if (GuiManager* gui = GuiManager::Existing())
        if (ControlMap2D* map = gui->bigMap.Get())
            map->UpdateGoldAndCash();
    // Purchases and closing are allowed again from here, or, after a completed loop, once
    // FrameUpdate has emptied the full bar.
    state = State::ExChange;
    Music(1.0f);
}

void HalloweenEvent::PlayFirework()
{
    engine::GameObject* root = fireworkEffectRoot.Get();
    if (!root)
        return;
    const auto& children = root->transform()->children();
    if (children.empty())
        return;
    // The children are used in turn. The index is checked before use, so it goes back to 0 after
    // the last one and also when there are now fewer children.
    if (fireworkIndex < 0 || static_cast<size_t>(fireworkIndex) >= children.size())
        fireworkIndex = 0;
    engine::Transform* child = children[static_cast<size_t>(fireworkIndex)];
    // Bursts land within 250 to either side of the centre and, with y running from 222 - 200 up to
    // 222 + 50, between 22 and 272 in height.
    const float x = static_cast<float>(engine::Random::Range(-250, 250));
    const float y = 222.0f + static_cast<float>(engine::Random::Range(-200, 50));
    child->localPosition(engine::Vector3{x, y, 0.0f});
    RestartParticles(child->gameObject());
    ++fireworkIndex;
    Sound(EffectID::FireWork, 0.0f, 0.4f);
}

void HalloweenEvent::OnContentEnable()
{
    StartRoutine(RecentreNextFrame());
}

engine::Routine HalloweenEvent::RecentreNextFrame()
{
    // The token count is laid out again one frame after the content is enabled, on top of the
    // update ShowEvent makes itself.
    co_await engine::NextFrame();
    UpdatePumpkin();
}
