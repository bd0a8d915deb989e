/*
 * Runs the bank screen: it opens and closes it, switches tabs, builds the basic-pack rows and
 * keeps the boost and item counters current. ShowPayment marks the screen open, builds the rows on
 * the first opening, then lets ReadyShowPayment turn the request into curTagIndex. RefreshShowTag
 * then redraws from curTagIndex and idItemBuy, and leaves scrolling and the highlight to routines
 * at the end of the frame. OnCloseClick undoes the opening, and open_ keeps taps and frame updates
 * from acting on a closed bank. Init has to come before the first opening, since it resets
 * isInitialised and hides the object.
 */
#include "game/store/bank/GuiPayment.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "game/analytics/TrackingManager.h"
#include "game/store/bank/GuiPaymentItem.h"
#include "game/battle/BattleEquip.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigManager.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/Offers.h"
#include "game/profile/BoostItems.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/shop/BankSkinItem.h"
#include "game/shop/BankSkinUI.h"
#include "game/store/PaymentController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ManualScale.h"
#include "platform/store/Store.h"

namespace {

// Bounds both the loop over the tab containers and the tagIndex values accepted from the pack
// table.
constexpr size_t kTabs = static_cast<size_t>(GuiPayment::TabIndex::Total);
// Seconds in the shop after which the time-in-shop report goes out once.
constexpr float kTimeInShopReport = 30.0f;

// An empty reference is skipped without a word, so callers can pass fields that the scene left
// unassigned. SetText below follows the same rule.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* g = go.Get())
        g->SetActive(active);
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

// The width of the world map's background: as wide as the interface's view on this screen.
int32_t BackgroundWidth(const engine::GameObject* object)
{
    return static_cast<int32_t>(engine::UICamera::ViewSizeFor(object).x);
}

// The ManualScale's flag wins when there is one; the manager's own flag counts only without it.
// With no manager the answer is false.
bool ScreenIphoneX()
{
    GuiManager* gui = GuiManager::Existing();
    const ManualScale* scale = gui ? gui->manualScale.Get() : nullptr;
    return scale ? scale->isIphoneX : (gui && gui->isIphoneX);
}

// The bank may be gone by the end of the frame, so the routine keeps a Ref and resolves it after
// the wait instead of holding a pointer across it.
engine::Routine AtEndOfFrame(engine::Ref<GuiPayment> self, void (GuiPayment::*step)())
{
    co_await engine::EndOfFrame();
    if (GuiPayment* bank = self.Get())
        (bank->*step)();
}

// The slot is also resolved after the wait; StartShowHighlight accepts the null that an empty Ref
// gives.
engine::Routine HighlightAtEndOfFrame(engine::Ref<GuiPayment> self, engine::Ref<engine::GameObject> slot)
{
    co_await engine::EndOfFrame();
    if (GuiPayment* bank = self.Get())
        bank->StartShowHighlight(slot.Get());
}

// params is taken by value on purpose: the copy lives in the routine, while the reference
// TryShowPayment received may be dead when the wait ends.
engine::Routine ReadyAtEndOfFrame(engine::Ref<GuiPayment> self, BankShopTab type, GuiPayment::BankParams params)
{
    co_await engine::EndOfFrame();
    if (GuiPayment* bank = self.Get())
        bank->ReadyShowPayment(type, params);
}

} // namespace

// Ties message names to methods. The strings are what senders use, so a method can be renamed
// freely but a string only together with its senders.
GuiPayment::GuiPayment()
{
    RegisterMessage<GuiPayment>("Init", &GuiPayment::Init);
    // The screen manager's fitting step after Init.
    RegisterMessage<GuiPayment>("RefreshScrollPanel", &GuiPayment::UpdateDraggablePanel);
    RegisterMessage<GuiPayment>("AutoScaleIphoneX", &GuiPayment::AutoScaleIphoneX);
    RegisterMessage<GuiPayment>("AutoScale34", &GuiPayment::AutoScale34);
    RegisterMessage<GuiPayment>("TagPackClick", &GuiPayment::TagPackClick);
    RegisterMessage<GuiPayment>("TagGoldClick", &GuiPayment::TagGoldClick);
    RegisterMessage<GuiPayment>("TagCashClick", &GuiPayment::TagCashClick);
    RegisterMessage<GuiPayment>("TagItemClick", &GuiPayment::TagItemClick);
    RegisterMessage<GuiPayment>("TagExtraClick", &GuiPayment::TagExtraClick);
    RegisterMessage<GuiPayment>("TagDiamondClick", &GuiPayment::TagDiamondClick);
    RegisterMessage<GuiPayment>("TagSkinClick", &GuiPayment::TagSkinClick);
    RegisterMessage<GuiPayment>("OnCloseClick", &GuiPayment::OnCloseClick);
}

GuiPayment* GuiPayment::Find()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<GuiPayment>(LazyScreen::guiPayment) : nullptr;
}

// Asks whether the lazy screen has been built before going through Find, so a mere question about
// the bank does not request the screen itself.
GuiPayment* GuiPayment::Existing()
{
    GuiManager* gui = GuiManager::Existing();
    return gui && gui->IsLazyScreenBuilt(LazyScreen::guiPayment) ? Find() : nullptr;
}

// Reads the map's sub-state rather than open_. A bank opened over an event leaves the sub-state at
// MAP_STATE_EVENT, so previousSubStateIsLazyEvent has to answer for that case.
bool GuiPayment::IsOpen()
{
    const GuiPayment* bank = Existing();
    KSystem* system = KSystem::instance();
    if (!bank || !system)
        return false;
    return system->subMapState() == SubMapState::MAP_STATE_BANK || bank->previousSubStateIsLazyEvent;
}

// ---- Creation and layout ------------------------------------------------------------------------

void GuiPayment::Init()
{
    // Makes the next ShowPayment build the rows through InitAllBankingGUI.
    isInitialised = false;
    if (GuiManager* gui = GuiManager::Existing())
        bigmap = gui->bigMap;
    KSystem* system = KSystem::instance();
    // An idBoostSale of -1 means no sale, and then the label is emptied rather than left with its
    // scene text.
    SetText(lbSaleOfBoost, system && system->idBoostSale() != -1 ? "Sale" : "");
    gameObject()->SetActiveRecursively(false);
}

// Fits the scroll window to the view's width, less 80 units on an iPhone X screen: a view 1280
// wide gives a clip width of 1280, or 1200 there. It can run again at will, because the width is
// set and not added to.
void GuiPayment::UpdateDraggablePanel()
{
    const int32_t background = BackgroundWidth(gameObject());
    if (engine::UIScrollView* view = draggablePanel.Get())
        if (engine::UIPanel* panel = view->panel()) {
            engine::Vector4 clip = panel->baseClipRegion;
            clip.z = static_cast<float>(background - (ScreenIphoneX() ? 80 : 0));
            panel->baseClipRegion = clip;
        }
    // FrameUpdate compares the view with this value, so it must be stored even when there is no
    // panel to fit; otherwise the fitting would repeat each frame.
    saveSizebackAll = background;
    if (tabBarShifted)
        StretchTabBarBackground();
}

// The 4:3 layout moves the tab bar 40 units right of the middle, clear of the close button, and
// its background's 1280 units then reach past both sides of a 4:3 view only: a 3:2 screen, which
// takes the same layout on a view 1080 units wide, showed the bar's left end cap inside the screen
// and its right one cut by the edge. The background grows until it reaches past both sides.
void GuiPayment::StretchTabBarBackground()
{
    engine::GameObject* bar = BigBank_TagGroup.Get();
    engine::GameObject* back = BigBank_TagGroup_BG.Get();
    engine::UIWidget* widget = back ? back->GetComponent<engine::UIWidget>() : nullptr;
    const engine::UICamera* camera = bar ? engine::UICamera::ForObject(bar) : nullptr;
    if (!widget || !camera)
        return;
    // The bar's scale relative to the camera converts view units into the widget's own units. Zero
    // or less cannot be divided by usefully, so the width then stays as it is.
    const float scale = bar->transform()->lossyScale().x / camera->transform()->lossyScale().x;
    if (scale <= 0.0f)
        return;
    const engine::Vector3 centre =
        camera->transform()->InverseTransformPoint(back->transform()->position());
    constexpr float kPastTheSide = 8.0f;
    // Adding the distance from the middle covers the side farther away. With a view 1080 wide, a
    // centre at 40 and a scale of 0.82, half is 540 + 40 + 8 = 588 and the width is 1176 / 0.82,
    // rounded up to 1435.
    const float half = camera->viewSize().x * 0.5f + std::fabs(centre.x) + kPastTheSide;
    const int32_t width = static_cast<int32_t>(std::ceil(2.0f * half / scale));
    // Grows only: after the view narrows, the background keeps its larger width, which still
    // reaches past both sides.
    if (width > widget->width())
        widget->width(width);
}

// The shift is relative to the present position, so this expects to run once per layout; a second
// call would move the button another 50 units.
void GuiPayment::AutoScaleIphoneX()
{
    if (engine::GameObject* exit = BigBank_Exit.Get()) {
        const engine::Vector3 p = exit->transform()->localPosition();
        exit->transform()->localPosition(engine::Vector3(p.x + 50.0f, p.y, p.z));
    }
}

// Places the tab bar with fixed numbers for the 4:3 layout, so running it again gives the bar the
// same place and scale. Coordinates read back from the transform are those the layout leaves
// alone.
void GuiPayment::AutoScale34()
{
    if (engine::GameObject* bar = BigBank_TagGroup.Get()) {
        const engine::Vector3 p = bar->transform()->localPosition();
        bar->transform()->localPosition(engine::Vector3(422.0f, 36.6f, p.z));
        bar->transform()->localScale(engine::Vector3(0.82f, 0.82f, 0.82f));
    }
    if (engine::GameObject* back = BigBank_TagGroup_BG.Get()) {
        const engine::Vector3 p = back->transform()->localPosition();
        back->transform()->localPosition(engine::Vector3(p.x, 211.0f, p.z));
        if (engine::UIWidget* widget = back->GetComponent<engine::UIWidget>())
            widget->height(46);
    }
    // From here on UpdateDraggablePanel stretches the background again whenever the width changes.
    // The first stretch comes after the bar's scale and the background's position are set, because
    // it measures both.
    tabBarShifted = true;
    StretchTabBarBackground();
    if (engine::GameObject* exit = BigBank_Exit.Get())
        ManualScale::SetUpButton(exit->transform(), 0.8f, 29.0f, 281.0f);
    // The holder of the tab buttons has no field of its own, so it is reached as the grandparent
    // of the first button. With no tabs, or a shallower hierarchy, it is left alone.
    if (!Tabs.empty())
        if (engine::UIButton* first = Tabs.front().Get()) {
            engine::Transform* parent = first->transform()->parent();
            if (engine::Transform* grand = parent ? parent->parent() : nullptr) {
                grand->localScale(engine::Vector3(0.825f, 0.825f, 0.825f));
                grand->localPosition(engine::Vector3(0.0f, 35.0f, 0.0f));
            }
        }
}

// ---- Opening -------------------------------------------------------------------------------------

void GuiPayment::ShowPayment(BankShopTab type, const BankParams& params)
{
    KSystem* system = KSystem::instance();
    if (system) {
        // The bank claims the map's sub-state only when nothing else holds it. Over an event the
        // state stays MAP_STATE_EVENT and a flag remembers the bank; other states are not touched.
        // OnCloseClick mirrors these branches.
        if (system->subMapState() == SubMapState::MAP_STATE_NONE) {
            system->subMapState(SubMapState::MAP_STATE_BANK);
            system->CheckForHidingAd();
        } else if (system->subMapState() == SubMapState::MAP_STATE_EVENT) {
            previousSubStateIsLazyEvent = true;
        }
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    // Turns on the whole hierarchy, including tabs that should not show. It must therefore come
    // before ReadyShowPayment, whose RefreshShowTag switches the other tabs off again.
    gameObject()->SetActiveRecursively(true);
    // ShowPayment may be called while the bank is already open; the report line is for the change
    // from closed to open only.
    if (!open_)
        GuiManager::ReportLine("screen opened: " + gameObject()->name());
    open_ = true;
    // Needs to precede ReadyShowPayment, so that the tab about to be shown has its basic rows and
    // basicRowsWidth_ is known.
    if (!isInitialised)
        InitAllBankingGUI();
    ReadyShowPayment(type, params);
    DailyQuestManager::Counter(DailyQuestType::EnterStore, 1);
    // The old value is compared and then raised, so the report goes out on a single call: the one
    // that finds 2 and leaves 3. Counting from 0, that is the third.
    if (counterOpenShop++ == 2) {
        TrackingManager::LogFirebase_ShopOpen();
        AppsflyerEventTracking::TrackEventShopOpen();
    }
    // Restarts the clock that FrameUpdate reads; a repeated call on an open bank starts the 30
    // seconds over.
    beginTimeInShop = engine::Time::time();
    SetActive(lbNewSkinShop, system && system->userData.numofvisitskinshop < 4);
}

// Translates the caller's tab into the bank's own: PayMoney means Gold and GameMoney means Cash.
// It does not open the screen, it only picks the tab and redraws.
void GuiPayment::ReadyShowPayment(BankShopTab type, const BankParams& params)
{
    switch (type) {
    case BankShopTab::Pack:
        curTagIndex = TabIndex::Pack;
        break;
    case BankShopTab::PayMoney:
        curTagIndex = TabIndex::Gold;
        break;
    case BankShopTab::GameMoney:
        curTagIndex = TabIndex::Cash;
        break;
    case BankShopTab::Item:
        curTagIndex = TabIndex::Item;
        break;
    case BankShopTab::Diamond:
        curTagIndex = TabIndex::Diamond;
        break;
    case BankShopTab::Extra:
        curTagIndex = TabIndex::Extra;
        // Extra may carry one boost id to highlight. The pointer form of any_cast returns null for
        // another type instead of throwing, so the value must be stored as exactly int32_t;
        // otherwise idItemBuy keeps its former value.
        if (params.size() == 1)
            if (const int32_t* id = std::any_cast<int32_t>(&params.front()))
                idItemBuy = *id;
        break;
    default:
        return; // not a tab: the bank keeps what it showed
    }
    RefreshShowTag();
}

// Puts off the tab choice, not the opening: ReadyShowPayment runs at the end of the frame, without
// the sub-state, counters or reports that ShowPayment handles.
void GuiPayment::TryShowPayment(BankShopTab type, const BankParams& params)
{
    StartRoutine(ReadyAtEndOfFrame(engine::Ref<GuiPayment>(this), type, params));
}

// Redraws without asking whether the bank is open or the tab is already showing. The Show methods
// below rely on this, while the Tag handlers make those checks first.
void GuiPayment::ShowTab(TabIndex tab)
{
    curTagIndex = tab;
    RefreshShowTag();
}

void GuiPayment::ShowRecommentPack()
{
    ShowTab(TabIndex::Pack);
}
void GuiPayment::ShowGoldPayment()
{
    ShowTab(TabIndex::Gold);
}
void GuiPayment::ShowCashPayment()
{
    ShowTab(TabIndex::Cash);
}
void GuiPayment::ShowItem()
{
    ShowTab(TabIndex::Item);
}
void GuiPayment::ShowExtra()
{
    ShowTab(TabIndex::Extra);
}
void GuiPayment::ShowDiamondPayment()
{
    ShowTab(TabIndex::Diamond);
}

void GuiPayment::ShowExtra(int32_t id)
{
    // Set before ShowTab, because RefreshShowTag reads it to choose the slot to highlight.
    idItemBuy = id;
    ShowTab(TabIndex::Extra);
}

// A tab button re-checks that the bank is open and that the tab is another one: a second tap in
// the frame of the first, or a tap on a closed bank, rebuilds nothing.
void GuiPayment::TagPackClick()
{
    if (open_ && curTagIndex != TabIndex::Pack)
        ShowTab(TabIndex::Pack);
}
void GuiPayment::TagGoldClick()
{
    if (open_ && curTagIndex != TabIndex::Gold)
        ShowTab(TabIndex::Gold);
}
void GuiPayment::TagCashClick()
{
    if (open_ && curTagIndex != TabIndex::Cash)
        ShowTab(TabIndex::Cash);
}
void GuiPayment::TagItemClick()
{
    if (open_ && curTagIndex != TabIndex::Item)
        ShowTab(TabIndex::Item);
}
void GuiPayment::TagExtraClick()
{
    if (open_ && curTagIndex != TabIndex::Extra)
        ShowTab(TabIndex::Extra);
}
void GuiPayment::TagDiamondClick()
{
    if (open_ && curTagIndex != TabIndex::Diamond)
        ShowTab(TabIndex::Diamond);
}

void GuiPayment::TagSkinClick()
{
    if (!open_ || curTagIndex == TabIndex::Skin)
        return;
    if (KSystem* system = KSystem::instance()) {
        // Counts a visit only on a real switch to the skins. The label stays while the count is
        // below 4, so the tap that raises it from 3 to 4 hides it.
        system->userData.numofvisitskinshop += 1;
        SetActive(lbNewSkinShop, system->userData.numofvisitskinshop < 4);
    }
    ShowTab(TabIndex::Skin);
}

// Gives null for a tab with no container. A negative value becomes a huge size_t in the cast, so
// the one comparison covers both ends of the range.
engine::GameObject* GuiPayment::Container(TabIndex tab) const
{
    const auto i = static_cast<size_t>(tab);
    return i < posShowItem.size() ? posShowItem[i].Get() : nullptr;
}

// Redraws the screen for curTagIndex: hide everything, show the chosen container and panel, fill
// them, then tidy the rows and the highlight. The hiding comes first so that nothing of the former
// tab remains, whichever it was.
void GuiPayment::RefreshShowTag()
{
    for (size_t i = 0; i < kTabs && i < posShowItem.size(); ++i)
        SetActive(posShowItem[i], false);
    if (engine::GameObject* current = Container(curTagIndex))
        current->SetActiveRecursively(true);
    for (auto* panel :
         {&goInvenPack, &goInvenGold, &goInvenCash, &goInvenItem, &goInvenExtra, &goInvenSkin, &goInvenDiamond})
        SetActive(*panel, false);
    SetActive(goGroupTag, false);
    // The button of the current tab is disabled and the others enabled, so Tabs must be in the
    // order of TabIndex.
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (engine::UIButton* button = Tabs[i].Get())
            button->isEnabled(static_cast<int32_t>(i) != static_cast<int32_t>(curTagIndex));

    auto showPanel = [](const engine::Ref<engine::GameObject>& panel) {
        if (engine::GameObject* g = panel.Get())
            g->SetActiveRecursively(true);
    };
    switch (curTagIndex) {
    case TabIndex::Pack:
        scrollMomentum = 150.0f;
        showPanel(goInvenPack);
        InitRecommendPack();
        // Cleared before CallCheckPromoNotification, so the check runs with the notice already
        // taken as seen.
        KSystem::showNotiForPromoPack = false;
        if (KSystem* system = KSystem::instance())
            system->CallCheckPromoNotification();
        break;
    case TabIndex::Gold:
        scrollMomentum = 150.0f;
        showPanel(goInvenGold);
        InitGoldPack();
        break;
    case TabIndex::Cash:
        scrollMomentum = 150.0f;
        showPanel(goInvenCash);
        InitCashPack();
        break;
    case TabIndex::Item:
        scrollMomentum = 35.0f;
        showPanel(goInvenItem);
        // The counters are written again on each showing, so they are right even if no change
        // event has arrived since the bank was built.
        AidKitCountChange();
        GrenadesCountChange();
        InitItemPack();
        break;
    case TabIndex::Extra:
        scrollMomentum = 35.0f;
        showPanel(goInvenExtra);
        InventoryBoostItemChange();
        InitBoostPack();
        break;
    case TabIndex::Skin:
        scrollMomentum = 150.0f;
        showPanel(goInvenSkin);
        if (BankSkinUI* skins = bankskin.Get()) {
            skins->gameObject()->SetActive(true);
            skins->Init(Container(TabIndex::Skin), draggablePanel.Get());
        }
        break;
    case TabIndex::Diamond:
        scrollMomentum = 150.0f;
        showPanel(goInvenDiamond);
        InitDiamondPack();
        break;
    default:
        break;
    }
    // Waits for the end of the frame so that it measures the tab after the filling above and the
    // row clean-up below have finished.
    StartRoutine(AtEndOfFrame(engine::Ref<GuiPayment>(this), &GuiPayment::UpdateScrollBar));
    // The container was activated recursively, rows included, so each row gets to hide itself
    // again afterwards and to update its own highlight for idItemBuy.
    if (engine::GameObject* current = Container(curTagIndex))
        for (GuiPaymentItem* rowItem : current->GetComponentsInChildren<GuiPaymentItem>(false)) {
            rowItem->KeepHidden();
            rowItem->RefreshOverYellow(idItemBuy);
        }
    // Boost ids start at 10 for the slots: id 12 gives slot 2. An id below 10, including the 0
    // that means none, gives a negative k and hides the frame, as does a slot that is missing or
    // not visible.
    const int32_t k = idItemBuy - 10;
    if (k >= 0 && static_cast<size_t>(k) < items.size() && items[static_cast<size_t>(k)] &&
        items[static_cast<size_t>(k)]->activeInHierarchy())
        StartRoutine(HighlightAtEndOfFrame(engine::Ref<GuiPayment>(this), items[static_cast<size_t>(k)]));
    else
        SetActive(goOverYellow, false);
}

// Returns the list to its start and shifts it by half of the first row's width, so that this row
// is not cut by the window's edge.
void GuiPayment::UpdateScrollBar()
{
    engine::UIScrollView* view = draggablePanel.Get();
    if (!view)
        return;
    // The view is switched off while its transform and clip offset are changed by hand, and on
    // again at the end. Nothing returns in between, so it cannot stay off.
    view->enabled(false);
    // The shift below is added to the current position, so the reset has to come first or repeated
    // calls would add up.
    view->ResetPosition();
    if (engine::UIProgressBar* bar = view->horizontalScrollBar.Get())
        bar->value(0.0f);
    engine::GameObject* reference = Container(curTagIndex);
    // The skins are grouped by gun, so the first row is looked for in the selected gun's group.
    // With nothing selected or no such group, the tab's container serves.
    if (curTagIndex == TabIndex::Skin)
        if (BankSkinUI* skins = bankskin.Get())
            if (BankSkinItem* selected = skins->curgunselect.Get())
                if (auto it = skins->groupskinbygun.find(selected->picname); it != skins->groupskinbygun.end())
                    reference = it->second.Get();
    if (reference && reference->transform()->childCount() > 0) {
        const engine::UIWidget* first =
            reference->transform()->GetChild(0)->gameObject()->GetComponentInChildren<engine::UIWidget>(true);
        const int32_t w = first ? first->width() : 0;
        const float s = reference->transform()->localScale().x;
        // The width is halved as an integer before scaling: 301 at a scale of 0.5 gives 150 * 0.5
        // = 75.
        const float shift = s * static_cast<float>(w / 2);
        const engine::Vector3 p = view->transform()->localPosition();
        view->transform()->localPosition(engine::Vector3(p.x + shift, p.y, p.z));
        if (engine::UIPanel* panel = view->panel()) {
            const engine::Vector2 offset = panel->clipOffset();
            // The clip offset moves opposite to the view by the same amount, so the window stays
            // in place on screen and only the rows move.
            panel->clipOffset(engine::Vector2(offset.x - shift, offset.y));
        }
    }
    view->enabled(true);
}

void GuiPayment::StartShowHighlight(engine::GameObject* slot)
{
    engine::GameObject* frame = goOverYellow.Get();
    if (!frame || !slot)
        return;
    frame->SetActive(true);
    // World position is copied, because the frame and the slot need not share a parent.
    frame->transform()->position(slot->transform()->position());
    if (engine::UITweener* tween = frame->GetComponent<engine::UITweener>()) {
        // Rewinding first makes the tween play from the start even if an earlier highlight has
        // already finished it.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// ---- Basic-pack rows and counters ------------------------------------------------------------

void GuiPayment::InitAllBankingGUI()
{
    limitedPacks.clear();
    dailyPacks.clear();
    ConfigBasicGamePack* table = ConfigManager::instance().configBasicGamePack();
    const bool storeReady = platform::Store::Current().IsReady();
    const int32_t count = table ? table->count() : 0;
    // The table counts from 1, so the last index is count itself. A gap in it is skipped.
    for (int32_t i = 1; i <= count; ++i) {
        const PackConfig* pack = table->GetConfigByIndex(i);
        if (!pack)
            continue;
        // Of the tab numbers 0 to 6 only 0 gets past this test, so the rows made here go to that
        // tab; typeA 3, 4 and 5 are left out as well.
        if ((pack->tagIndex >= 1 && pack->tagIndex <= 6) || pack->typeA == 3 || pack->typeA == 4 || pack->typeA == 5)
            continue;
        // Payment types 1 and 2 are the rows that end up in limitedPacks and dailyPacks; they are
        // left out when the store is not ready at building time.
        if ((pack->paymentType == 1 || pack->paymentType == 2) && !storeReady)
            continue;
        // Must stay ahead of the lines below, which use the number as an index.
        if (pack->tagIndex >= kTabs)
            continue;
        engine::GameObject* parent = Container(static_cast<TabIndex>(pack->tagIndex));
        const size_t tab = pack->tagIndex;
        const int32_t n = index[tab];
        // The number of rows per column falls back to 1 when it is absent or 0, because it is a
        // divisor below.
        const int32_t r = tab < row.size() && row[tab] > 0 ? row[tab] : 1;
        engine::GameObject* go = parent ? engine::Instantiate(rowTemplate.Get(), parent->transform()) : nullptr;
        GuiPaymentItem* item = go ? go->GetComponent<GuiPaymentItem>() : nullptr;
        if (!item)
            continue;
        go->transform()->localScale(engine::Vector3::one());
        // Fills column by column: with 2 rows per column, item 5 goes to column 5 / 2 = 2 and row
        // 5 % 2 = 1.
        go->transform()->localPosition(
            engine::Vector3(wItem * static_cast<float>(n / r), hItem * static_cast<float>(n % r), 0.0f));
        item->SetUp(pack, draggablePanel.Get());
        item->guiPayment = engine::Ref<GuiPayment>(this);
        if (pack->paymentType == 2)
            dailyPacks.emplace_back(item);
        else if (pack->paymentType == 1)
            limitedPacks.emplace_back(item);
        // Raised only after a row is complete, so a pack skipped above leaves no hole in the grid.
        index[tab] += 1;
    }
    {
        const size_t pack = static_cast<size_t>(TabIndex::Pack);
        const int32_t r = pack < row.size() && row[pack] > 0 ? row[pack] : 1;
        // Rounds up, so a part-filled column counts as a whole one: 5 rows at 2 per column make (5
        // + 1) / 2 = 3 columns.
        const int32_t columns = (index[pack] + r - 1) / r;
        basicRowsWidth_ = static_cast<int32_t>(wItem * static_cast<float>(columns));
    }
    AddCallback();
    // Runs while isInitialised is still false, so it only refreshes the rows and does not fill a
    // tab; ReadyShowPayment does that right after.
    CheckLimitedPacks();
    CheckDailyPacks();
    isInitialised = true;
}

// Updates the sold-out marks, then refills the Cash or Gold tab if that is the one selected. Other
// tabs need no refill.
void GuiPayment::CheckLimitedPacks()
{
    for (const engine::Ref<GuiPaymentItem>& item : limitedPacks)
        if (GuiPaymentItem* i = item.Get())
            i->CheckSoldOut();
    if (!isInitialised)
        return;
    if (curTagIndex == TabIndex::Cash)
        InitCashPack();
    else if (curTagIndex == TabIndex::Gold)
        InitGoldPack();
}

void GuiPayment::CheckDailyPacks()
{
    for (const engine::Ref<GuiPaymentItem>& item : dailyPacks)
        if (GuiPaymentItem* i = item.Get())
            i->CheckInUse();
}

// Subscribes the counters and the scene-change handler. Each call adds new subscriptions, so it
// belongs to the one-time build. The handles are kept in subscriptions_.
void GuiPayment::AddCallback()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    engine::Ref<GuiPayment> self(this);
    // Wraps a method in a callback that resolves the bank when the event fires; an empty Ref makes
    // the event do nothing.
    auto call = [self](void (GuiPayment::*handler)()) {
        return [self, handler] {
            if (GuiPayment* bank = self.Get())
                (bank->*handler)();
        };
    };
    subscriptions_.list.push_back(system->AidKitCountChange.Subscribe(call(&GuiPayment::AidKitCountChange)));
    subscriptions_.list.push_back(system->GrenadesCountChange.Subscribe(call(&GuiPayment::GrenadesCountChange)));
    subscriptions_.list.push_back(
        system->InventoryBoostItemChange.Subscribe(call(&GuiPayment::InventoryBoostItemChange)));
    if (LoadingManager* loading = LoadingManager::instance())
        subscriptions_.list.push_back(loading->LoadingSceneStart.Subscribe(call(&GuiPayment::LoadingSceneStart)));
}

void GuiPayment::AidKitCountChange()
{
    if (KSystem* system = KSystem::instance())
        SetText(textAidKitCount, std::to_string(system->aidKitCount()));
}

void GuiPayment::GrenadesCountChange()
{
    if (KSystem* system = KSystem::instance())
        SetText(textGrenadesCount, std::to_string(system->grenadesCount()));
}

// Redraws the boost slots from the profile in two groups: lasting boosts show a mark when owned
// and a trial count otherwise, while counted ones show how many are left.
void GuiPayment::InventoryBoostItemChange()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const auto& inventory = system->userData.inventoryBoostItem;
    // Looks up with find, so asking about a boost that was never bought gives 0 and adds no entry
    // to the inventory.
    auto owned = [&inventory](BoostItems boost) {
        auto it = inventory.find(static_cast<int32_t>(boost));
        return it == inventory.end() ? 0 : it->second;
    };
    struct Lasting
    {
        BoostItems boost;
        engine::Ref<engine::UILabel>* count;
        engine::Ref<engine::UILabel>* sign;
        engine::Ref<engine::UISprite>* mark;
    };
    const Lasting lasting[] = {
        {BoostItems::NoLimitBullet, &textBoost1, &goXBoost1InfiBullet, &spBoost1Infi},
        {BoostItems::NeverReload, &textBoost2, &goXBoost2NoReload, &spBoost2Infi},
        {BoostItems::DoubleGold, &textBoost5, &goXBoost5DoubleCash, &spBoost5Infi},
        {BoostItems::NeverRepair, &textBoost8, &goXBoost8NeverRepair, &spBoost8Infi},
    };
    // Each slot is blanked first, so an owned boost shows its mark alone, with no count or sign
    // left from a trial.
    for (const Lasting& slot : lasting) {
        SetText(*slot.count, "");
        SetText(*slot.sign, "");
        engine::UISprite* mark = slot.mark->Get();
        if (mark)
            mark->color(colorEmpty);
        if (owned(slot.boost) >= 1) {
            if (mark) {
                mark->gameObject()->SetActive(true);
                mark->color(colorHaveBoost);
            }
        } else {
            if (mark)
                mark->gameObject()->SetActive(false);
            SetText(*slot.sign, "x");
            // Not owned: the label shows \"x\" and the trial count. A trial of 2 is drawn in
            // colorHaveBoost, a trial of 0 as \"0\" in colorEmpty.
            const int32_t trial = GetTimeOfTrialBoost(*system, slot.boost);
            if (engine::UILabel* count = slot.count->Get()) {
                count->text(std::to_string(trial));
                count->color(trial < 1 ? colorEmpty : colorHaveBoost);
            }
        }
    }
    const std::pair<BoostItems, engine::Ref<engine::UILabel>*> counted[] = {
        {BoostItems::IncreaseDamage50, &textBoost3},
        {BoostItems::IncreaseFireSpeed30, &textBoost4},
        {BoostItems::DoubleXP, &textBoost6},
        {BoostItems::DoubleFatalRate, &textBoost7},
    };
    for (const auto& [boost, labelRef] : counted) {
        engine::UILabel* label = labelRef->Get();
        if (!label)
            continue;
        label->color(colorEmpty);
        label->text("");
        // No entry and an entry of 0 look different: the first leaves the label blank, the second
        // shows \"0\" and keeps colorEmpty.
        if (inventory.count(static_cast<int32_t>(boost))) {
            label->text(std::to_string(owned(boost)));
            if (label->text() != "0")
                label->color(colorHaveBoost);
        }
    }
    const auto neverReload = static_cast<size_t>(BoostItems::NeverReload);
    if (neverReload < items.size())
        SetActive(items[neverReload], owned(BoostItems::NeverReload) >= 1);
    // Comes after the slot above is shown or hidden, so that the grid closes or opens the gap.
    if (engine::UIGrid* grid = itemGrid.Get())
        grid->Reposition();
}

// Closes the bank when a load starts, unless curSceneID is Map. Going through OnCloseClick keeps
// the save and the sub-state handling.
void GuiPayment::LoadingSceneStart()
{
    KSystem* system = KSystem::instance();
    if (open_ && system && system->curSceneID != SceneID::Map)
        OnCloseClick();
}

void GuiPayment::OnCloseClick()
{
    // The close button and the back key re-check that the bank is open: a second press in the
    // same frame saves and pops nothing more.
    if (!open_)
        return;
    // Cleared before the rest, so anything below that leads back here stops at the check above.
    open_ = false;
    KSystem* system = KSystem::instance();
    if (system) {
        // Gives back only what ShowPayment took: the sub-state if the bank holds it, or the flag
        // if an event does.
        if (system->subMapState() == SubMapState::MAP_STATE_BANK) {
            system->subMapState(SubMapState::MAP_STATE_NONE);
            system->CheckForShowingAd();
        } else if (system->subMapState() == SubMapState::MAP_STATE_EVENT) {
            previousSubStateIsLazyEvent = false;
        }
        SaveGame(*system);
    }
    // Matches the ShowShow of the opening; without a manager the object is simply switched off.
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    else
        gameObject()->SetActiveRecursively(false);
    GuiManager::ReportLine("screen closed: " + gameObject()->name());
    // A boost asked for by id is offered to the battle equipment once the bank has closed. The id
    // is cleared even if no map took it, so the next opening does not highlight or use it again.
    if (idItemBuy != 0) {
        if (ControlMap2D* map = bigmap.Get())
            if (BattleEquip* equip = map->battleEquip())
                equip->AutoUseBoost(idItemBuy);
        idItemBuy = 0;
    }
}

void GuiPayment::FrameUpdate()
{
    if (!open_)
        return;
    // Compared each frame, so a changed view width is fitted while the bank is open; the fitting
    // stores the new width and the test goes quiet.
    if (BackgroundWidth(gameObject()) != saveSizebackAll)
        UpdateDraggablePanel();
    // A start time of 0 or less means no report is pending. After more than 30 seconds the report
    // goes out and -1 stops it until ShowPayment sets a new start.
    if (beginTimeInShop > 0.0f && engine::Time::time() - beginTimeInShop > kTimeInShopReport) {
        const float spent = engine::Time::time() - beginTimeInShop;
        TrackingManager::LogFirebase_TimeInShop(spent);
        AppsflyerEventTracking::TrackEventTimeInShop(spent);
        beginTimeInShop = -1.0f;
    }
}

// Lists the members that can be filled by name. The strings must match the names the scene data
// uses, and a new scene reference needs an entry here. Run-time state such as open_, curTagIndex
// and idItemBuy is kept out.
SP_REGISTER_COMPONENT(
    GuiPayment, "GuiPayment", engine::Field("posShowItem", &GuiPayment::posShowItem),
    engine::Field("row", &GuiPayment::row), engine::Field("wItem", &GuiPayment::wItem),
    engine::Field("hItem", &GuiPayment::hItem), engine::Field("draggablePanel", &GuiPayment::draggablePanel),
    engine::Field("goGroupTag", &GuiPayment::goGroupTag), engine::Field("Tabs", &GuiPayment::Tabs),
    engine::Field("lbNewSkinShop", &GuiPayment::lbNewSkinShop), engine::Field("goInvenPack", &GuiPayment::goInvenPack),
    engine::Field("goInvenGold", &GuiPayment::goInvenGold), engine::Field("goInvenCash", &GuiPayment::goInvenCash),
    engine::Field("goInvenItem", &GuiPayment::goInvenItem), engine::Field("goInvenExtra", &GuiPayment::goInvenExtra),
    engine::Field("goInvenSkin", &GuiPayment::goInvenSkin),
    engine::Field("goInvenDiamond", &GuiPayment::goInvenDiamond),
    engine::Field("textGrenadesCount", &GuiPayment::textGrenadesCount),
    engine::Field("textAidKitCount", &GuiPayment::textAidKitCount),
    engine::Field("textBoost1", &GuiPayment::textBoost1), engine::Field("textBoost2", &GuiPayment::textBoost2),
    engine::Field("textBoost3", &GuiPayment::textBoost3), engine::Field("textBoost4", &GuiPayment::textBoost4),
    engine::Field("textBoost5", &GuiPayment::textBoost5), engine::Field("textBoost6", &GuiPayment::textBoost6),
    engine::Field("textBoost7", &GuiPayment::textBoost7), engine::Field("textBoost8", &GuiPayment::textBoost8),
    engine::Field("spBoost1Infi", &GuiPayment::spBoost1Infi), engine::Field("spBoost2Infi", &GuiPayment::spBoost2Infi),
    engine::Field("spBoost5Infi", &GuiPayment::spBoost5Infi), engine::Field("spBoost8Infi", &GuiPayment::spBoost8Infi),
    engine::Field("goXBoost1InfiBullet", &GuiPayment::goXBoost1InfiBullet),
    engine::Field("goXBoost2NoReload", &GuiPayment::goXBoost2NoReload),
    engine::Field("goXBoost5DoubleCash", &GuiPayment::goXBoost5DoubleCash),
    engine::Field("goXBoost8NeverRepair", &GuiPayment::goXBoost8NeverRepair),
    engine::Field("items", &GuiPayment::items), engine::Field("itemGrid", &GuiPayment::itemGrid),
    engine::Field("goOverYellow", &GuiPayment::goOverYellow), engine::Field("colorEmpty", &GuiPayment::colorEmpty),
    engine::Field("colorHaveBoost", &GuiPayment::colorHaveBoost),
    engine::Field("PromoPackTemplate", &GuiPayment::PromoPackTemplate),
    engine::Field("lbSaleOfBoost", &GuiPayment::lbSaleOfBoost),
    engine::Field("lbSaleOffCash", &GuiPayment::lbSaleOffCash), engine::Field("bankskin", &GuiPayment::bankskin),
    engine::Field("BigBank_TagGroup", &GuiPayment::BigBank_TagGroup),
    engine::Field("BigBank_TagGroup_BG", &GuiPayment::BigBank_TagGroup_BG),
    engine::Field("BigBank_Exit", &GuiPayment::BigBank_Exit), engine::Field("rowTemplate", &GuiPayment::rowTemplate));
