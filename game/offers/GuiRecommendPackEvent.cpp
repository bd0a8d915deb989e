/*
 * Builds the pack-card screen from the offers that RecommendPackMng reports and ties it to the
 * map's sub-state in KSystem. Show and RefreshIfOpen both lead to Init, which clears the old
 * cards, turns each usable offer into a Source of packs, items and remaining ticks, passes that to
 * AddCards, and lays the grid out once at the end. InitAllForCheat follows the same route with a
 * wider list. Show claims the sub-state only when it is free, and Hide releases it only when this
 * screen holds it. The controller is created on demand, and its Init must store the screen
 * reference before its Show or OpenNow can reach the screen.
 */
#include "game/offers/GuiRecommendPackEvent.h"

#include "DeveloperBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/offers/PromoPackItem.h"
#include "game/offers/PromoPackObject.h"
#include "game/profile/ProfileSave.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(GuiRecommendPackEvent, "GuiRecommendPackEvent",
                      engine::Field("Container", &GuiRecommendPackEvent::Container),
                      engine::Field("PromoPackTemplate", &GuiRecommendPackEvent::PromoPackTemplate),
                      engine::Field("PromoPackItemTemplate", &GuiRecommendPackEvent::PromoPackItemTemplate),
                      engine::Field("btnCheat", &GuiRecommendPackEvent::btnCheat));
SP_REGISTER_COMPONENT(GuiRecommendPackController, "GuiRecommendPackController");

namespace {

using TYPE = RecommendPackMng::TYPE;

// A tick is 100 nanoseconds, so a lifetime in seconds is scaled by this before it is combined with
// Clock ticks.
constexpr int64_t kTicksPerSecond = 10'000'000;
// Applied to both the widget and the touch box in AddCards, so the two agree whatever size the
// template has.
constexpr int kCardWidth = 280;
constexpr int kCardHeight = 500;

// The starter offer's time left from the moment it was opened; 0 or less is no countdown.
int64_t StarterTimeLeft(const KSystem& system, int32_t offerId)
{
    const ConfigRecommend* rows = ConfigManager::instance().configRecommend_Starter();
    const RecommendRecord* row = rows ? rows->GetConfigById(offerId) : nullptr;
    if (!row)
        return 0;
    // This is the end time minus now, and it is not clamped, so it turns negative after expiry. A
    // lifeTime of 3600 opened 600 seconds ago gives 36,000,000,000 - 6,000,000,000 =
    // 30,000,000,000 ticks, or 3000 seconds left.
    return row->lifeTime(system.userData.curPromoRepeat()) * kTicksPerSecond + system.userData.lastTimeOpenPromoPack -
           engine::Clock::Now().Ticks();
}

std::vector<const RecommendPackRecord*> PacksOf(const ConfigRecommendPack* table, int32_t offerId)
{
    // A family without a table yields an empty list, so AddCards simply adds nothing for that
    // offer.
    return table ? table->GetListConfigByType(offerId) : std::vector<const RecommendPackRecord*>{};
}

} // namespace

GuiRecommendPackEvent::GuiRecommendPackEvent()
{
    RegisterMessage<GuiRecommendPackEvent>("OnBtnExitClick", &GuiRecommendPackEvent::OnBtnExitClick);
    // Registered in every build, but the handler's body is compiled in only with the developer
    // tools; elsewhere the message does nothing.
    RegisterMessage<GuiRecommendPackEvent>("InitAllForCheat", &GuiRecommendPackEvent::InitAllForCheat);
}

GuiRecommendPackEvent* GuiRecommendPackEvent::OpenNow()
{
    const KSystem* system = KSystem::instance();
    GuiManager* gui = GuiManager::Existing();
    // The sub-state has to be tested as well as the reference, because Hide leaves the
    // controller's reference in place and a closed screen would still be found through it.
    if (!system || !gui || system->subMapState() != SubMapState::MAP_STATE_RECOMMENDPACK)
        return nullptr;
    // Reads the field instead of calling GuiRecommendPackController::Get(), which would create a
    // controller just to answer this question.
    GuiRecommendPackController* controller = gui->guiRecommendPackController.Get();
    return controller ? controller->guiRecommendPackEvent.Get() : nullptr;
}

void GuiRecommendPackEvent::RefreshIfOpen()
{
    // Init may also close the screen: if the purchase used up the last offer, the list is empty
    // and Init calls Hide.
    if (GuiRecommendPackEvent* screen = OpenNow())
        screen->Init();
}

void GuiRecommendPackEvent::Show()
{
    KSystem* system = KSystem::instance();
    // A sub-state held by another sub-screen is left as it is, and OpenNow then does not report
    // this screen as open.
    if (system && system->subMapState() == SubMapState::MAP_STATE_NONE) {
        system->subMapState(SubMapState::MAP_STATE_RECOMMENDPACK);
        system->CheckForHidingAd();
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    gameObject()->SetActive(true);
    // Set in both directions on each Show, so a button left active earlier disappears once the
    // condition no longer holds.
    if (engine::GameObject* cheat = btnCheat.Get())
        cheat->SetActive(SP_DEVELOPER_TOOLS && system && system->isUseCheat);
    // Comes last because Init calls Hide when there are no offers. Hide can only undo the
    // sub-state and ShowShow if both have already happened.
    Init();
}

void GuiRecommendPackEvent::Hide()
{
    KSystem* system = KSystem::instance();
    // Init can call Hide at times when this screen does not hold the sub-state; the test keeps
    // such a call from clearing another sub-screen's state.
    if (system && system->subMapState() == SubMapState::MAP_STATE_RECOMMENDPACK) {
        system->subMapState(SubMapState::MAP_STATE_NONE);
        system->CheckForShowingAd();
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
}

void GuiRecommendPackEvent::OnBtnExitClick()
{
    // The profile is saved on this path only; when Init closes an empty screen through Hide, no
    // save happens here.
    if (KSystem* system = KSystem::instance())
        SaveGame(*system);
    Hide();
}

void GuiRecommendPackEvent::ClearCards()
{
    engine::GameObject* container = Container.Get();
    if (!container)
        return;
    engine::Transform* t = container->transform();
    // Detaching the child is what ends the loop, since childCount drops by one each pass whenever
    // Destroy actually removes the object. It also means the grid finds only new cards at the next
    // Relayout.
    while (t->childCount() > 0) {
        engine::GameObject* child = t->GetChild(0)->gameObject();
        child->SetActive(false);
        child->transform()->SetParent(nullptr, false);
        engine::Component::Destroy(child);
    }
}

// Appends to whatever the container already holds, so one call per offer builds up a single list.
// Callers run ClearCards before the first call and Relayout after the last.
void GuiRecommendPackEvent::AddCards(const Source& source)
{
    engine::GameObject* container = Container.Get();
    PromoPackObject* model = PromoPackTemplate.Get();
    if (!container || !model)
        return;
    // Stays 0 when there is no tile template or no picture widget, which puts the cards at depth
    // 1; a picture at depth 5 puts them at 6.
    int depth = 0;
    if (PromoPackItem* tile = PromoPackItemTemplate.Get()) {
        engine::Transform* pic = tile->transform()->Find("Images/Pic");
        const engine::UIWidget* widget = pic ? pic->gameObject()->GetComponent<engine::UIWidget>() : nullptr;
        if (!widget)
            widget = tile->promoItemImg.Get(); // our tiles keep their picture as promoItemImg
        depth = widget ? widget->depth() : 0;
    }
    // May be null when the container has no parent or the parent has no scroll view. The cards are
    // still built, with an empty scroll reference.
    engine::UIScrollView* scroll =
        container->transform()->parent()
            ? container->transform()->parent()->gameObject()->GetComponent<engine::UIScrollView>()
            : nullptr;
    for (const RecommendPackRecord* pack : source.packs) {
        if (!pack)
            continue;
        PromoPackObject* card = engine::Instantiate(*model, container->transform());
        if (!card)
            continue;
        engine::GameObject* go = card->gameObject();
        go->SetActive(true);
        go->transform()->localScale(engine::Vector3::one());
        // The collider, drag handler and widget are each looked up before being added, so a
        // template that already carries them does not end up with two.
        if (!go->GetComponent<engine::UIBoxCollider>())
            go->AddComponent<engine::UIBoxCollider>();
        auto* drag = go->GetComponent<engine::UIDragScrollView>();
        if (!drag)
            drag = go->AddComponent<engine::UIDragScrollView>();
        drag->scrollView = engine::Ref<engine::UIScrollView>(scroll);
        auto* widget = go->GetComponent<engine::UIWidget>();
        if (!widget)
            widget = go->AddComponent<engine::UIWidget>();
        widget->width(kCardWidth);
        widget->height(kCardHeight);
        widget->depth(depth + 1);
        widget->autoResizeBoxCollider = true;
        // Sizes the box right here too, so the touch area does not depend on when the widget next
        // resizes it.
        if (auto* box = go->GetComponent<engine::UIBoxCollider>())
            box->size = engine::Vector3(static_cast<float>(kCardWidth), static_cast<float>(kCardHeight), 0.0f);
        // Declared inside the loop so that one pack's items cannot leak into the next card.
        // Without an item table the card is still made, with an empty list.
        std::vector<const RecommendPackItemRecord*> contents;
        if (source.items)
            contents = source.items->GetListItemByPackID(pack->index);
        // The sale shows the full-price product beside it, two places earlier in the catalogue
        // (never a place before the catalogue's start).
        const int32_t fakePrice = source.skinSale && pack->purchaseId >= 2 ? pack->purchaseId - 2 : -1;
        card->InitInfo(*pack, contents, source.type, source.lifeTime, fakePrice);
    }
}

void GuiRecommendPackEvent::Relayout()
{
    if (engine::GameObject* container = Container.Get())
        if (auto* grid = container->GetComponent<engine::UIGrid>())
            grid->Reposition();
}

void GuiRecommendPackEvent::Init()
{
    // Done before the empty check, so that old cards are gone even when this call ends in Hide.
    ClearCards();
    KSystem* system = KSystem::instance();
    RecommendPackMng* offers = system ? system->recommendPackManager.Get() : nullptr;
    const std::vector<RecommendPackMng::RecommendPackID> list =
        offers ? offers->GetRecommendPack() : std::vector<RecommendPackMng::RecommendPackID>{};
    // A missing KSystem or offer manager also arrives here as an empty list and closes the screen.
    if (list.empty()) {
        Hide();
        return;
    }
    ConfigManager& c = ConfigManager::instance();
    for (const RecommendPackMng::RecommendPackID& offer : list) {
        // Each offer starts with no items, no countdown and no sale, so a family sets only what
        // differs from that.
        Source source{offer.type, {}, nullptr, 0, false};
        switch (offer.type) {
        case TYPE::STARTER:
            source.packs = PacksOf(c.configRecommendPack_Starter(), offer.packID);
            source.items = c.configRecommendPackItem_Starter();
            // system cannot be null here, because the list is non-empty only when it was read
            // through system.
            source.lifeTime = StarterTimeLeft(*system, offer.packID);
            break;
        case TYPE::EVENT_SKIN:
            // One offer type is served from two table pairs, and the server flag picks between
            // them. The same packID is looked up in either pair, so the ids must mean the same
            // offer in both. Only the sale has a countdown and the second price.
            source.skinSale = ServerConfigManager::isSpecEventSkinPackSaleOff();
            if (source.skinSale) {
                source.packs = PacksOf(c.configRecommendPack_EventSkinSaleOff(), offer.packID);
                source.items = c.configRecommendPackItem_EventSkinSaleOff();
                source.lifeTime = ServerConfigManager::GetRemainTicksOfCurrentEventSkinPackOffers();
            } else {
                source.packs = PacksOf(c.configRecommendPack_EventSkin(), offer.packID);
                source.items = c.configRecommendPackItem_EventSkin();
            }
            break;
        case TYPE::PERMANENT:
        case TYPE::EVENT_TOKEN:
        case TYPE::SPECIALOFFERS:
        case TYPE::SPECIALOFFERSFORM2:
        case TYPE::EVENT_EQUIPMENT:
        case TYPE::CHALLENGE:
        case TYPE::MONKEY_EVENT_TOKEN:
        case TYPE::STATIC_SELLING:
        case TYPE::EVENT_BATTLE_PASS: {
            const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(offer.type);
            source.packs = PacksOf(set.pack, offer.packID);
            source.items = set.item;
            // The one family in this group with a countdown; the others keep lifeTime at 0.
            if (offer.type == TYPE::STATIC_SELLING)
                source.lifeTime = ServerConfigManager::GetRemainTicksOfCurrentStaticSelling();
            break;
        }
        default:
            // This continue belongs to the for loop, not the switch, so AddCards is skipped as
            // well.
            continue; // the piggy bank, trigger packs and the rest give no card here
        }
        AddCards(source);
    }
    Relayout();
}

// Unlike Init, this leaves the screen open when there is nothing to list, and it neither reads nor
// changes the sub-state.
void GuiRecommendPackEvent::InitAllForCheat()
{
#if SP_DEVELOPER_TOOLS
    ClearCards();
    KSystem* system = KSystem::instance();
    RecommendPackMng* offers = system ? system->recommendPackManager.Get() : nullptr;
    if (!offers)
        return;
    ConfigManager& c = ConfigManager::instance();
    for (const RecommendPackMng::RecommendPackID& offer : offers->GetRecommendPackFullForCheat()) {
        Source source{offer.type, {}, nullptr, 0, false};
        switch (offer.type) {
        case TYPE::OTHER:
        case TYPE::SPEICAL_CASH:
        case TYPE::PIGGYBANK:
        case TYPE::DIAMOND:
            continue;
        case TYPE::STARTER:
            // The starter cards come from the FUser tables here, not from the ones Init uses, and
            // carry no countdown.
            source.packs = PacksOf(c.configRecommendPack_Starter_FUser(), offer.packID);
            source.items = c.configRecommendPackItem_Starter_FUser();
            break;
        case TYPE::EVENT_SKIN:
            source.packs = PacksOf(c.configRecommendPack_EventSkin(), offer.packID);
            source.items = c.configRecommendPackItem_EventSkin();
            break;
        // The sale is a type of its own in this list, so its cards do not depend on the server's
        // sale flag as they do in Init.
        case TYPE::EVENT_SKIN_SALEOFF:
            source.packs = PacksOf(c.configRecommendPack_EventSkinSaleOff(), offer.packID);
            source.items = c.configRecommendPackItem_EventSkinSaleOff();
            source.lifeTime = ServerConfigManager::GetRemainTicksOfCurrentEventSkinPackOffers();
            source.skinSale = true;
            break;
        // The default is the reverse of Init's: a newly added type is listed here at once, whereas
        // Init skips it until it gets its own case.
        default: {
            const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(offer.type);
            source.packs = PacksOf(set.pack, offer.packID);
            source.items = set.item;
            if (offer.type == TYPE::STATIC_SELLING)
                source.lifeTime = ServerConfigManager::GetRemainTicksOfCurrentStaticSelling();
            break;
        }
        }
        AddCards(source);
    }
    Relayout();
#endif
}

void GuiRecommendPackEvent::OnFirstFrame()
{
    engine::GameObject* container = Container.Get();
    engine::Transform* parent = container ? container->transform()->parent() : nullptr;
    auto* panel = parent ? parent->gameObject()->GetComponent<engine::UIPanel>() : nullptr;
    const engine::DeviceSettings& screen = engine::Device::Current();
    // The height test also keeps the division below from dividing by zero.
    if (!panel || screen.screenHeight <= 0)
        return;
    const float ratio = static_cast<float>(screen.screenWidth) / static_cast<float>(screen.screenHeight);
    // Widens or narrows the clip region relative to a 1.6 screen: 1280x800 leaves it alone, while
    // 1920x1080 gives 1.778 / 1.6, so a width of 1000 becomes about 1111. The value is scaled in
    // place, so a second run would compound the factor.
    panel->baseClipRegion.z *= ratio / 1.6f;
}

// ---------------------------------------------------------------- controller

GuiRecommendPackController* GuiRecommendPackController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    if (GuiRecommendPackController* controller = gui->guiRecommendPackController.Get())
        return controller;
    engine::GameObject* go = engine::GameObject::Create("GuiRecommendPackController");
    engine::DontDestroyOnLoad(go);
    GuiRecommendPackController* controller = go->AddComponent<GuiRecommendPackController>();
    // Stored in the manager so the next Get returns this controller instead of creating another,
    // and so OpenNow can find it.
    gui->guiRecommendPackController = engine::Ref<GuiRecommendPackController>(controller);
    return controller;
}

engine::GameObject* GuiRecommendPackController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    guiRecommendPackEvent = engine::Ref<GuiRecommendPackEvent>(go->GetComponentInChildren<GuiRecommendPackEvent>(true));
    return GuiController::Init();
}

void GuiRecommendPackController::Show(const GuiParams& params)
{
    // Without a screen from Init, only the base class part of Show runs.
    if (GuiRecommendPackEvent* screen = guiRecommendPackEvent.Get())
        screen->Show();
    GuiController::Show(params);
}
