// The rank event's screen and its list of rank cells; the cells claim (EventRankItem), the
// screen keeps the list, the top three and the automatic scroll in step with the claims.
#include "game/events/screens/StPatrickEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigLazyEvent2ItemRequired.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/events/screens/EventScreenParts.h"
#include "game/events/screens/HalloweenEvent.h"
#include "game/events/EventRewardCells.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileSave.h"
#include "game/shop/ItemGloveDetail.h"
#include "game/shop/ItemSkinDetail.h"
#include "game/ui/GuiManager.h"

using event_screens::SetActive;
using event_screens::SetText;

// Opening the screen builds the rank cells the first time and refreshes them on later openings,
// then rolls the list to a reached but unclaimed rank if none is in view. Cell index i stands for
// rank i + 1 throughout; while the top three are closed their cells stay in `cells` but inactive,
// so list positions run three behind cell indexes. A token change refreshes the token display and,
// on the map, the claim buttons, while the frame update drives the event time and the roll. The
// content components at the end report their enabling to the screen, which settles the top three
// one frame later.
SP_REGISTER_COMPONENT(StPatrickEvent, "StPatrickEvent", engine::Field("goContent", &StPatrickEvent::goContent),
                      engine::Field("goInfo", &StPatrickEvent::goInfo),
                      engine::Field("goSkinDetail", &StPatrickEvent::goSkinDetail),
                      engine::Field("glovedetail", &StPatrickEvent::glovedetail),
                      engine::Field("lbEventName", &StPatrickEvent::lbEventName),
                      engine::Field("lbEventNameInfo", &StPatrickEvent::lbEventNameInfo),
                      engine::Field("lbEventItem", &StPatrickEvent::lbEventItem),
                      engine::Field("lbEventTime", &StPatrickEvent::lbEventTime),
                      engine::Field("lbInfo", &StPatrickEvent::lbInfo),
                      engine::Field("rankGrid", &StPatrickEvent::rankGrid),
                      engine::Field("rankPanel", &StPatrickEvent::rankPanel),
                      engine::Field("background", &StPatrickEvent::background),
                      engine::Field("goEventItemAlign", &StPatrickEvent::goEventItemAlign),
                      engine::Field("RankTemplate", &StPatrickEvent::RankTemplate));
SP_REGISTER_COMPONENT(StPatrickEventContent, "StPatrickEventContent");
SP_REGISTER_COMPONENT(HalloweenEventContent, "HalloweenEventContent");

namespace {

using L = LazyEventController;

// The cells hidden above the list: the top three while they are closed.
int32_t HiddenTop(bool top3Open)
{
    // With the top three closed, list position 0 belongs to cell 3, which is rank 4; with them
    // open, position and cell index are equal.
    return top3Open ? 0 : 3;
}

} // namespace

StPatrickEvent::StPatrickEvent()
{
    // Messages are found by these strings, so renaming a method must leave its string alone unless
    // the senders change too.
    RegisterMessage<StPatrickEvent>("Hide", &StPatrickEvent::Hide);
    RegisterMessage<StPatrickEvent>("ShowInfo", &StPatrickEvent::ShowInfo);
    RegisterMessage<StPatrickEvent>("HideInfo", &StPatrickEvent::HideInfo);
    RegisterMessage<StPatrickEvent>("HideSkinDetail", &StPatrickEvent::HideSkinDetail);
    RegisterMessage<StPatrickEvent>("GotoStoreForToken", &StPatrickEvent::GotoStoreForToken);
}

// Null until the GUI manager exists and holds the screen's object, so callers have to check the
// result.
StPatrickEvent* StPatrickEvent::Get()
{
    GuiManager* gui = GuiManager::Existing();
    engine::GameObject* go = gui ? gui->stpatrickEvent.Get() : nullptr;
    return go ? go->GetComponent<StPatrickEvent>() : nullptr;
}

void StPatrickEvent::OnFirstFrame()
{
    // Dropping an earlier subscription first keeps the handler from being registered twice.
    tokensChanged_.Reset();
    if (KSystem* system = KSystem::instance()) {
        // The handler captures a Ref and tests it on each call instead of capturing a bare `this`,
        // so it does nothing once the Ref no longer resolves.
        engine::Ref<StPatrickEvent> self(this);
        tokensChanged_ = system->LazyEventTokensChange.Subscribe([self] {
            if (StPatrickEvent* screen = self.Get())
                screen->UpdatePumpkin();
        });
    }
}

void StPatrickEvent::OnDestroyed()
{
    tokensChanged_.Reset();
}

void StPatrickEvent::UpdatePumpkin()
{
    event_screens::ShowTokens(lbEventItem.Get(), goEventItemAlign.Get());
    const KSystem* system = KSystem::instance();
    // The token display is refreshed in every scene, the cells' claim buttons only while the map
    // is the current scene.
    if (system && system->curSceneID == SceneID::Map)
        UpdateBtnClaimStatus();
}

void StPatrickEvent::UpdateBtnClaimStatus()
{
    for (engine::Ref<EventRankItem>& cell : cells)
        if (EventRankItem* item = cell.Get())
            item->UpdateBtnClaim();
}

void StPatrickEvent::UpdateInfo()
{
    SetText(lbInfo.Get(), KUtil::GetString(5277) + "\n" + KUtil::GetString(5392) + "\n\n" + KUtil::GetString(5393) +
                              "\n" + KUtil::GetString(5394) + "\n");
}

// The order matters. The content is shown first, the cells are then built or refreshed, and the
// roll check comes last because it reads the cell count and the current scroll. On the first
// opening `initRankReward` is still false while the content is shown, so OnContentEnable starts no
// routine before there are cells.
void StPatrickEvent::ShowEvent()
{
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(goContent.Get());
    SetActive(goInfo.Get(), false);
    SetActive(goSkinDetail.Get(), false);
    if (ItemGloveDetail* glove = glovedetail.Get())
        glove->gameObject()->SetActive(false);
    event_screens::ShowTokens(lbEventItem.Get(), goEventItemAlign.Get());
    UpdateInfo();
    if (initRankReward) {
        UpdateRankReward();
        // Showing the content woke every cell, the top three with the others, at the places the
        // grid left them: they are shown or hidden, and the grid laid out, before the first frame.
        SettleTop3Rank();
    } else {
        const std::string name = KUtil::GetString(100006);
        std::string upper = name;
        // The lambda takes unsigned char because std::toupper is undefined for negative values,
        // which a plain char can give for bytes above 127. The conversion goes byte by byte, so it
        // is not a full Unicode upper-casing.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        SetText(lbEventName.Get(), upper);
        SetText(lbEventNameInfo.Get(), name);
        const std::string atlas = event_screens::EventAtlas();
        // The token icon keeps the sprite from its scene object unless the full UI is on and an
        // event atlas is named.
        if (EventStatics::FULL_UI && !atlas.empty())
            if (engine::GameObject* group = goEventItemAlign.Get())
                if (engine::Transform* icon = group->transform()->Find("Icon"))
                    if (engine::UISprite* sprite = icon->gameObject()->GetComponent<engine::UISprite>()) {
                        sprite->atlas(atlas);
                        sprite->spriteName("EventToken");
                    }
        InitRankReward();
        initRankReward = true;
    }
    CheckRollToReward();
}

// Makes one cell per rank row under the grid and fills `cells` in row order. The scroll and top
// three code take index + 1 as the rank, so the rows have to come in ascending rank order,
// starting at 1. ShowEvent guards the call with `initRankReward`, so the cells are built on the
// first opening alone.
void StPatrickEvent::InitRankReward()
{
    engine::UIGrid* grid = rankGrid.Get();
    auto source = grid ? engine::Template::Load(RankTemplate) : nullptr;
    if (!source) {
        engine::Log::Warning("rank event: no rank cell template {}", RankTemplate);
        return;
    }
    cells.clear();
    for (const ConfigLazyEvent2ItemRequiredRecord& row : L::GetListRank()) {
        engine::GameObject* go = engine::Instantiate(source, grid->transform());
        if (!go)
            continue;
        go->SetActive(true);
        go->transform()->localScale(engine::Vector3::one());
        EventRankItem* item = go->GetComponent<EventRankItem>();
        if (!item)
            continue;
        // The cell's reward slots are the children of its "Rewards", in slot order.
        if (engine::Transform* slots = go->transform()->Find("Rewards")) {
            const auto& children = slots->children();
            // Stops at the shorter of the two lists: surplus children are ignored, and slots
            // without a child keep the reference they had.
            for (size_t i = 0; i < item->rewards.size() && i < children.size(); ++i)
                item->rewards[i] = engine::Ref<engine::GameObject>(children[i]->gameObject());
        }
        // The slots are bound before the row is handed over, so the cell already has its reward
        // objects when SetData runs.
        item->SetData(row);
        cells.emplace_back(item);
    }
    // One layout after the loop places all the cells together.
    grid->Reposition();
}

void StPatrickEvent::UpdateRankReward()
{
    for (engine::Ref<EventRankItem>& cell : cells)
        if (EventRankItem* item = cell.Get()) {
            item->UpdateBtnClaim();
            item->UpdateReward();
        }
}

// Gives the cell indexes in view at scroll offset y. The cell at the top edge is `a`, and the
// three after it always count as visible. A small remainder means `a` itself still shows enough, a
// large one that a + 4 has come into view; in between it is just the three.
std::vector<int32_t> StPatrickEvent::CurIndexItemDisplay(int32_t y, bool top3Open, int32_t count)
{
    const int32_t a = y / kCellHeight + HiddenTop(top3Open);
    std::vector<int32_t> indexes{a + 1, a + 2, a + 3};
    if (y % kCellHeight < kViewAbove)
        indexes.push_back(a);
    else if (y % kCellHeight > kViewBelow)
        indexes.push_back(a + 4);
    // Drops indexes beyond either end of the list. With 5 cells, the top three closed and y = 0,
    // `a` is 3, so of 4, 5 and 6 only 4 remains.
    std::erase_if(indexes, [count](int32_t i) { return i < 0 || i >= count; });
    return indexes;
}

// Scans from the highest rank number down to the first one shown and returns a list position, not
// a rank or cell index. With the top three closed and rank 12 claimable, the result is 12 - 1 - 3
// = 8. Returns -1 when nothing is waiting, which includes an empty list.
int32_t StPatrickEvent::NextClaimIndex(int32_t count, bool top3Open)
{
    const int32_t t = HiddenTop(top3Open);
    for (int32_t rank = count; rank >= t + 1; --rank)
        if (L::isReachButNotClaim(rank))
            return rank - 1 - t;
    return -1;
}

float StPatrickEvent::ScrollY() const
{
    const engine::UIPanel* panel = rankPanel.Get();
    return panel ? panel->transform()->localPosition().y : 0.0f;
}

void StPatrickEvent::PlaceList(float y)
{
    engine::UIPanel* panel = rankPanel.Get();
    if (!panel)
        return;
    panel->transform()->localPosition(engine::Vector3(0.0f, y, panel->transform()->localPosition().z));
    // The clip offset moves opposite to the panel, so the visible window stays put on screen while
    // the list slides beneath it. Setting one without the other would carry the window away with
    // the list.
    panel->clipOffset(engine::Vector2(0.0f, -y));
}

// Leaves the scroll alone if a claimable rank is already in view. `open` feeds both the index and
// the position calculation and has to match what SettleTop3Rank has shown; otherwise both would be
// off by three cells.
void StPatrickEvent::CheckRollToReward()
{
    const bool open = L::IsUnlockTop3Rank();
    const int32_t count = static_cast<int32_t>(cells.size());
    for (int32_t index : CurIndexItemDisplay(static_cast<int32_t>(ScrollY()), open, count))
        if (L::isReachButNotClaim(index + 1))
            return;
    const int32_t position = NextClaimIndex(count, open);
    if (position != -1)
        RollToIndex(position);
}

void StPatrickEvent::RollToIndex(int32_t position)
{
    const float y = ScrollY();
    // Stops three cells short of the target so that it lands inside the view, not at the top edge.
    // Position 8 gives an offset of 5 cell heights; positions 0 to 3 give 0, the start of the
    // list.
    RollToY = std::max(position - 3, 0) * kCellHeight;
    // Speed is four times the distance, so a roll takes about a quarter of a second whatever its
    // length: 800 units run at 3200 per second. At zero distance the direction is -1 and the first
    // update ends the roll at once.
    RollSpeed = 4.0f * std::fabs(y - static_cast<float>(RollToY));
    RollDir = y < static_cast<float>(RollToY) ? 1 : -1;
    isUpdateRoll = true;
}

void StPatrickEvent::UpdateRollToReward()
{
    float y = ScrollY() + RollSpeed * static_cast<float>(RollDir) * engine::Time::deltaTime();
    // The test depends on the direction, since one long frame can carry y past the target; the
    // offset is then set to exactly RollToY and the roll ends.
    const bool passed = RollDir == 1 ? y >= static_cast<float>(RollToY) : y <= static_cast<float>(RollToY);
    if (passed) {
        y = static_cast<float>(RollToY);
        isUpdateRoll = false;
    }
    PlaceList(y);
}

void StPatrickEvent::FrameUpdate()
{
    UpdateEventTime();
    if (isUpdateRoll)
        UpdateRollToReward();
}

void StPatrickEvent::UpdateEventTime()
{
    const KSystem* system = KSystem::instance();
    if (system && system->isClickPlay)
        event_screens::ShowEventTime(lbEventTime.Get(), timeShown_);
}

// The cells are activated and refreshed before the grid is laid out, so the layout sees the top
// three as active. Lists shorter than three cells are handled by the loop bound.
void StPatrickEvent::ShowTop3Rank()
{
    for (size_t i = 0; i < cells.size() && i < 3; ++i)
        if (EventRankItem* item = cells[i].Get()) {
            item->gameObject()->SetActive(true);
            item->UpdateBtnClaim();
            item->UpdateReward();
        }
    if (engine::UIGrid* grid = rankGrid.Get())
        grid->Reposition();
    if (KSystem* system = KSystem::instance())
        system->CallLazyEventTokensChange();
}

void StPatrickEvent::HideTop3Rank()
{
    for (size_t i = 0; i < cells.size() && i < 3; ++i)
        if (EventRankItem* item = cells[i].Get())
            item->gameObject()->SetActive(false);
    if (engine::UIGrid* grid = rankGrid.Get())
        grid->Reposition();
}

void StPatrickEvent::OnContentEnable()
{
    if (initRankReward)
        StartRoutine(OnContentEnableLater());
}

engine::Routine StPatrickEvent::OnContentEnableLater()
{
    // Waits a frame after the content is enabled, so that the token group is centred and the grid
    // laid out with the objects already awake.
    co_await engine::NextFrame();
    event_screens::ShowTokens(lbEventItem.Get(), goEventItemAlign.Get());
    SettleTop3Rank();
}

void StPatrickEvent::SettleTop3Rank()
{
    const KSystem* system = KSystem::instance();
    // The top three open only when three things hold together: enough tokens for the secret mode,
    // a paid event user, and rank 4 already claimed. Without a KSystem they stay hidden.
    if (system && system->lazyEventTokens() >= L::numberTokenToUnlockSecretMode() &&
        system->userData.isLazyEventPaidUser && L::IsClaimRewardRank(4))
        ShowTop3Rank();
    else
        HideTop3Rank();
}

void StPatrickEvent::GotoStoreForToken()
{
    GuiManager* gui = GuiManager::Existing();
    if (GuiPayment* bank = gui ? gui->lazyScreen<GuiPayment>(LazyScreen::guiPayment) : nullptr)
        bank->ShowPayment(BankShopTab::Pack);
}

// Saves before the dialog closes. The sub-map state is cleared only if it is still the event's, so
// a state set by something else is not overwritten.
void StPatrickEvent::Hide()
{
    KSystem* system = KSystem::instance();
    if (system)
        SaveGame(*system);
    event_screens::CloseDialog(goContent.Get());
    if (system && system->subMapState() == SubMapState::MAP_STATE_EVENT)
        system->subMapState(SubMapState::MAP_STATE_NONE);
}

void StPatrickEvent::ShowInfo()
{
    SetActive(goInfo.Get(), true);
}

void StPatrickEvent::HideInfo()
{
    SetActive(goInfo.Get(), false);
}

void StPatrickEvent::ShowSkinInfo(int32_t gunId, int32_t skinIndex)
{
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const ItemConfig* gun = weapons ? weapons->GetConfigByID(gunId) : nullptr;
    ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    // An unknown gun opens nothing, while a missing skin row is passed on as null and the panel
    // still opens.
    if (!gun)
        return;
    engine::GameObject* panel = goSkinDetail.Get();
    // The search includes inactive children (`true`), because the detail panel is normally still
    // hidden while it is being filled.
    if (ItemSkinDetail* detail = panel ? panel->GetComponentInChildren<ItemSkinDetail>(true) : nullptr)
        detail->SetData(*gun, skins ? skins->FindSkinRecord(gun->picName, skinIndex) : nullptr, true);
    ShowSkinDetail();
}

void StPatrickEvent::ShowGloveInfo(int32_t gloveId)
{
    ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    const HandSkinRecord* glove = gloves ? gloves->GetIDSkinRecords(gloveId) : nullptr;
    ItemGloveDetail* detail = glovedetail.Get();
    // Both the glove row and the panel are needed; if either is missing, the panel's state does
    // not change.
    if (!glove || !detail)
        return;
    detail->gameObject()->SetActive(true);
    detail->SetData(*glove);
}

void StPatrickEvent::ShowSkinDetail()
{
    SetActive(goSkinDetail.Get(), true);
}

void StPatrickEvent::HideSkinDetail()
{
    SetActive(goSkinDetail.Get(), false);
}

void StPatrickEventContent::OnEnabled()
{
    if (StPatrickEvent* screen = StPatrickEvent::Get())
        screen->OnContentEnable();
}

void HalloweenEventContent::OnEnabled()
{
    if (StPatrickEvent* screen = StPatrickEvent::Get())
        screen->OnContentEnable();
    // The box screen's own token group is re-centred too, once its labels have their sizes.
    GuiManager* gui = GuiManager::Existing();
    // Asks whether the box screen is built before fetching it, because lazyScreen builds on first
    // use and enabling this content should not create that screen.
    if (gui && gui->IsLazyScreenBuilt(LazyScreen::halloweenEvent))
        if (HalloweenEvent* box = gui->lazyScreen<HalloweenEvent>(LazyScreen::halloweenEvent))
            box->OnContentEnable();
}
