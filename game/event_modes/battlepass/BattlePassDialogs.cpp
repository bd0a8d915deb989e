/*
 * Drives the dialogs around the battle pass, reading the reached tier and the paid flag from
 * KSystem's userData and the board, prices and rewards from LazyEventController. Button taps
 * arrive as named messages registered in the constructors. The tier dialog redraws its labels and
 * reward cells whenever the chosen count changes; a purchase pays first, then raises
 * battlePassTier, refreshes the pass screen if it is initialised, and saves last. The upgrade
 * screen and the bought popup share one sub-screen state, MAP_STATE_BUY_BATTLE_PASS, so each
 * checks that state before giving it back on closing.
 */
#include "game/event_modes/battlepass/BattlePassDialogs.h"

#include <cctype>
#include <memory>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/event_modes/BattlePassEvent.h"
#include "game/events/EventRewardCells.h"
#include "game/events/LazyEventController.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/profile/Currencies.h"
#include "game/profile/ProfileSave.h"
#include "game/store/PaymentController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

namespace {

// The offer family the pass's offer cards belong to.
constexpr RecommendPackMng::TYPE TYPE_EVENT_BATTLE_PASS = RecommendPackMng::TYPE::EVENT_BATTLE_PASS;

// The width a reward cell takes in a list: a scroll step moves by it.
constexpr float kRewardCellWidth = 110.0f;

// A reference that resolves to nothing is skipped, so a dialog still works when its template
// leaves a label out.
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

// Works byte by byte on its own copy of the text. The cast to unsigned char is required:
// std::toupper is undefined for negative values, which a plain char can hold for bytes above 127.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Moves the list by a number of cell widths. A positive count shifts the content left and brings
// later cells into view: 2 cells give -2 * 110 = -220 units. The scrollbars are updated first, so
// the move starts from the list's present content.
void Scroll(const engine::Ref<engine::UIScrollView>& view, float cells)
{
    if (engine::UIScrollView* scroll = view.Get()) {
        scroll->UpdateScrollbars();
        scroll->MoveRelative(engine::Vector3{-cells * kRewardCellWidth, 0.0f, 0.0f});
    }
}

// Asks GuiManager for the screen without checking whether it is built yet; null when there is no
// GuiManager. Use BuiltScreenOf for a mere lookup.
template <typename T> T* LazyScreenOf(LazyScreen screen)
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<T>(screen) : nullptr;
}

// Hands out the screen only when GuiManager already reports it as built, so a caller that just
// wants to know whether it exists does not request it.
template <typename T> T* BuiltScreenOf(LazyScreen screen)
{
    GuiManager* gui = GuiManager::Existing();
    if (gui && gui->IsLazyScreenBuilt(screen))
        return gui->lazyScreen<T>(screen);
    return nullptr;
}

} // namespace

// Binds the field names to the members they fill. The names are looked up as text, so renaming a
// member must leave its string alone. numOfTierBuy, price and the cell list are not bound: they
// are working state of the open dialog.
SP_REGISTER_COMPONENT(BattlePassBuyMoreTier, "BattlePassBuyMoreTier",
                      engine::Field("goContent", &BattlePassBuyMoreTier::goContent),
                      engine::Field("lbTierReach", &BattlePassBuyMoreTier::lbTierReach),
                      engine::Field("lbTierBuy", &BattlePassBuyMoreTier::lbTierBuy),
                      engine::Field("lbPrice", &BattlePassBuyMoreTier::lbPrice),
                      engine::Field("gridRewards", &BattlePassBuyMoreTier::gridRewards),
                      engine::Field("scrollView", &BattlePassBuyMoreTier::scrollView),
                      engine::Field("rewardTemplate", &BattlePassBuyMoreTier::rewardTemplate),
                      engine::Field("btnBack", &BattlePassBuyMoreTier::btnBack));
SP_REGISTER_COMPONENT(BattlePassCollectAll, "BattlePassCollectAll",
                      engine::Field("scrollView", &BattlePassCollectAll::scrollView),
                      engine::Field("gridRewards", &BattlePassCollectAll::gridRewards),
                      engine::Field("rewardTemplate", &BattlePassCollectAll::rewardTemplate));
SP_REGISTER_COMPONENT(BattlePassUpgrade, "BattlePassUpgrade", engine::Field("Container", &BattlePassUpgrade::Container),
                      engine::Field("PromoPackTemplate", &BattlePassUpgrade::PromoPackTemplate),
                      engine::Field("btnBack", &BattlePassUpgrade::btnBack));
SP_REGISTER_COMPONENT(BattlePassPopupSuccess, "BattlePassPopupSuccess");
// Only PackId and the widgets are bound. ProductId and _record are filled from the pack table by
// the first successful Refresh.
SP_REGISTER_COMPONENT(BattlePassPackObject, "BattlePassPackObject",
                      engine::Field("PackId", &BattlePassPackObject::PackId),
                      engine::Field("lbName", &BattlePassPackObject::lbName),
                      engine::Field("lbDes", &BattlePassPackObject::lbDes),
                      engine::Field("Price", &BattlePassPackObject::Price),
                      engine::Field("PriceSaleOff", &BattlePassPackObject::PriceSaleOff),
                      engine::Field("BestValue", &BattlePassPackObject::BestValue));
SP_REGISTER_COMPONENT(BattlePassPack, "BattlePassPack", engine::Field("packs", &BattlePassPack::packs));

// ---- reward lists -----------------------------------------------------------------------------

std::string BattlePassRewardCellName(size_t index)
{
    // Two digits make text order match number order up to 99: "02item" sorts before "10item",
    // while "2item" would sort after it.
    return fmt::format("{:02}item", index);
}

// Both reward lists go through here. The cells vector belongs to the calling dialog and must be
// the same one on each call for the same grid, since cell i is reused for reward i. An empty
// reward list leaves every cell hidden.
void FillBattlePassRewardGrid(engine::Transform* grid, const std::string& cellTemplate,
                              std::vector<engine::Ref<EventTierRewardItem>>& cells,
                              const std::vector<EventReward>& rewards)
{
    if (!grid)
        return;
    // Every kept child is hidden first and the loop below shows just those it fills, so going from
    // nine rewards to six leaves three cells hidden and ready for reuse.
    for (engine::Transform* child : grid->children()) {
        if (child->gameObject()->name() == "temp")
            engine::Component::DestroyImmediate(child->gameObject());
        else
            child->gameObject()->SetActive(false);
    }
    // References whose cell is gone are dropped before indexing, so that the first cells.size()
    // rewards find live cells and new cells are appended in reward order.
    std::erase_if(cells, [](const engine::Ref<EventTierRewardItem>& cell) { return !cell.Get(); });
    // Loaded at the first missing cell and kept for the rest of the loop; a refill that finds
    // enough cells loads no template.
    std::shared_ptr<const engine::Template> source;
    for (size_t i = 0; i < rewards.size(); ++i) {
        EventTierRewardItem* cell = i < cells.size() ? cells[i].Get() : nullptr;
        if (!cell) {
            if (!source)
                source = engine::Template::Load(cellTemplate);
            engine::GameObject* made = source ? engine::Instantiate(source, grid) : nullptr;
            cell = made ? made->GetComponent<EventTierRewardItem>() : nullptr;
            if (!cell)
                return;
            // Sets the scale to one explicitly, so that a new cell is sized by the grid it hangs
            // under alone.
            made->transform()->localScale(engine::Vector3::one());
            cells.emplace_back(cell);
        }
        cell->gameObject()->SetActive(true);
        // The name is set again on reuse as well, because it has to follow the cell's index in
        // this fill.
        cell->gameObject()->name(BattlePassRewardCellName(i));
        cell->SetReward(rewards[i].id, rewards[i].number);
    }
    // Laid out last, once names and active states are final for this fill.
    if (engine::UIGrid* layout = grid->gameObject()->GetComponent<engine::UIGrid>())
        layout->Reposition();
}

// ---- buying tiers -----------------------------------------------------------------------------

BattlePassBuyMoreTier::BattlePassBuyMoreTier()
{
    // Connects message names to methods. A button in a template reaches a method by this text
    // alone, so a name changed here breaks the button without a compile error.
    RegisterMessage<BattlePassBuyMoreTier>("Init", &BattlePassBuyMoreTier::Init);
    RegisterMessage<BattlePassBuyMoreTier>("AutoScale34", &BattlePassBuyMoreTier::AutoScale34);
    RegisterMessage<BattlePassBuyMoreTier>("Hide", &BattlePassBuyMoreTier::Hide);
    RegisterMessage<BattlePassBuyMoreTier>("OnMoreTier", &BattlePassBuyMoreTier::OnMoreTier);
    RegisterMessage<BattlePassBuyMoreTier>("OnMinusTier", &BattlePassBuyMoreTier::OnMinusTier);
    RegisterMessage<BattlePassBuyMoreTier>("OnNextReward", &BattlePassBuyMoreTier::OnNextReward);
    RegisterMessage<BattlePassBuyMoreTier>("OnPreReward", &BattlePassBuyMoreTier::OnPreReward);
    RegisterMessage<BattlePassBuyMoreTier>("OnPurchaseMoreTier", &BattlePassBuyMoreTier::OnPurchaseMoreTier);
}

BattlePassBuyMoreTier* BattlePassBuyMoreTier::Instance()
{
    return LazyScreenOf<BattlePassBuyMoreTier>(LazyScreen::battlePassBuyMoreTier);
}

// Writes absolute scale and position rather than adjusting the present ones, so calling it again
// changes nothing further.
void BattlePassBuyMoreTier::AutoScale34()
{
    if (engine::GameObject* back = btnBack.Get()) {
        back->transform()->localScale(engine::Vector3{0.8f, 0.8f, 0.8f});
        back->transform()->localPosition(engine::Vector3{28.0f, 281.0f, 0.0f});
    }
}

void BattlePassBuyMoreTier::Show()
{
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(goContent.Get());
    // Each opening starts again from one tier, whatever count the last visit ended with.
    // UpdateInfo then rebuilds the texts, price and cells from that count.
    numOfTierBuy = 1;
    UpdateInfo();
}

void BattlePassBuyMoreTier::Hide()
{
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(goContent.Get());
}

// Redraws everything that depends on numOfTierBuy, and must run after each change to it. With tier
// 5 reached and 3 chosen, the reach label shows 8 and the price covers tiers 6 to 8.
void BattlePassBuyMoreTier::UpdateInfo()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int32_t r = system->userData.battlePassTier;
    SetText(lbTierBuy, KUtil::FormatComposite(KUtil::GetString(5669), {std::to_string(numOfTierBuy)}));
    SetText(lbTierReach, Upper(KUtil::FormatComposite(KUtil::GetString(5670), {std::to_string(r + numOfTierBuy)})));
    // Both ends of the range count: it begins one past the reached tier and ends at the tier the
    // purchase would reach. UpdateReward uses the same range, which keeps the price and the listed
    // rewards in step.
    price = LazyEventController::GetForm4UpgradeTierPrice(r + 1, r + numOfTierBuy);
    SetText(lbPrice, std::to_string(price));
    UpdateReward();
}

void BattlePassBuyMoreTier::UpdateReward()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int32_t r = system->userData.battlePassTier;
    // The paid flag goes along with the range, so the list is requested for what this player's
    // pass entitles them to.
    FillBattlePassRewardGrid(
        gridRewards.Get(), rewardTemplate, rewards,
        LazyEventController::GetForm4Rewards(r + 1, r + numOfTierBuy, system->userData.isLazyEventPaidUser));
}

void BattlePassBuyMoreTier::OnMoreTier()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int32_t total = static_cast<int32_t>(LazyEventController::GetForm4Board().size());
    // The count stops where the board ends. On a board of 30 tiers with tier 27 reached, 3 is the
    // largest choice, since 27 + 3 is no longer below 30.
    if (system->userData.battlePassTier + numOfTierBuy >= total)
        return;
    ++numOfTierBuy;
    UpdateInfo();
    // Scrolls after the refill so that the new cells are already in the list. A pass owner's list
    // moves three cells (330 units), another player's one (110 units).
    Scroll(scrollView, system->userData.isLazyEventPaidUser ? 3.0f : 1.0f);
}

void BattlePassBuyMoreTier::OnMinusTier()
{
    const KSystem* system = KSystem::instance();
    // One tier is the smallest purchase; a tap at 1 leaves labels, price and scroll position as
    // they are.
    if (!system || numOfTierBuy <= 1)
        return;
    --numOfTierBuy;
    UpdateInfo();
    // Moves back three cells for a pass owner but half a cell (55 units) otherwise, so without the
    // pass a minus step does not mirror a plus step.
    Scroll(scrollView, system->userData.isLazyEventPaidUser ? -3.0f : -0.5f);
}

void BattlePassBuyMoreTier::OnNextReward()
{
    Scroll(scrollView, 2.0f);
}

void BattlePassBuyMoreTier::OnPreReward()
{
    Scroll(scrollView, -2.0f);
}

void BattlePassBuyMoreTier::OnPurchaseMoreTier()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& u = system->userData;
    // The count and the price are taken again here, so a tap on a dialog left open over an older
    // state neither buys past the last tier nor pays the old price.
    const int32_t total = static_cast<int32_t>(LazyEventController::GetForm4Board().size());
    // Limits the count to the tiers left: with 30 on the board, 28 reached and 5 chosen, n is 2.
    // At the last tier n is 0 and nothing is charged.
    const int32_t n = std::min(numOfTierBuy, total - u.battlePassTier);
    if (n < 1)
        return;
    price = LazyEventController::GetForm4UpgradeTierPrice(u.battlePassTier + 1, u.battlePassTier + n);
    // A negative amount spends. The outcome is not returned but left in isSpentDiamondSuccess, so
    // it has to be read straight after this call, before anything else spends diamonds.
    AddDiamond(*system, -price, false);
    if (!system->isSpentDiamondSuccess)
        return;
    Hide();
    // Tiers are added only after the payment went through, and before the notice, the token
    // callback and the screen refresh, all of which are to see the new tier.
    u.battlePassTier += n;
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, "Notice",
                  KUtil::FormatComposite(KUtil::GetString(5662), {std::to_string(u.battlePassTier)}),
                  [] { KMessageBox::HideExisting(); });
    system->CallLazyEventTokensChange();
    // Find is used instead of Instance, and isInit is checked, because a pass screen that was
    // never set up has nothing to refresh here.
    if (BattlePassEvent* screen = BattlePassEvent::Find(); screen && screen->isInit) {
        screen->UpdateBtnMoreTierStatus();
        screen->UpdateReward();
        screen->UpdateStatus();
    }
    system->isGameResourceChanged = true;
    TrackingManager::LogFirebase_PurchaseTier(n);
    // Saving comes last, so the spent diamonds and the raised tier are written together.
    SaveGame(*system);
}

// ---- collect-all panel ------------------------------------------------------------------------

BattlePassCollectAll::BattlePassCollectAll()
{
    RegisterMessage<BattlePassCollectAll>("Hide", &BattlePassCollectAll::Hide);
    RegisterMessage<BattlePassCollectAll>("OnNextReward", &BattlePassCollectAll::OnNextReward);
    RegisterMessage<BattlePassCollectAll>("OnPreReward", &BattlePassCollectAll::OnPreReward);
}

// Fills the list but does not activate the panel; whoever opens it does that. The position is
// reset after the fill, so a new list starts at its beginning rather than where the last one was
// left.
void BattlePassCollectAll::ShowReward(const std::vector<EventReward>& list)
{
    FillBattlePassRewardGrid(gridRewards.Get(), rewardTemplate, rewards, list);
    if (engine::UIScrollView* scroll = scrollView.Get())
        scroll->ResetPosition();
}

void BattlePassCollectAll::Hide()
{
    gameObject()->SetActive(false);
}

void BattlePassCollectAll::OnNextReward()
{
    Scroll(scrollView, 2.0f);
}

void BattlePassCollectAll::OnPreReward()
{
    Scroll(scrollView, -2.0f);
}

// ---- the upgrade screen -----------------------------------------------------------------------

BattlePassUpgrade::BattlePassUpgrade()
{
    RegisterMessage<BattlePassUpgrade>("AutoScale34", &BattlePassUpgrade::AutoScale34);
    RegisterMessage<BattlePassUpgrade>("Hide", &BattlePassUpgrade::Hide);
}

BattlePassUpgrade* BattlePassUpgrade::Instance()
{
    return LazyScreenOf<BattlePassUpgrade>(LazyScreen::battlePassUpgrade);
}

// Unlike Instance, returns null while the screen has not been built.
BattlePassUpgrade* BattlePassUpgrade::Find()
{
    return BuiltScreenOf<BattlePassUpgrade>(LazyScreen::battlePassUpgrade);
}

// Shrinks and shifts the offer row along with the back button. The values are absolute, so
// repeated calls do not add up.
void BattlePassUpgrade::AutoScale34()
{
    if (engine::Transform* container = Container.Get()) {
        container->localPosition(engine::Vector3{-260.0f, 53.0f, 0.0f});
        container->localScale(engine::Vector3{0.85f, 0.85f, 0.85f});
    }
    if (engine::GameObject* back = btnBack.Get()) {
        back->transform()->localScale(engine::Vector3{0.8f, 0.8f, 0.8f});
        back->transform()->localPosition(engine::Vector3{28.0f, 281.0f, 0.0f});
    }
}

namespace {

// The battle pass's screen is the one the dialog stack put away under this one.
bool PassUnder(engine::GameObject& upgrade)
{
    // The search includes inactive objects, since a pass covered by this screen may be switched
    // off.
    const GuiManager* gui = GuiManager::Existing();
    const BattlePassEvent* pass = engine::FindObjectOfType<BattlePassEvent>(true);
    if (!gui || !pass || !pass->goContent)
        return false;
    // The history maps a shown dialog to the object it covered. Finding the pass somewhere in the
    // scene is not enough: the entry for this very dialog must name the pass's goContent.
    const auto covered = gui->dicHistoryGOShow.find(engine::Ref<engine::GameObject>(&upgrade));
    return covered != gui->dicHistoryGOShow.end() && covered->second == pass->goContent.Get();
}

} // namespace

// Takes the sub-screen state, shows the dialog, then rebuilds the offers and refreshes the fixed
// cards, so each opening shows the current offers and prices.
void BattlePassUpgrade::Show()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const SubMapState state = system->subMapState();
    // The state is taken over only from the bare map or the pass. Under any other sub-screen it
    // stays untouched, and so does the flag that Hide relies on.
    if (state == SubMapState::MAP_STATE_NONE || state == SubMapState::MAP_STATE_BATTLE_PASS) {
        openedOverThePass_ = state == SubMapState::MAP_STATE_BATTLE_PASS;
        system->subMapState(SubMapState::MAP_STATE_BUY_BATTLE_PASS);
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    InitBattlePassPacks();
    // The fixed cards of the event's own pack table sit under the offers.
    if (BattlePassPack* fixed = gameObject()->GetComponentInChildren<BattlePassPack>(true))
        fixed->Refresh();
    GuiManager::ReportLine("screen opened: BattlePassUpgrade");
}

void BattlePassUpgrade::Hide()
{
    // Back to the pass it was opened over, while that still shows: the bare map's sub-screen
    // would let the map's popups come up over the pass (and behind a box opened on it).
    KSystem* system = KSystem::instance();
    // Gives the state back only while it is still this screen's; a sub-screen that has taken over
    // since keeps its own. The history is consulted before HideHide below, while this dialog's
    // entry still stands.
    if (system && system->subMapState() == SubMapState::MAP_STATE_BUY_BATTLE_PASS) {
        system->subMapState(openedOverThePass_ && PassUnder(*gameObject()) ? SubMapState::MAP_STATE_BATTLE_PASS
                                                                           : SubMapState::MAP_STATE_NONE);
    }
    // Cleared on every close, so a later opening from the bare map cannot inherit the way back to
    // the pass.
    openedOverThePass_ = false;
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    GuiManager::ReportLine("screen closed: BattlePassUpgrade");
}

// Rebuilds the offer row from scratch: one card per config row of each active offer, placed left
// to right.
void BattlePassUpgrade::InitBattlePassPacks()
{
    engine::Transform* container = Container.Get();
    if (!container)
        return;
    // Old cards go before the offers are looked up, so the row ends up empty rather than outdated
    // when there is no offer manager or table.
    for (engine::Transform* child : container->children())
        engine::Component::DestroyImmediate(child->gameObject());
    RecommendPackMng* offers = RecommendPackMng::Instance();
    ConfigRecommendPack* packs = ConfigManager::instance().configRecommendPack_Event_BattlePass();
    if (!offers || !packs)
        return;
    std::shared_ptr<const engine::Template> card;
    // The running position of the next card. It lies 150 units right of the free left edge, so a
    // 300-wide card can be centred on x itself.
    float x = 0.0f;
    for (const RecommendPackMng::RecommendPackID& offer : offers->GetBattlePassPacks())
        for (const RecommendPackRecord* row : packs->GetListConfigByType(offer.packID)) {
            if (!row)
                continue;
            // One template serves all cards and is loaded at the first usable row, so having no
            // offers loads nothing.
            if (!card)
                card = engine::Template::Load(PromoPackTemplate);
            engine::GameObject* made = card ? engine::Instantiate(card, container) : nullptr;
            PromoPackObject* pack = made ? made->GetComponent<PromoPackObject>() : nullptr;
            if (!pack)
                return;
            made->name("Pack" + std::to_string(row->index));
            // The default card is 600 wide. At x = 0 its centre is 150 and it spans -150 to 450; x
            // then becomes 600, whose left edge is again 450, so the cards touch without
            // overlapping.
            float centre = x + 150.0f;
            engine::Vector3 touch{600.0f, 400.0f, 0.0f};
            float advance = 600.0f;
            // Cards with an event background take their size from the row. A sizeX of 900 at x = 0
            // gives the centre 900 / 2 - 150 = 300, a span of -150 to 750 and an advance of 900.
            if (row->bgExt.starts_with("event_bg")) {
                centre = x + static_cast<float>(row->sizeX / 2 - 150);
                touch = engine::Vector3{static_cast<float>(row->sizeX), static_cast<float>(row->sizeY), 0.0f};
                advance = static_cast<float>(row->sizeX);
            } else if (row->bgExt.starts_with("bg1")) {
                // The narrow card: 300 wide and centred on x, so the next one starts 300 further
                // on.
                centre = x;
                touch = engine::Vector3{300.0f, 400.0f, 0.0f};
                advance = 300.0f;
            }
            made->transform()->localPosition(engine::Vector3{centre, 0.0f, 0.0f});
            made->transform()->localScale(engine::Vector3::one());
            // The touch area gets the width used for the advance, so neighbouring cards do not
            // claim each other's taps.
            if (engine::UIBoxCollider* collider = made->GetComponent<engine::UIBoxCollider>())
                collider->size = touch;
            x += advance;
            pack->InitInfo(*row, TYPE_EVENT_BATTLE_PASS, 0, -1);
        }
}

// ---- the pass-bought popup --------------------------------------------------------------------

BattlePassPopupSuccess::BattlePassPopupSuccess()
{
    RegisterMessage<BattlePassPopupSuccess>("Hide", &BattlePassPopupSuccess::Hide);
    RegisterMessage<BattlePassPopupSuccess>("ReceiveRewards", &BattlePassPopupSuccess::ReceiveRewards);
}

BattlePassPopupSuccess* BattlePassPopupSuccess::Instance()
{
    return LazyScreenOf<BattlePassPopupSuccess>(LazyScreen::battlePassPopupSuccess);
}

void BattlePassPopupSuccess::Show()
{
    // The pass's sub-screen while the popup stands, on the bare map or over the pass (which may
    // close under it): the map's popups (a pack, the server's picture) wait for it instead of
    // opening behind it. Its button opens the pass again.
    if (KSystem* system = KSystem::instance();
        system && (system->subMapState() == SubMapState::MAP_STATE_NONE ||
                   system->subMapState() == SubMapState::MAP_STATE_BATTLE_PASS))
        system->subMapState(SubMapState::MAP_STATE_BUY_BATTLE_PASS);
    gameObject()->SetActive(true);
    GuiManager::ReportLine("screen opened: PopupPurchaseBattlePassSuccess");
}

void BattlePassPopupSuccess::Hide()
{
    // The upgrade screen uses the same state, so it is cleared only if this popup is really
    // showing. The test needs activeSelf and therefore has to come before SetActive(false); a
    // second Hide leaves the state alone.
    if (KSystem* system = KSystem::instance();
        system && gameObject()->activeSelf() && system->subMapState() == SubMapState::MAP_STATE_BUY_BATTLE_PASS)
        system->subMapState(SubMapState::MAP_STATE_NONE);
    gameObject()->SetActive(false);
}

void BattlePassPopupSuccess::ReceiveRewards()
{
    // Closing first returns the state to the bare map, so the pass opens from there and not from
    // the popup's state.
    Hide();
    if (BattlePassEvent* screen = BattlePassEvent::Instance())
        screen->ShowEvent();
}

// ---- fixed pack cards -------------------------------------------------------------------------

BattlePassPackObject::BattlePassPackObject()
{
    RegisterMessage<BattlePassPackObject>("OnBuyPack", &BattlePassPackObject::OnBuyPack);
}

// Looks the table row up once and keeps a copy, but writes the texts and prices again on each
// call, so they follow the current language and store prices. While no row is found the card stays
// uninitialised and the next call tries again.
void BattlePassPackObject::Refresh()
{
    if (!isInit) {
        const ConfigLazyEvent4PacksRecord* row = LazyEventController::GetForm4Pack(PackId);
        if (!row)
            return;
        _record = *row;
        ProductId = row->ProductId;
        isInit = true;
    }
    SetText(lbName, KUtil::GetString(_record.NameId));
    SetText(lbDes, KUtil::GetString(_record.DesId));
    PaymentController* payment = PaymentController::instance();
    // Without a payment controller the table's own label stands in, so a PriceLabel of 4.99 reads
    // "$ 4.99".
    SetText(Price, payment ? payment->GetLocalizedPrice(ProductId, _record.PriceLabel) : "$ " + _record.PriceLabel);
    if (engine::UILabel* saleOff = PriceSaleOff.Get()) {
        // Both an empty label and "0" mean there is no former price. The label's parent is
        // switched, so whatever decorates the old price disappears with it.
        const bool none = _record.SaleOffPriceLabel.empty() || _record.SaleOffPriceLabel == "0";
        if (engine::Transform* parent = saleOff->gameObject()->transform()->parent())
            parent->gameObject()->SetActive(!none);
        if (!none)
            saleOff->text(payment ? payment->GetLocalizedPriceBySearchingTemplate(_record.SaleOffPriceLabel)
                                  : _record.SaleOffPriceLabel);
    }
    if (engine::GameObject* best = BestValue.Get())
        best->SetActive(_record.BestValue == 1);
}

void BattlePassPackObject::OnBuyPack()
{
    // Before the first successful Refresh, ProductId is still 0 and names no product, so the tap
    // is ignored.
    if (!isInit)
        return;
    if (PaymentController* payment = PaymentController::instance())
        payment->purchaseItemClick(ProductId);
}

// Entries that resolve to nothing are skipped; the remaining cards each refresh on their own.
void BattlePassPack::Refresh()
{
    for (const engine::Ref<BattlePassPackObject>& ref : packs)
        if (BattlePassPackObject* pack = ref.Get())
            pack->Refresh();
}
