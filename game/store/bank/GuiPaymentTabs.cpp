// The bank's card tabs: the pack tab from the offers open now, and the gold, cash, item, boost
// and diamond tabs from their own offer tables. Each build destroys the tab's cards and makes them
// again from the tables and the profile of the moment.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/offers/Offers.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/SpecialCondition.h"
#include "game/profile/BoostItems.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ManualScale.h"

namespace {

using TYPE = RecommendPackMng::TYPE;
// Ticks of 100 ns, the unit of the remaining times handed to InitInfo. Table lifetimes and the
// boost sale are in seconds and are multiplied by this.
constexpr int64_t kTicksPerSecond = 10'000'000;
// A purchase id that Skipped treats apart: one recorded start hides the pack for good, however
// long ago it was.
constexpr int32_t kDailyGoldForever = 88;

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // A text shorter than the prefix is cut to its own length and so compares unequal: "bg" does
    // not start with "bg1".
    return text.substr(0, prefix.size()) == prefix;
}

// Every child of a container leaves it at once and is destroyed at the end of the frame, so the
// new cards are the container's only children from here on.
void ClearChildren(engine::GameObject* container)
{
    if (!container)
        return;
    engine::Transform* t = container->transform();
    // Detaching is what lowers childCount and ends this loop. Destroy acts later, so without
    // SetParent the same first child would come up forever.
    while (t->childCount() > 0) {
        engine::GameObject* child = t->GetChild(0)->gameObject();
        child->SetActive(false);
        child->transform()->SetParent(nullptr, false);
        engine::Component::Destroy(child);
    }
}

// The cards of a container leave it; other children (the basic-pack rows) stay.
void ClearCards(engine::GameObject* container)
{
    if (!container)
        return;
    engine::Transform* t = container->transform();
    // Counting down keeps the indices valid: detaching child 4 shifts the ones after it, which
    // have already been visited.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        // The PromoPackObject component is what tells a card from a basic-pack row.
        if (!child->GetComponent<PromoPackObject>())
            continue;
        child->SetActive(false);
        child->transform()->SetParent(nullptr, false);
        engine::Component::Destroy(child);
    }
}

void Relayout(engine::GameObject* container)
{
    // A container without a grid keeps the positions PlaceCard gave its cards.
    if (engine::UIGrid* grid = container ? container->GetComponent<engine::UIGrid>() : nullptr)
        grid->Reposition();
}

int64_t NowTicks()
{
    return engine::Clock::Now().Ticks();
}

bool ScreenScale34()
{
    GuiManager* gui = GuiManager::Existing();
    const ManualScale* scale = gui ? gui->manualScale.Get() : nullptr;
    // The manual scale decides when there is one; otherwise the manager's own flag does, and with
    // no manager the answer is false.
    return scale ? scale->isScale : (gui && gui->isScale);
}

int32_t Owned(const KSystem& system, BoostItems boost)
{
    const auto& inventory = system.userData.inventoryBoostItem;
    // A lookup with find leaves the profile untouched, and a boost missing from the inventory
    // counts as 0.
    auto it = inventory.find(static_cast<int32_t>(boost));
    return it == inventory.end() ? 0 : it->second;
}

// A card of the card tabs is left out when the player can no longer use it.
bool Skipped(const KSystem& system, const RecommendPackRecord& first)
{
    const UserData& data = system.userData;
    // The presence of a start time is enough here; its value is not compared with the clock.
    if (first.purchaseId == kDailyGoldForever && data.serverTimeStartDailyPacks.count(first.purchaseId))
        return true;
    // With buyTimes 3 the offer stays through two purchases and goes at the third. A pack never
    // bought has no entry and stays.
    if (auto it = data.boughtLimitedPacks.find(first.purchaseId);
        it != data.boughtLimitedPacks.end() && it->second >= first.buyTimes)
        return true;
    // The boosts are matched by the exact name in the offer table, so a renamed pack would no
    // longer be left out when the player owns its boost.
    static const std::pair<std::string_view, BoostItems> lasting[] = {
        {"Infinite bullets", BoostItems::NoLimitBullet},
        {"No reload", BoostItems::NeverReload},
        {"Double cash", BoostItems::DoubleGold},
        {"Unbreakable", BoostItems::NeverRepair},
    };
    for (const auto& [name, boost] : lasting)
        if (first.name == name && Owned(system, boost) >= 1)
            return true;
    return false;
}

// A tab rebuilt half a second of game time later.
engine::Routine RebuildLater(engine::Ref<GuiPayment> bank, void (GuiPayment::*build)())
{
    // The bank may be destroyed during the wait, so it is looked up again afterwards. The
    // reference is taken by value, which keeps it alive inside the suspended routine.
    co_await engine::WaitSeconds(0.5);
    if (GuiPayment* b = bank.Get())
        (b->*build)();
}

} // namespace

// Adds one card at the running x and moves x on by the card's width. With cards centred on their
// position, widths of 300, 600 and 300 from x = 0 land at 0, 450 and 900: they cover -150 to 150,
// 150 to 750 and 750 to 1050, edge to edge. On failure it returns null before x changes, so no gap
// is left.
engine::GameObject* GuiPayment::PlaceCard(TabIndex tab, const RecommendPackRecord& pack, int32_t& runningX,
                                          bool eventLook)
{
    engine::GameObject* container = Container(tab);
    if (!container)
        return nullptr;
    engine::GameObject* card = engine::Instantiate(PromoPackTemplate.Get(), container->transform());
    if (!card)
        return nullptr;
    int32_t offset = 150, width = 600, touchW = 600, touchH = 400;
    if (eventLook && StartsWith(pack.bgExt, "event_bg")) {
        // Half the card's width less the 150 that is half of a narrow card. A sizeX of 900 gives
        // 300, while 600 gives the default 150 and 300 gives the 0 used below.
        offset = pack.sizeX / 2 - 150;
        width = touchW = pack.sizeX;
        touchH = pack.sizeY;
    } else if (StartsWith(pack.bgExt, "bg1")) {
        offset = 0;
        width = touchW = 300;
    }
    card->transform()->localPosition(engine::Vector3(static_cast<float>(runningX + offset), 0.0f, 0.0f));
    card->transform()->localScale(engine::Vector3::one());
    engine::UIBoxCollider* box = card->GetComponent<engine::UIBoxCollider>();
    // The template may come with a collider or widget of its own; these are reused, and added only
    // where missing, so that repeated components do not compete for the touch.
    if (!box)
        box = card->AddComponent<engine::UIBoxCollider>();
    box->size = engine::Vector3(static_cast<float>(touchW), static_cast<float>(touchH), 0.0f);
    // The touch box lies at the depth of the card's background, under what the card draws, so
    // that its buy button still takes its own taps.
    engine::UIWidget* touch = card->GetComponent<engine::UIWidget>();
    if (!touch)
        touch = card->AddComponent<engine::UIWidget>();
    touch->width(touchW);
    touch->height(touchH);
    const PromoPackObject* object = card->GetComponent<PromoPackObject>();
    const engine::UISprite* background = object ? object->bgSprite.Get() : nullptr;
    // Without a background sprite the touch widget falls back to depth 0.
    touch->depth(background ? background->depth() : 0);
    // The card's touch box and its buy button drag the bank's list, as its own rows do: the cards
    // past the screen's edge are reached by a drag that starts on a card.
    for (engine::UIDragScrollView* drag : card->GetComponentsInChildren<engine::UIDragScrollView>(true))
        drag->scrollView = draggablePanel;
    // The card's root needs a drag component too, because its touch box lies on the root and not
    // on a child.
    if (!card->GetComponent<engine::UIDragScrollView>())
        card->AddComponent<engine::UIDragScrollView>()->scrollView = draggablePanel;
    runningX += width;
    return card;
}

std::vector<PromoPackObject*> GuiPayment::CardsOf(TabIndex tab) const
{
    std::vector<PromoPackObject*> cards;
    // The cards are read from the container each time and no list is kept, so the result follows
    // the latest build. The pointers hold only until the next build of that tab, which destroys
    // the cards.
    if (engine::GameObject* container = Container(tab))
        for (int i = 0; i < container->transform()->childCount(); ++i)
            if (PromoPackObject* card =
                    container->transform()->GetChild(i)->gameObject()->GetComponent<PromoPackObject>())
                cards.push_back(card);
    return cards;
}

void GuiPayment::InitRecommendPack()
{
    KSystem* system = KSystem::instance();
    if (engine::UILabel* sale = lbSaleOffCash.Get())
        sale->text(system && IsSpecialCashPackVisible(*system) ? "Sale" : "");
    engine::GameObject* container = Container(TabIndex::Pack);
    // The basic-pack rows share this container and are made once: only the cards are rebuilt,
    // after the rows.
    ClearCards(container);
    // This panel holds the "no offers" label of an earlier build, which has to go before offers
    // are shown or a new label is made.
    ClearChildren(goInvenPack.Get());
    index[static_cast<size_t>(TabIndex::Pack)] = 0;
    RecommendPackMng* offers = system ? system->recommendPackManager.Get() : nullptr;
    const std::vector<RecommendPackMng::RecommendPackID> list =
        offers ? offers->GetRecommendPack() : std::vector<RecommendPackMng::RecommendPackID>{};
    // With nothing to offer, a label is built in code under the panel. It takes the panel's layer
    // so that the same camera draws it.
    if (list.empty() || !system) {
        if (engine::GameObject* panel = goInvenPack.Get()) {
            engine::GameObject* go = engine::GameObject::Create("Empty");
            go->layer(panel->layer());
            go->transform()->SetParent(panel->transform(), false);
            go->transform()->localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
            engine::UILabel* label = go->AddComponent<engine::UILabel>();
            label->fontSize(ScreenScale34() ? 25 : 30);
            label->rawPivot(engine::UIPivot::Top);
            label->overflowMethod(engine::UILabel::Overflow::ResizeFreely);
            label->text(KUtil::GetString(5211));
        }
        // The rebuild request is cleared on this path too, since an empty tab is also a finished
        // build.
        reinitRecommendPack = false;
        return;
    }
    // The basic rows stay in the container, so the first card starts where they end. The other
    // tabs are emptied whole and start at 0.
    int32_t x = basicRowsWidth_;
    ConfigManager& tables = ConfigManager::instance();
    for (const RecommendPackMng::RecommendPackID& offer : list) {
        // These are declared inside the loop, so each offer starts with no packs, no item table
        // and no time left.
        std::vector<const RecommendPackRecord*> packs;
        int64_t countdown = 0;
        const ConfigRecommendPackItem* itemTable = nullptr;
        int64_t lifeTime = 0;
        bool skinSale = false;
        switch (offer.type) {
        case TYPE::STARTER: {
            packs = GetPromoRecommend(*system, offer.packID, TYPE::STARTER);
            itemTable = tables.configRecommendPackItem_Starter();
            if (ConfigRecommend* rows = tables.configRecommend_Starter())
                if (const RecommendRecord* row = rows->GetConfigById(offer.packID))
                    countdown = row->lifeTime(system->userData.curPromoRepeat()) * kTicksPerSecond +
                                system->userData.lastTimeOpenPromoPack - NowTicks();
            // The time left is lifetime plus opening time minus now. A 3,600-second offer opened
            // 600 seconds ago has 36,000,000,000 - 6,000,000,000 = 30,000,000,000 ticks, or 50
            // minutes. The lifetime depends on how often the promotion has repeated, and without a
            // table row the result stays 0.
            lifeTime = countdown;
            break;
        }
        case TYPE::PERMANENT:
            // The check can drop the offer, as continue goes on to the next one in the list. An
            // offer that passes falls through and is built like the types below.
            if (!SpecialCondition::IsShowPackForUnpaidUser(offer.packID))
                continue;
            [[fallthrough]];
        case TYPE::EVENT_TOKEN:
        case TYPE::SPECIALOFFERS:
        case TYPE::SPECIALOFFERSFORM2:
        case TYPE::EVENT_EQUIPMENT:
        case TYPE::CHALLENGE:
        case TYPE::MONKEY_EVENT_TOKEN:
        case TYPE::STATIC_SELLING:
        case TYPE::PIGGYBANK:
        case TYPE::EVENT_BATTLE_PASS: {
            const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(offer.type);
            // A set without a pack table leaves the list empty, so the offer adds no card.
            if (set.pack)
                packs = set.pack->GetListConfigByType(offer.packID);
            itemTable = set.item;
            // Three of these types have an end time on the server's schedule; the others pass 0 to
            // InitInfo.
            if (offer.type == TYPE::SPECIALOFFERS)
                lifeTime = ServerConfigManager::GetRemainTicksOfCurrentSpecialOffers();
            else if (offer.type == TYPE::SPECIALOFFERSFORM2)
                lifeTime = ServerConfigManager::GetRemainTicksOfCurrentSpecialOffersForm2();
            else if (offer.type == TYPE::STATIC_SELLING)
                lifeTime = ServerConfigManager::GetRemainTicksOfCurrentStaticSelling();
            break;
        }
        case TYPE::EVENT_SKIN: {
            // A skin offer on sale reads its packs and contents from the sale tables under the
            // same pack id. InitInfo still receives EVENT_SKIN as its type, and the remaining time
            // is set only for the sale.
            skinSale = ServerConfigManager::isSpecEventSkinPackSaleOff();
            const RecommendPackMng::ConfigSet set =
                RecommendPackMng::GetConfigRecommendSet(skinSale ? TYPE::EVENT_SKIN_SALEOFF : TYPE::EVENT_SKIN);
            if (set.pack)
                packs = set.pack->GetListConfigByType(offer.packID);
            itemTable = set.item;
            lifeTime = skinSale ? ServerConfigManager::GetRemainTicksOfCurrentEventSkinPackOffers() : 0;
            break;
        }
        default:
            continue; // a family without a pack table gives no card
        }
        for (const RecommendPackRecord* pack : packs) {
            if (!pack)
                continue;
            engine::GameObject* card = PlaceCard(TabIndex::Pack, *pack, x, true);
            PromoPackObject* object = card ? card->GetComponent<PromoPackObject>() : nullptr;
            // The counter below is raised only for cards that were filled in, so one without a
            // PromoPackObject is not counted.
            if (!object)
                continue;
            std::vector<const RecommendPackItemRecord*> contents;
            if (itemTable)
                contents = itemTable->GetListItemByPackID(pack->index);
            // The sale shows the full-price product beside it, two places earlier in the catalogue
            // (never a place before the catalogue's start).
            const int32_t purchaseId_fakePrice = skinSale && pack->purchaseId >= 2 ? pack->purchaseId - 2 : -1;
            // During a skin sale, product 40 is shown beside the price of product 38; -1 stands
            // for no second product.
            object->InitInfo(*pack, contents, offer.type, lifeTime, purchaseId_fakePrice);
            index[static_cast<size_t>(TabIndex::Pack)] += 1;
        }
    }
    // The grid is laid out once, after the last card, so it sees the complete set of children.
    Relayout(container);
    reinitRecommendPack = false;
}

// This and the other tab builders differ only in their tables. The null means no extra offers come
// before the table's own.
void GuiPayment::InitGoldPack()
{
    ConfigManager& t = ConfigManager::instance();
    InitPaymentPack(TabIndex::Gold, t.configGold(), t.configGoldPack(), t.configGoldPackItem(), nullptr);
}

void GuiPayment::InitCashPack()
{
    ConfigManager& t = ConfigManager::instance();
    std::vector<RecommendPackMng::RecommendPackID> special;
    // Without a KSystem the list stays empty, which InitPaymentPack treats like no extra offers.
    // The list is local, so the pointer to it holds only for the call below.
    if (KSystem* system = KSystem::instance())
        special = GetSpecialCashPackFromUserData(*system);
    InitPaymentPack(TabIndex::Cash, t.configGameMoney(), t.configGameMoneyPack(), t.configGameMoneyPackItem(),
                    &special);
    // Cleared after the build, so a delayed request counts as open until its cards are there.
    reinitCashPack = false;
}

void GuiPayment::InitItemPack()
{
    ConfigManager& t = ConfigManager::instance();
    InitPaymentPack(TabIndex::Item, t.configSupportItem(), t.configSupportItemPack(), t.configSupportItemPackItem(),
                    nullptr);
}

void GuiPayment::InitBoostPack()
{
    ConfigManager& t = ConfigManager::instance();
    InitPaymentPack(TabIndex::Extra, t.configSupportBoost(), t.configSupportBoostPack(), t.configSupportBoostPackItem(),
                    nullptr);
}

void GuiPayment::InitDiamondPack()
{
    ConfigManager& t = ConfigManager::instance();
    InitPaymentPack(TabIndex::Diamond, t.configDiamond(), t.configDiamondPack(), t.configDiamondPackItem(), nullptr);
}

// Rebuilds one tab: extra special-cash cards first, then the table's offers in table order, all
// along one running x. Clearing comes before the profile check, so without a KSystem the tab ends
// up empty with a count of 0.
void GuiPayment::InitPaymentPack(TabIndex tabIndex, const ConfigRecommend* config,
                                 const ConfigRecommendPack* configPack, const ConfigRecommendPackItem* configPackItem,
                                 const std::vector<RecommendPackMng::RecommendPackID>* plusPackItems)
{
    engine::GameObject* container = Container(tabIndex);
    ClearChildren(container);
    const auto tab = static_cast<size_t>(tabIndex);
    index[tab] = 0;
    int32_t x = 0;
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    ConfigManager& tables = ConfigManager::instance();
    if (plusPackItems) {
        const ConfigRecommendPack* cashPacks = tables.configSuggestionCashPack();
        const ConfigRecommendPackItem* cashItems = tables.configSuggestionCashPackItem();
        const ConfigRecommend* cashOffers = tables.configSuggestionCash();
        for (const RecommendPackMng::RecommendPackID& extra : *plusPackItems) {
            // Other offer types in the list are ignored here, as the tables used below hold
            // special cash packs.
            if (extra.type != TYPE::SPEICAL_CASH || !cashPacks)
                continue;
            for (const RecommendPackRecord* pack : cashPacks->GetListConfigByType(extra.packID)) {
                engine::GameObject* card = PlaceCard(tabIndex, *pack, x, false);
                PromoPackObject* object = card ? card->GetComponent<PromoPackObject>() : nullptr;
                if (!object)
                    continue;
                // The lifetime comes from the offer row whose id equals the pack's index. It is
                // counted from the moment the special cash offer was opened, and a pack without
                // such a row gets 0.
                const RecommendRecord* offer = cashOffers ? cashOffers->GetConfigById(pack->index) : nullptr;
                const int64_t lifeTime = offer ? offer->lifeTime(0) * kTicksPerSecond +
                                                     system->userData.lastTimeOpenSpecialCashPack - NowTicks()
                                               : 0;
                object->InitInfo(*pack,
                                 cashItems ? cashItems->GetListItemByPackID(pack->index)
                                           : std::vector<const RecommendPackItemRecord*>{},
                                 TYPE::SPEICAL_CASH, lifeTime, -1);
            }
        }
    }
    // A tab with either table missing shows just the extra cards, if it has any.
    if (config && configPack) {
        for (const RecommendRecord& offer : config->GetAllConfig()) {
            const std::vector<const RecommendPackRecord*> packs = configPack->GetListConfigByType(offer.id);
            // An offer is judged by its first pack: if the player can no longer use that one, all
            // packs of the offer are left out.
            if (packs.empty() || !packs.front() || Skipped(*system, *packs.front()))
                continue;
            for (const RecommendPackRecord* pack : packs) {
                engine::GameObject* card = PlaceCard(tabIndex, *pack, x, false);
                PromoPackObject* object = card ? card->GetComponent<PromoPackObject>() : nullptr;
                if (!object)
                    continue;
                // The boost sale stores its end in seconds, so the remainder is turned into ticks:
                // 120 seconds left gives 1,200,000,000. Cards outside the sale get 0.
                const int64_t lifeTime =
                    PromoPackObject::IsSaleOffNoreload(*pack)
                        ? (system->userData.timeSaleBoostEnd - KUtil::GetNumberOfSecondsFromMilestone()) *
                              kTicksPerSecond
                        : 0;
                object->InitInfo(*pack,
                                 configPackItem ? configPackItem->GetListItemByPackID(pack->index)
                                                : std::vector<const RecommendPackItemRecord*>{},
                                 TYPE::OTHER, lifeTime, -1);
                // Only cards from the table are counted; the special cash cards above leave the
                // counter as it is.
                index[tab] += 1;
            }
        }
    }
    Relayout(container);
}

void GuiPayment::StartInitRecommendPackWithDelay()
{
    // The flag is raised at once, while the build follows half a second later and lowers it. In
    // between, the old cards are still in place. Each call starts its own routine, so two quick
    // calls build the tab twice.
    reinitRecommendPack = true;
    StartRoutine(RebuildLater(engine::Ref<GuiPayment>(this), &GuiPayment::InitRecommendPack));
}

void GuiPayment::StartInitCashPackWithDelay()
{
    // Works as the pack tab's delayed rebuild does, with a flag of its own, so the two tabs can
    // wait at the same time without clearing each other's request.
    reinitCashPack = true;
    StartRoutine(RebuildLater(engine::Ref<GuiPayment>(this), &GuiPayment::InitCashPack));
}
