/*
 * Runs the battle pass screen: the tier board, its progress, reward claims, reward boxes and
 * detail panels. ShowEvent builds the board on the first opening and refreshes it on later ones.
 * Each tier gets a light container at a fixed place, while a small window of columns (items) is
 * moved between the containers as the board scrolls. The progress itself lives in KSystem's user
 * data, and after a change the Update methods copy it to the widgets. FrameUpdate drives the
 * countdown, the pulsing buttons, the sliding window and the effects while the content is visible.
 */
#include "game/event_modes/BattlePassEvent.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/TrackingManager.h"
#include "game/event_modes/battlepass/BattlePassDialogs.h"
#include "game/event_modes/battlepass/BattlePassEventItem.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/events/EventRewardCells.h"
#include "game/events/LazyEventController.h"
#include "game/profile/Boosts.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Rank.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/results/OpenBoxScreen.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"
#include "game/shop/ItemGloveDetail.h"
#include "game/shop/ItemSkinDetail.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

namespace {

// The second fixed big reward shows this tier, or the board's last one when it is shorter.
constexpr int32_t kSecondBigRewardTier = 60;
// 3 days and 1 second in ticks: from here the event's time shows green.
constexpr int64_t kGreenTimeTicks = 2'592'010'000'000;

// Accepts an object or a component and does nothing when the reference is empty, so callers can
// switch optional widgets without testing them.
template <typename C> void Active(const engine::Ref<C>& ref, bool on)
{
    if (C* c = ref.Get()) {
        if constexpr (std::is_same_v<C, engine::GameObject>)
            c->SetActive(on);
        else
            c->gameObject()->SetActive(on);
    }
}

// Looks at the whole hierarchy: an object that is switched on under a hidden parent counts as
// inactive, as does an empty reference.
template <typename C> bool IsActive(const engine::Ref<C>& ref)
{
    if (C* c = ref.Get()) {
        if constexpr (std::is_same_v<C, engine::GameObject>)
            return c->activeInHierarchy();
        else
            return c->gameObject()->activeInHierarchy();
    }
    return false;
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

std::string Upper(std::string text)
{
    // The cast to unsigned char is required, since toupper is undefined for negative values and a
    // plain char holding a UTF-8 byte may be negative.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void Notice(int32_t textId)
{
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, "Notice", KUtil::GetString(textId), [] { KMessageBox::HideExisting(); });
}

// Signed, so that it can be compared with tiers and passed to std::min and std::clamp without
// mixing types.
int32_t BoardSize()
{
    return static_cast<int32_t>(LazyEventController::GetForm4Board().size());
}

} // namespace

SP_REGISTER_COMPONENT(
    BattlePassEvent, "BattlePassEvent", engine::Field("goContent", &BattlePassEvent::goContent),
    engine::Field("goInfo", &BattlePassEvent::goInfo), engine::Field("goSkinDetail", &BattlePassEvent::goSkinDetail),
    engine::Field("glovedetail", &BattlePassEvent::glovedetail),
    engine::Field("collectAllRewards", &BattlePassEvent::collectAllRewards),
    engine::Field("boxinfo", &BattlePassEvent::boxinfo), engine::Field("lbEventName", &BattlePassEvent::lbEventName),
    engine::Field("lbEventNameInfo", &BattlePassEvent::lbEventNameInfo),
    engine::Field("lbEventTime", &BattlePassEvent::lbEventTime), engine::Field("lbInfo", &BattlePassEvent::lbInfo),
    engine::Field("lbTier", &BattlePassEvent::lbTier), engine::Field("lbTierProcess", &BattlePassEvent::lbTierProcess),
    engine::Field("sliderProgress", &BattlePassEvent::sliderProgress),
    engine::Field("eventTokenIcon", &BattlePassEvent::eventTokenIcon),
    engine::Field("normalBoxIcon", &BattlePassEvent::normalBoxIcon),
    engine::Field("vipBoxIcon", &BattlePassEvent::vipBoxIcon),
    engine::Field("normalBoxIconDisable", &BattlePassEvent::normalBoxIconDisable),
    engine::Field("vipBoxIconDisable", &BattlePassEvent::vipBoxIconDisable),
    engine::Field("lbNomalBox", &BattlePassEvent::lbNomalBox), engine::Field("lbVipBox", &BattlePassEvent::lbVipBox),
    engine::Field("btnNormalBox", &BattlePassEvent::btnNormalBox),
    engine::Field("btnVipBox", &BattlePassEvent::btnVipBox),
    engine::Field("btnNormalBoxDisable", &BattlePassEvent::btnNormalBoxDisable),
    engine::Field("btnVipBoxDisable", &BattlePassEvent::btnVipBoxDisable),
    engine::Field("battlePassItemTemplate", &BattlePassEvent::battlePassItemTemplate),
    engine::Field("battlePassContainerTemplate", &BattlePassEvent::battlePassContainerTemplate),
    engine::Field("boardGrid", &BattlePassEvent::boardGrid), engine::Field("boardPanel", &BattlePassEvent::boardPanel),
    engine::Field("boardScrollView", &BattlePassEvent::boardScrollView),
    engine::Field("highlightItem", &BattlePassEvent::highlightItem),
    engine::Field("bigReward", &BattlePassEvent::bigReward), engine::Field("bigReward2", &BattlePassEvent::bigReward2),
    engine::Field("gridButtonsRight", &BattlePassEvent::gridButtonsRight),
    engine::Field("btnUpgradeBattlePass", &BattlePassEvent::btnUpgradeBattlePass),
    engine::Field("btnMoreTier", &BattlePassEvent::btnMoreTier),
    engine::Field("btnCollectAll", &BattlePassEvent::btnCollectAll),
    engine::Field("rewardList", &BattlePassEvent::rewardList), engine::Field("btnBack", &BattlePassEvent::btnBack),
    engine::Field("listRighBtns", &BattlePassEvent::listRighBtns));

// Binds message names to the handlers. The strings are what a sender uses, so renaming a method is
// harmless as long as its string stays the same.
BattlePassEvent::BattlePassEvent()
{
    RegisterMessage<BattlePassEvent>("Init", &BattlePassEvent::Init);
    RegisterMessage<BattlePassEvent>("AutoScale34", &BattlePassEvent::AutoScale34);
    RegisterMessage<BattlePassEvent>("AutoScale85", &BattlePassEvent::AutoScale85);
    RegisterMessage<BattlePassEvent>("Hide", &BattlePassEvent::Hide);
    RegisterMessage<BattlePassEvent>("ShowInfo", &BattlePassEvent::ShowInfo);
    RegisterMessage<BattlePassEvent>("HideInfo", &BattlePassEvent::HideInfo);
    RegisterMessage<BattlePassEvent>("ShowPurchaseTier", &BattlePassEvent::ShowPurchaseTier);
    RegisterMessage<BattlePassEvent>("ShowBattlePassPacks", &BattlePassEvent::ShowBattlePassPacks);
    RegisterMessage<BattlePassEvent>("OnCollectAll", &BattlePassEvent::OnCollectAll);
    RegisterMessage<BattlePassEvent>("OnNormalBoxClick", &BattlePassEvent::OnNormalBoxClick);
    RegisterMessage<BattlePassEvent>("OnVipBoxClick", &BattlePassEvent::OnVipBoxClick);
    RegisterMessage<BattlePassEvent>("ShowNormalBoxInfo", &BattlePassEvent::ShowNormalBoxInfo);
    RegisterMessage<BattlePassEvent>("ShowVipBoxInfo", &BattlePassEvent::ShowVipBoxInfo);
    RegisterMessage<BattlePassEvent>("HideBoxInfo", &BattlePassEvent::HideBoxInfo);
    RegisterMessage<BattlePassEvent>("HideCollectAll", &BattlePassEvent::HideCollectAll);
    RegisterMessage<BattlePassEvent>("HideDetails", &BattlePassEvent::HideDetails);
}

BattlePassEvent* BattlePassEvent::Instance()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<BattlePassEvent>(LazyScreen::battlePassEvent) : nullptr;
}

// Asks for the lazy screen when it is already built and otherwise searches the scene, unlike
// Instance, which requests it outright. Use this one where a screen that was not opened yet should
// be left alone.
BattlePassEvent* BattlePassEvent::Find()
{
    GuiManager* gui = GuiManager::Existing();
    if (gui && gui->IsLazyScreenBuilt(LazyScreen::battlePassEvent))
        return gui->lazyScreen<BattlePassEvent>(LazyScreen::battlePassEvent);
    return engine::FindObjectOfType<BattlePassEvent>(true);
}

void BattlePassEvent::Init()
{
    // Dropped first, so a repeated Init leaves one subscription rather than two.
    tokenSubscription_.list.clear();
    if (KSystem* system = KSystem::instance())
        tokenSubscription_.list.push_back(
            system->LazyEventTokensChange.Subscribe([this] { UpdateBtnCollectAllStatus(); }));
}

// The handlers capture this, so the subscriptions must not outlive the screen.
void BattlePassEvent::OnDestroyed()
{
    tokenSubscription_.list.clear();
    boxSubscriptions_.list.clear();
}

void BattlePassEvent::AutoScale34()
{
    // Scales an object evenly and moves it when a position is given; with nullopt it keeps its
    // place.
    const auto place = [](engine::GameObject* go, float scale, std::optional<engine::Vector3> at) {
        if (!go)
            return;
        go->transform()->localScale(engine::Vector3{scale, scale, scale});
        if (at)
            go->transform()->localPosition(*at);
    };
    place(rewardList.Get(), 0.75f, engine::Vector3{-18.0f, -35.0f, 0.0f});
    place(goInfo.Get(), 0.85f, std::nullopt);
    place(btnBack.Get(), 0.8f, engine::Vector3{28.0f, 281.0f, 0.0f});
    place(gridButtonsRight.Get(), 0.8f, engine::Vector3{-86.0f, -270.0f, 0.0f});
    place(collectAllRewards ? collectAllRewards->gameObject() : nullptr, 0.85f, std::nullopt);
}

void BattlePassEvent::AutoScale85()
{
    if (engine::GameObject* list = rewardList.Get()) {
        list->transform()->localScale(engine::Vector3{0.9f, 0.9f, 0.9f});
        list->transform()->localPosition(engine::Vector3{-17.0f, -46.0f, 0.0f});
    }
}

// The reached tier limited to the board, for the window and the scroll position: tier 72 on a
// board of 60 gives 60, and a missing system gives 0. The larger of totaltier and the current size
// is the limit.
int32_t BattlePassEvent::ShownTier() const
{
    const KSystem* system = KSystem::instance();
    const int32_t reached = system ? system->userData.battlePassTier : 0;
    return std::clamp(reached, 0, std::max(totaltier, BoardSize()));
}

// The next multiple of five above the tier, capped at the board's end. With 60 tiers, 0 and 4 give
// 5, 5 gives 10, and 58 and 60 give 60. The integer division relies on a tier of 0 or more.
int32_t BattlePassEvent::NextBigTier(int32_t tier, int32_t total)
{
    return std::min(tier / 5 * 5 + 5, total);
}

// Opens the screen. The order matters: overlays left from the last visit are closed, the counts
// are settled, and then the board is built or refreshed from those counts.
void BattlePassEvent::ShowEvent()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& u = system->userData;
    // A negative stored tier is raised to 0 in the user data itself, because the tier arithmetic
    // below counts from 0.
    u.battlePassTier = std::max(u.battlePassTier, 0);
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(goContent.Get());
    Active(goInfo, false);
    Active(goSkinDetail, false);
    Active(glovedetail, false);
    Active(collectAllRewards, false);
    Active(boxinfo, false);
    // The state is taken when no other sub-map owns it; an owner already set stays. Hide gives it
    // back under the matching condition.
    if (system->subMapState() == SubMapState::MAP_STATE_NONE)
        system->subMapState(SubMapState::MAP_STATE_BATTLE_PASS);

    Active(btnUpgradeBattlePass, !u.isLazyEventPaidUser);
    // Its counts turn the tokens gathered so far into tiers first: every later step sees them.
    UpdateBtnCollectAllStatus();
    LayoutRightButtons();
    UpdateBtnMoreTierStatus();

    const std::vector<ConfigLazyEvent4BattlePassRecord> board = LazyEventController::GetForm4Board();
    NormalBoxChange();
    VipBoxChange();
    // On a later opening the containers come first: UpdateReward copies their records into the
    // columns and scrolls by their positions. The records may have changed since the last visit.
    if (isInit) {
        RepositionContainers();
        UpdateReward();
        if (BattlePassEventItem* preview = highlightItem.Get())
            preview->UpdateReward();
        UpdateStatus();
    } else {
        isInit = true;
        // These stay subscribed while the screen is closed, so the box counters are current
        // whenever a box is gained or spent.
        boxSubscriptions_.list.clear();
        boxSubscriptions_.list.push_back(system->BattlePassNormalBoxChange.Subscribe([this] { NormalBoxChange(); }));
        boxSubscriptions_.list.push_back(system->BattlePassVipBoxChange.Subscribe([this] { VipBoxChange(); }));
        const std::string name = KUtil::GetString(100006);
        SetText(lbEventName, Upper(name));
        SetText(lbEventNameInfo, name);
        UpdateInfo();
        GuiManager* gui = GuiManager::Existing();
        const std::string eventAtlas = gui ? gui->uiAtlasEventCDN : std::string();
        // Without an event atlas the icons keep the sprites they came with. The token icon also
        // needs FULL_UI; the box icons do not.
        if (!eventAtlas.empty()) {
            if (EventStatics::FULL_UI)
                if (engine::UISprite* token = eventTokenIcon.Get()) {
                    token->atlas(eventAtlas);
                    token->spriteName("EventToken");
                }
            for (auto [icon, sprite] : {std::pair{normalBoxIcon.Get(), SILVER_BOX_CLOSED_SPRITE_NAME},
                                        std::pair{normalBoxIconDisable.Get(), SILVER_BOX_CLOSED_SPRITE_NAME},
                                        std::pair{vipBoxIcon.Get(), GOLDEN_BOX_CLOSED_SPRITE_NAME},
                                        std::pair{vipBoxIconDisable.Get(), GOLDEN_BOX_CLOSED_SPRITE_NAME}})
                if (icon) {
                    icon->atlas(eventAtlas);
                    icon->spriteName(sprite);
                }
        }
        // Before UpdateStatus, which refreshes the claim state of the columns made here.
        InitRankReward();
        UpdateStatus();
    }

    // The two fixed big rewards: tier 1's and tier 60's second pass reward; a board of fewer tiers
    // shows its last tier's.
    if (!board.empty()) {
        const ConfigLazyEvent4BattlePassRecord* first = LazyEventController::GetForm4Tier(1);
        if (!first)
            first = &board.front();
        const ConfigLazyEvent4BattlePassRecord* last = LazyEventController::GetForm4Tier(kSecondBigRewardTier);
        if (!last)
            last = &board.back();
        if (EventRewardItem* cell = bigReward.Get())
            cell->SetReward(first->GetRewardPass2Id(), first->RewardPass2Num);
        if (EventRewardItem* cell = bigReward2.Get())
            cell->SetReward(last->GetRewardPass2Id(), last->RewardPass2Num);
    }

    // The info panel opens by itself once. The flag is cleared in memory and written to the
    // key-value store at once, without waiting for SaveGame.
    if (u.firstTimeEvent) {
        ShowInfo();
        u.firstTimeEvent = false;
        engine::KeyValueStore::Current().SetInt(LazyEventController::crtUserDataEventFirstTimeEventCode, 0);
    }
    GuiManager::ReportLine("screen opened: BattlePassEvent");
}

void BattlePassEvent::Hide()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Released just when this screen still owns it, so a state set by another screen in the
    // meantime is kept.
    if (system->subMapState() == SubMapState::MAP_STATE_BATTLE_PASS)
        system->subMapState(SubMapState::MAP_STATE_NONE);
    SaveGame(*system);
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(goContent.Get());
    GuiManager::ReportLine("screen closed: BattlePassEvent");
}

// Shows the tier label, the progress towards the next tier and the preview of the next big one.
// With tier 7 reached, 30 tokens held and 50 required for tier 8, the text is 30/50 and the bar
// stands at 0.6.
void BattlePassEvent::UpdateStatus()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int32_t total = BoardSize();
    const int32_t t = std::min(system->userData.battlePassTier, total);
    SetText(lbTier, KUtil::FormatComposite(KUtil::GetString(5663), {std::to_string(t)}));
    const int32_t tokens = system->lazyEventTokens();
    // On a completed board there is no next tier, so the last tier's requirement stays on display.
    const ConfigLazyEvent4BattlePassRecord* next = LazyEventController::GetForm4Tier(t < total ? t + 1 : t);
    const int32_t required = next ? next->ItemRequired : 0;
    SetText(lbTierProcess, std::to_string(tokens) + "/" + std::to_string(required));
    // The casts keep the fraction, as integer division would give 0 for any unfinished tier. A
    // requirement of 0 shows a full bar and avoids dividing by zero.
    if (engine::UIProgressBar* slider = sliderProgress.Get())
        slider->value(required > 0 ? static_cast<float>(tokens) / static_cast<float>(required) : 1.0f);
    if (BattlePassEventItem* preview = highlightItem.Get())
        if (const ConfigLazyEvent4BattlePassRecord* big = LazyEventController::GetForm4Tier(NextBigTier(t, total)))
            preview->SetDataBig(*big);
    UpdateRewardStatus();
}

// Widens a range around the tier by the given number of neighbours, alternating sides and starting
// with the lower one. On 60 tiers with 4 neighbours, tier 30 gives 28 to 32, tier 1 gives 1 to 5
// and tier 60 gives 56 to 60: what one side cannot take goes to the other. An empty board gives 0
// to 0.
void BattlePassEvent::GetRangeDisplay(int32_t tier, int32_t total, int32_t neighbours, int32_t& from, int32_t& to)
{
    if (total < 1) {
        from = to = 0;
        return;
    }
    // No tier reached yet: the window starts at the first tier.
    tier = std::clamp(tier, 1, total);
    from = to = tier;
    for (int32_t added = 0; added < neighbours;) {
        bool grew = false;
        if (from > 1) {
            --from;
            ++added;
            grew = true;
        }
        // The count is tested again because the lower side may just have taken the last neighbour;
        // with 3 neighbours, tier 30 gives 28 to 31.
        if (added < neighbours && to < total) {
            ++to;
            ++added;
            grew = true;
        }
        // Neither side can grow, so the board is shorter than the window. Without this exit the
        // loop would not end.
        if (!grew)
            break;
    }
}

// Tiers count from 1 and the vector from 0. This relies on InitRankReward adding the containers in
// board order, starting with tier 1. A tier outside the board gives nullptr, which callers use as
// their range check.
BattlePassContainer* BattlePassEvent::ContainerOf(int32_t tier) const
{
    if (tier < 1 || static_cast<size_t>(tier) > containers.size())
        return nullptr;
    return containers[static_cast<size_t>(tier - 1)].Get();
}

// The columns that still exist, in the order they were made. Once the window has slid, this is no
// longer the order of their tiers.
std::vector<BattlePassEventItem*> BattlePassEvent::Items() const
{
    std::vector<BattlePassEventItem*> out;
    for (const engine::Ref<BattlePassEventItem>& ref : items)
        if (BattlePassEventItem* item = ref.Get())
            out.push_back(item);
    return out;
}

// Moves a column into a tier's container and fills it with that tier's record. The parent is also
// the sole note of which tier a column shows: UpdateDisplayForPerforment finds columns by it.
void BattlePassEvent::SetColumn(BattlePassEventItem& item, int32_t tier)
{
    BattlePassContainer* holder = ContainerOf(tier);
    if (!holder)
        return;
    engine::Transform* t = item.gameObject()->transform();
    t->SetParent(holder->transform(), false);
    // Reset after the new parent is set, so the column sits exactly on its container whatever
    // offset or scale it had before.
    t->localPosition(engine::Vector3::zero());
    t->localScale(engine::Vector3::one());
    const KSystem* system = KSystem::instance();
    // The flag marks the column whose tier is exactly the one reached; tiers below it do not get
    // it.
    item.SetData(holder->record, system && system->userData.battlePassTier == tier);
}

// Lays the containers out from left to right. A normal tier takes 100 units and a big one 200, and
// a big one is placed 50 further into its slot. Normal, normal, big, normal therefore stand at 0,
// 100, 250 and 400. JumpToTier undoes the same 50, so the two values must change together.
void BattlePassEvent::RepositionContainers()
{
    float x = 0.0f;
    for (const engine::Ref<BattlePassContainer>& ref : containers) {
        BattlePassContainer* holder = ref.Get();
        if (!holder)
            continue;
        // A tier's record is read again: its skin may have turned into a box since.
        if (const ConfigLazyEvent4BattlePassRecord* row = LazyEventController::GetForm4Tier(holder->record.RandId))
            holder->record = *row;
        const bool big = holder->isBig();
        holder->transform()->localPosition(engine::Vector3{big ? x + 50.0f : x, 0.0f, 0.0f});
        x += big ? 200.0f : 100.0f;
    }
}

// Creates one container for each tier but columns just for the window around the reached tier,
// which keeps the number of full reward cells small on a long board. ShowEvent calls it once.
void BattlePassEvent::InitRankReward()
{
    engine::Transform* grid = boardGrid.Get();
    const std::vector<ConfigLazyEvent4BattlePassRecord> board = LazyEventController::GetForm4Board();
    totaltier = static_cast<int32_t>(board.size());
    std::shared_ptr<const engine::Template> holderTemplate = engine::Template::Load(battlePassContainerTemplate);
    std::shared_ptr<const engine::Template> columnTemplate = engine::Template::Load(battlePassItemTemplate);
    if (!grid || !holderTemplate || !columnTemplate) {
        engine::Log::Warning("battle pass: the board's templates are missing");
        return;
    }
    for (const ConfigLazyEvent4BattlePassRecord& row : board) {
        engine::GameObject* made = engine::Instantiate(holderTemplate, grid);
        BattlePassContainer* holder = made ? made->GetComponent<BattlePassContainer>() : nullptr;
        if (!holder)
            continue;
        made->SetActive(true);
        made->name("Tier" + std::to_string(row.RandId));
        made->transform()->localScale(engine::Vector3::one());
        holder->record = row;
        containers.emplace_back(holder);
    }
    // The positions have to be set before JumpToTier at the end reads them.
    RepositionContainers();
    // The window is the reached tier plus its neighbours, hence one less than kWindowTiers.
    GetRangeDisplay(ShownTier(), totaltier, kWindowTiers - 1, displayfrom, displayto);
    // The lower test covers an empty board, whose range is 0 to 0 and must make no column.
    for (int32_t tier = displayfrom; tier >= 1 && tier <= displayto; ++tier) {
        BattlePassContainer* holder = ContainerOf(tier);
        engine::GameObject* made = holder ? engine::Instantiate(columnTemplate, holder->transform()) : nullptr;
        BattlePassEventItem* item = made ? made->GetComponent<BattlePassEventItem>() : nullptr;
        if (!item)
            continue;
        made->name("Column");
        SetColumn(*item, tier);
        items.emplace_back(item);
        // Gathered once for the pulsing in UpdateScaleButtons. The list stays correct while
        // scrolling, because columns are moved and not made anew.
        buttonClaims.emplace_back(item->btnClaimFreePass);
        buttonClaims.emplace_back(item->btnClaimBattlePass);
    }
    JumpToTier(ShownTier());
}

// Brings the window back to the reached tier and deals the existing columns out again from its
// first tier on. This also restores the order after scrolling had mixed it.
void BattlePassEvent::UpdateReward()
{
    GetRangeDisplay(ShownTier(), totaltier, kWindowTiers - 1, displayfrom, displayto);
    int32_t tier = displayfrom;
    for (BattlePassEventItem* item : Items())
        if (tier >= 1 && tier <= displayto)
            SetColumn(*item, tier++);
    JumpToTier(ShownTier());
}

void BattlePassEvent::UpdateRewardStatus()
{
    for (BattlePassEventItem* item : Items())
        item->UpdateRewardStatus();
    if (BattlePassEventItem* preview = highlightItem.Get())
        preview->UpdateClaimButtonStatus();
}

// Scrolls so that the tier has two others to its left where the board allows it. On 60 tiers, tier
// 2 starts the view at 1, tier 30 at 28, tier 57 at 55, and 58 to 60 stay at 55.
void BattlePassEvent::JumpToTier(int32_t tier)
{
    int32_t first = tier < 3 ? 1 : (tier < totaltier - 2 ? tier - 2 : totaltier - 5);
    // A short board can give a start below 1: tier 4 of 4 yields -1, which becomes 1.
    first = std::max(first, 1);
    BattlePassContainer* holder = ContainerOf(first);
    engine::UIPanel* panel = boardPanel.Get();
    if (!holder || !panel)
        return;
    // The left start of the slot: a big container at 250 gives 200.
    float x = holder->transform()->localPosition().x;
    if (holder->isBig())
        x -= 50.0f;
    engine::Transform* t = panel->gameObject()->transform();
    const engine::Vector3 at = t->localPosition();
    // The panel moves left by x while its clip area moves right by the same x. The visible window
    // thus stays in place and the content shifts under it; changing one without the other would
    // move the window itself.
    t->localPosition(engine::Vector3{-x, at.y, at.z});
    panel->clipOffset(engine::Vector2{x, 0.0f});
}

// Offered while tiers are left to buy; on a completed board the button disappears.
void BattlePassEvent::UpdateBtnMoreTierStatus()
{
    const KSystem* system = KSystem::instance();
    Active(btnMoreTier, system && system->userData.battlePassTier < BoardSize());
}

void BattlePassEvent::UpdateUpgradeBattlePassStatus()
{
    const KSystem* system = KSystem::instance();
    Active(btnUpgradeBattlePass, system && !system->userData.isLazyEventPaidUser);
    // The grid is arranged again after the visibility of its button may have changed.
    LayoutRightButtons();
}

void BattlePassEvent::LayoutRightButtons()
{
    if (engine::GameObject* column = gridButtonsRight.Get())
        if (engine::UIGrid* grid = column->GetComponent<engine::UIGrid>())
            grid->Reposition();
}

// Also runs on every token change through the subscription made in Init. The second count is asked
// for just when the first finds nothing, so its work cannot be relied on here.
void BattlePassEvent::UpdateBtnCollectAllStatus()
{
    const bool any =
        LazyEventController::NumOfRewardAvailable() >= 1 || LazyEventController::NumOfRewardNonFreePassAvailable() > 0;
    if (engine::UIButton* button = btnCollectAll.Get())
        button->isEnabled(any);
}

// Exactly one of the active button and its disabled twin is visible, since the two conditions
// exclude each other. The number is hidden at 0.
void BattlePassEvent::NormalBoxChange()
{
    const KSystem* system = KSystem::instance();
    const int32_t boxes = system ? system->userData.SilverBoxOpened : 0;
    SetText(lbNomalBox, std::to_string(boxes));
    Active(lbNomalBox, boxes > 0);
    Active(btnNormalBox, boxes > 0);
    Active(btnNormalBoxDisable, boxes < 1);
}

void BattlePassEvent::VipBoxChange()
{
    const KSystem* system = KSystem::instance();
    const int32_t boxes = system ? system->userData.GoldenBoxOpened : 0;
    SetText(lbVipBox, std::to_string(boxes));
    Active(lbVipBox, boxes > 0);
    Active(btnVipBox, boxes > 0);
    Active(btnVipBoxDisable, boxes < 1);
}

void BattlePassEvent::ShowInfo()
{
    Active(goInfo, true);
}

void BattlePassEvent::HideInfo()
{
    Active(goInfo, false);
}

void BattlePassEvent::ShowPurchaseTier()
{
    if (BattlePassBuyMoreTier* dialog = BattlePassBuyMoreTier::Instance())
        dialog->Show();
}

void BattlePassEvent::ShowBattlePassPacks()
{
    if (BattlePassUpgrade* screen = BattlePassUpgrade::Instance())
        screen->Show();
}

// Claims everything available in one go. Claiming, granting and showing all work from the same
// paid flag and the same list, so the panel presents what was booked.
void BattlePassEvent::OnCollectAll()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (LazyEventController::NumOfRewardAvailable() < 1) {
        Notice(5661);
        return;
    }
    UserData& u = system->userData;
    const bool paid = u.isLazyEventPaidUser;
    // Read before the claim, while the rewards still count as available; it is the source for the
    // grant and the panel below.
    const std::vector<EventReward> list = LazyEventController::GetForm4RewardsAvailable(paid);
    if (list.empty())
        return;
    LazyEventController::Form4ClaimAllRewardAvailable(paid);
    UpdateRewardStatus();
    LazyEventController::GiveEventReward(list, true);
    // Golden skins are noted by id in the user data, and this happens before the save below so
    // that the note is stored with the grant.
    for (const EventReward& reward : list)
        if (reward.IsGodenSkin())
            u.goldenSkinClaimInEvent.push_back(reward.id);
    OpenCollectAll(list);
    // Reaches this screen too: the subscription from Init then rechecks the collect button.
    system->CallLazyEventTokensChange();
    system->isGameResourceChanged = true;
    ++u.claimAllRewardsCounter;
    TrackingManager::LogFirebase_BattlePassCollectAll();
    // Saved last, so the claims, the grants and the counter go into one save.
    SaveGame(*system);
}

void BattlePassEvent::OpenCollectAll(const std::vector<EventReward>& rewards)
{
    if (BattlePassCollectAll* panel = collectAllRewards.Get()) {
        panel->gameObject()->SetActive(true);
        panel->ShowReward(rewards);
    }
}

void BattlePassEvent::HideCollectAll()
{
    if (BattlePassCollectAll* panel = collectAllRewards.Get())
        panel->Hide();
}

// The count is tested before a box is taken, which keeps it from falling below zero on a repeated
// tap. The box is spent before its rewards are drawn.
void BattlePassEvent::OnNormalBoxClick()
{
    KSystem* system = KSystem::instance();
    if (!system || system->userData.SilverBoxOpened <= 0)
        return;
    UpdateBattlePassNormalBox(*system, -1, false);
    OpenGacha(0, system->userData.isLazyEventPaidUser);
}

void BattlePassEvent::OnVipBoxClick()
{
    KSystem* system = KSystem::instance();
    if (!system || system->userData.GoldenBoxOpened <= 0)
        return;
    UpdateBattlePassVipBox(*system, -1, false);
    OpenGacha(1, system->userData.isLazyEventPaidUser);
}

// Draws the rewards of a box (0 silver, 1 golden), books them and then plays the opening. They are
// kept in curRewards because OpenGachaDone needs them after the show has ended.
void BattlePassEvent::OpenGacha(int32_t boxId, bool paid)
{
    curRewards = LazyEventController::GetForm4Gachas(boxId, paid);
    const auto log = [this](size_t i) { return curRewards[i].ToFirebaseLogStr(); };
    // The size is tested first, as the log reads fixed positions: six for a golden box, three for
    // a silver one. A shorter draw is granted all the same but not logged.
    if (boxId == 1 && curRewards.size() > 5)
        TrackingManager::LogFirebase_BattlePassOpenVipBox(log(0), log(1), log(2), log(3), log(4), log(5));
    else if (boxId == 0 && curRewards.size() > 2)
        TrackingManager::LogFirebase_BattlePassOpenNormalBox(log(0), log(1), log(2));

    // Booked with the box spent: the show that follows only presents them.
    LazyEventController::GiveEventReward(curRewards, true);
    if (KSystem* system = KSystem::instance()) {
        system->isGameResourceChanged = true;
        // Saves the spent box and its rewards together, before the show, so leaving during the
        // animation loses neither.
        SaveGame(*system);
    }

    const bool vip = boxId == 1;
    GuiManager* gui = GuiManager::Existing();
    OpenBoxScreen* screen = OpenBoxScreen::Find();
    // With no screen to play the opening, the closing step runs at once, and the messages and the
    // level check still happen.
    if (!screen) {
        OpenGachaDone();
        return;
    }
    // The callback runs when the show ends, and this screen may be gone by then. It therefore
    // holds a reference to test rather than a bare this.
    engine::Ref<BattlePassEvent> self(this);
    screen->StartOpenBox(curRewards, gui ? gui->uiAtlasEventCDN : std::string(),
                         vip ? GOLDEN_BOX_CLOSED_SPRITE_NAME : SILVER_BOX_CLOSED_SPRITE_NAME,
                         vip ? GOLDEN_BOX_OPENED_SPRITE_NAME : SILVER_BOX_OPENED_SPRITE_NAME, [self] {
                             if (BattlePassEvent* screen = self.Get())
                                 screen->OpenGachaDone();
                         });
}

void BattlePassEvent::OpenGachaDone()
{
    // The grant was silent; a gun skin or glove among the rewards is announced now.
    LazyEventController::ShowEventRewardMessages(curRewards);
    // Asked after the grant is booked, so a level reached through the box's own rewards counts.
    KSystem* system = KSystem::instance();
    if (system && CanLevelUp(*system))
        if (GuiQuestEvent* quest = GuiQuestEvent::Get())
            quest->ShowQuest(0);
}

// Everything is looked up before the panel is touched, so an unknown gun or a missing table leaves
// the panel as it was. The skin is found by the gun's picName and the index, not by the gun's id.
void BattlePassEvent::ShowSkinInfo(int32_t gunId, int32_t skinIndex)
{
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    const ItemConfig* gun = weapons ? weapons->GetConfigByID(gunId) : nullptr;
    engine::GameObject* panel = goSkinDetail.Get();
    if (!gun || !skins || !panel)
        return;
    ItemSkinDetail* detail = panel->GetComponent<ItemSkinDetail>();
    if (!detail)
        return;
    detail->SetData(*gun, skins->FindSkinRecord(gun->picName, skinIndex), true);
    panel->SetActive(true);
}

void BattlePassEvent::ShowGloveInfo(int32_t gloveId)
{
    ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    // The glove is resolved first; an unknown id opens nothing.
    const HandSkinRecord* glove = gloves ? gloves->GetIDSkinRecords(gloveId) : nullptr;
    engine::GameObject* panel = glovedetail.Get();
    if (!glove || !panel)
        return;
    panel->SetActive(true);
    if (ItemGloveDetail* detail = panel->GetComponent<ItemGloveDetail>())
        detail->SetData(*glove);
}

void BattlePassEvent::ShowNormalBoxInfo()
{
    ShowBoxInfo(0);
}

void BattlePassEvent::ShowVipBoxInfo()
{
    ShowBoxInfo(1);
}

// Box 1 picks the golden texts and sprite, any other value the silver ones.
void BattlePassEvent::ShowBoxInfo(int32_t box)
{
    BoxInfoDetail* panel = boxinfo.Get();
    if (!panel)
        return;
    GuiManager* gui = GuiManager::Existing();
    const bool vip = box == 1;
    panel->ShowBoxInfo(KUtil::GetString(vip ? 5666 : 5665), KUtil::GetString(vip ? 5668 : 5667),
                       gui ? gui->uiAtlasEventCDN : std::string(),
                       vip ? GOLDEN_BOX_CLOSED_SPRITE_NAME : SILVER_BOX_CLOSED_SPRITE_NAME);
}

void BattlePassEvent::HideBoxInfo()
{
    if (BoxInfoDetail* panel = boxinfo.Get())
        panel->Hide();
}

// Closes both detail panels, so one handler serves whichever of them is open.
void BattlePassEvent::HideDetails()
{
    Active(goSkinDetail, false);
    Active(glovedetail, false);
}

void BattlePassEvent::UpdateInfo()
{
    const auto s = [](int id) { return KUtil::GetString(id); };
    // The hex value in brackets starts a text colour and [-] ends it, so the headings stand out
    // and the paragraphs keep the label's own colour.
    SetText(lbInfo, s(5277) + "\n" + s(5658) + "\n\n" + "[DCB43A]" + s(5393) + "[-]\n" + s(5394) + "\n\n" + "[DCB43A]" +
                        s(5659) + "[-]\n" + s(5660) + "\n\n" + "[DCB43A]" + s(5671) + "[-]");
}

// Follows a purchase of the pass, whether or not this screen was ever opened. The upgrade dialog
// is closed while it holds the sub-map state, and the success popup comes last, after the board is
// up to date.
void BattlePassEvent::OnBattlePassPurchased()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (system->subMapState() == SubMapState::MAP_STATE_BUY_BATTLE_PASS)
        if (BattlePassUpgrade* upgrade = BattlePassUpgrade::Find())
            upgrade->Hide();
    // Uses Find, so a purchase made elsewhere does not ask for a board nobody opened. Before the
    // first ShowEvent there are no columns to refresh.
    if (BattlePassEvent* screen = Find(); screen && screen->isInit) {
        screen->UpdateUpgradeBattlePassStatus();
        screen->UpdateReward();
        screen->UpdateStatus();
    }
    if (BattlePassPopupSuccess* popup = BattlePassPopupSuccess::Instance())
        popup->Show();
}

// Hide closes the content object and not this component, so visibility has to be tested here. The
// window slides before the effects are judged, so a column that has just moved is rated at its new
// place in the same frame.
void BattlePassEvent::FrameUpdate()
{
    const engine::GameObject* content = goContent.Get();
    if (!content || !content->activeInHierarchy())
        return;
    UpdateEventTime();
    UpdateScaleButtons();
    UpdateDisplayForPerforment();
    UpdateActiveEffect();
}

void BattlePassEvent::UpdateEventTime()
{
    const KSystem* system = KSystem::instance();
    engine::UILabel* label = lbEventTime.Get();
    if (!system || !system->isClickPlay || !label)
        return;
    const bool open = ServerConfigManager::isSpecEventValid;
    // The end is given in ticks, while the server time counts from the file-time epoch.
    // Subtracting that epoch brings both to the same base, leaving the remaining time in ticks of
    // 100 nanoseconds. A closed event counts as 0.
    const int64_t left = open ? ServerConfigManager::endSpecEvent.Ticks() - ServerClock::kFileTimeEpochTicks -
                                    ServerConfigManager::lServerTime()
                              : 0;
    const std::string text = KUtil::FormatComposite(KUtil::GetString(5273), {KUtil::TimeToStringFull(left)});
    // Four days left show green and two days red. Past the end, the remaining time is negative and
    // a fixed zero text replaces the formatted one.
    if (open && left >= kGreenTimeTicks) {
        label->color(engine::Color::green());
        label->text(text);
    } else {
        label->color(engine::Color::red());
        label->text(left < 0 ? "00 : 00" : text);
    }
}

void BattlePassEvent::UpdateScaleButtons()
{
    // Scaled by the frame time, so the pulse keeps its speed at any frame rate.
    curscale += scalespeed * static_cast<float>(scaledir) * static_cast<float>(engine::Time::deltaTime());
    // The direction is set and not flipped. After a long frame the scale can lie past the limit
    // for several frames, and flipping each time would leave it trembling there.
    if (curscale > scaleto)
        scaledir = -1;
    else if (curscale < scalefrom)
        scaledir = 1;
    const engine::Vector3 scale{curscale, curscale, curscale};
    for (const engine::Ref<engine::UIButton>& ref : buttonClaims)
        if (engine::UIButton* button = ref.Get())
            button->gameObject()->transform()->localScale(scale);
    // The box counters share the pulse but are touched just while visible; the claim buttons are
    // scaled in every case.
    for (const engine::Ref<engine::UILabel>* label : {&lbNomalBox, &lbVipBox})
        if (engine::UILabel* l = label->Get(); l && l->gameObject()->activeInHierarchy())
            l->gameObject()->transform()->localScale(scale);
}

void BattlePassEvent::UpdateDisplayForPerforment()
{
    if (displayfrom < 1 || displayto < displayfrom)
        return;
    const int32_t middle = (displayfrom + displayto) / 2;
    BattlePassContainer* holder = ContainerOf(middle);
    if (!holder)
        return;
    const float x = holder->transform()->position().x;
    // Finds a column by the container it sits in, because its index in items says nothing about
    // its tier once columns have moved.
    const auto columnAt = [this](int32_t tier) -> BattlePassEventItem* {
        for (BattlePassEventItem* item : Items())
            if (item->gameObject()->transform()->parent() ==
                (ContainerOf(tier) ? ContainerOf(tier)->transform() : nullptr))
                return item;
        return nullptr;
    };
    BattlePassEventItem* moved = nullptr;
    int32_t to = 0;
    // The gap between -0.6 and -0.1 is a rest zone. With a single threshold, a board standing near
    // it could swap the same column back and forth.
    if (x < -0.6f && displayto < totaltier) {
        // Looked up before the bounds change, since displayfrom still names the column that
        // leaves; the other branch does the same with displayto.
        moved = columnAt(displayfrom);
        to = displayto + 1;
        ++displayfrom;
        ++displayto;
    } else if (x > -0.1f && displayfrom >= 2) {
        moved = columnAt(displayto);
        to = displayfrom - 1;
        --displayfrom;
        --displayto;
    }
    if (moved) {
        SetColumn(*moved, to);
        if (engine::UIScrollView* scroll = boardScrollView.Get())
            scroll->UpdateScrollbars();
    }
}

// Reward effects run just while nothing covers the board: an open panel or message box stops them
// all. Columns must also stand between -1.25 and 0.6 in world x, while the big preview has a fixed
// place and needs no such test.
void BattlePassEvent::UpdateActiveEffect()
{
    const KMessageBox* box = KMessageBox::instance();
    const bool overlay = IsActive(goInfo) || IsActive(goSkinDetail) || IsActive(glovedetail) || IsActive(boxinfo) ||
                         IsActive(collectAllRewards) || (box && box->isShowing);
    for (BattlePassEventItem* item : Items()) {
        const float x = item->gameObject()->transform()->position().x;
        item->SetActiveEffect(!overlay && x >= -1.25f && x <= 0.6f);
    }
    if (BattlePassEventItem* preview = highlightItem.Get())
        preview->SetActiveEffect(!overlay);
}
