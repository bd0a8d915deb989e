/*
 * Fills the bank's pack and cash tabs with the full developer lists. For packs, the old cards are
 * removed, TablesOf turns each offer from RecommendPackMng into a pair of config tables, and the
 * pack records found there become cards placed by PlaceCard and filled by InitInfo. The cash tab
 * only gathers the special packs and leaves the building to InitPaymentPack. With developer tools
 * off both methods are empty.
 */
#include "DeveloperBuild.h"
#include "game/store/bank/GuiPayment.h"

#if SP_DEVELOPER_TOOLS

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/offers/Offers.h"
#include "game/offers/PromoPackObject.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ManualScale.h"

namespace {

using TYPE = RecommendPackMng::TYPE;

// Where a family's cards come from. Null packs means the family gets no card in the strip; null
// items with packs set means the card is filled by the InitInfo overload that takes no item list.
struct CheatTables
{
    const ConfigRecommendPack* packs = nullptr;
    const ConfigRecommendPackItem* items = nullptr;
};

// The review list's tables of a family: the free-player starter set, the plain event skins, and
// no item list for the families whose cards read their own.
CheatTables TablesOf(TYPE type)
{
    ConfigManager& c = ConfigManager::instance();
    switch (type) {
    case TYPE::OTHER:
    case TYPE::SPEICAL_CASH:
    case TYPE::PIGGYBANK:
    case TYPE::DIAMOND:
        return {};
    case TYPE::STARTER:
        return {c.configRecommendPack_Starter_FUser(), c.configRecommendPackItem_Starter_FUser()};
    case TYPE::EVENT_SKIN:
        return {c.configRecommendPack_EventSkin(), c.configRecommendPackItem_EventSkin()};
    case TYPE::PERMANENT:
    case TYPE::EVENT_TOKEN:
    case TYPE::MONKEY_EVENT_TOKEN:
    case TYPE::EVENT_BATTLE_PASS:
        return {RecommendPackMng::GetConfigRecommendSet(type).pack, nullptr};
    default: {
        const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(type);
        return {set.pack, set.item};
    }
    }
}

// False too when there is no GuiManager or no ManualScale, so the empty note then gets the larger
// font size, 30.
bool Scale34()
{
    GuiManager* gui = GuiManager::Existing();
    const ManualScale* scale = gui ? gui->manualScale.Get() : nullptr;
    return scale && scale->isScale;
}

} // namespace

void GuiPayment::InitRecommendPackForCheat()
{
    KSystem* system = KSystem::instance();
    if (engine::UILabel* sale = lbSaleOffCash.Get())
        sale->text(system && IsSpecialCashPackVisible(*system) ? "Sale" : "");
    // The basic-pack rows of the strip are made once and stay; the cards and the empty note go.
    engine::GameObject* container = Container(TabIndex::Pack);
    auto clear = [](engine::GameObject* holder, bool cardsOnly) {
        if (!holder)
            return;
        engine::Transform* t = holder->transform();
        // Counting down matters because each removal shortens the child list: with three children
        // the indexes 2, 1, 0 stay valid, while counting up would skip some.
        for (int i = t->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = t->GetChild(i)->gameObject();
            if (cardsOnly && !child->GetComponent<PromoPackObject>())
                continue;
            child->SetActive(false);
            // Detached at once, so that the grid's Reposition later in this call finds only the
            // children that remain, whenever Destroy takes effect.
            child->transform()->SetParent(nullptr, false);
            engine::Component::Destroy(child);
        }
    };
    // The flag spares children without a PromoPackObject, which is how the basic rows survive;
    // goInvenPack is emptied whole, since the note has no such component.
    clear(container, true);
    clear(goInvenPack.Get(), false);
    // The card count restarts with the strip; below it goes up only for a card that was made and
    // has its PromoPackObject.
    index[static_cast<size_t>(TabIndex::Pack)] = 0;
    RecommendPackMng* offers = system ? system->recommendPackManager.Get() : nullptr;
    // No KSystem or no pack manager gives an empty list, which ends in the note just like a
    // manager with nothing to offer.
    const std::vector<RecommendPackMng::RecommendPackID> list =
        offers ? offers->GetRecommendPackFullForCheat() : std::vector<RecommendPackMng::RecommendPackID>{};
    if (list.empty()) {
        if (engine::GameObject* panel = goInvenPack.Get()) {
            engine::GameObject* go = engine::GameObject::Create("Empty");
            go->layer(panel->layer());
            go->transform()->SetParent(panel->transform(), false);
            engine::UILabel* note = go->AddComponent<engine::UILabel>();
            note->fontSize(Scale34() ? 25 : 30);
            note->rawPivot(engine::UIPivot::Top);
            note->overflowMethod(engine::UILabel::Overflow::ResizeFreely);
            note->text(KUtil::GetString(5211));
        }
        reinitRecommendPack = false;
        return;
    }
    // Cards begin after the width of the basic rows, which are still in the strip.
    int32_t x = basicRowsWidth_;
    for (const RecommendPackMng::RecommendPackID& offer : list) {
        const CheatTables tables = TablesOf(offer.type);
        if (!tables.packs)
            continue;
        for (const RecommendPackRecord* pack : tables.packs->GetListConfigByType(offer.packID)) {
            if (!pack)
                continue;
            engine::GameObject* card = PlaceCard(TabIndex::Pack, *pack, x, true);
            PromoPackObject* object = card ? card->GetComponent<PromoPackObject>() : nullptr;
            if (!object)
                continue;
            if (tables.items)
                object->InitInfo(*pack, tables.items->GetListItemByPackID(pack->index), offer.type, 0, -1);
            else
                object->InitInfo(*pack, offer.type, 0, -1);
            index[static_cast<size_t>(TabIndex::Pack)] += 1;
        }
    }
    if (container)
        if (auto* grid = container->GetComponent<engine::UIGrid>())
            grid->Reposition();
    reinitRecommendPack = false;
}

void GuiPayment::InitCashPackFullForCheat()
{
    ConfigManager& t = ConfigManager::instance();
    // Without a KSystem this list stays empty and the tab is still built from the ordinary
    // game-money tables.
    std::vector<RecommendPackMng::RecommendPackID> special;
    if (KSystem::instance())
        special = GetSpecialCashPackFullForCheat();
    InitPaymentPack(TabIndex::Cash, t.configGameMoney(), t.configGameMoneyPack(), t.configGameMoneyPackItem(),
                    &special);
}

#else

// A release build carries no developer strip: the bank's own rows stay as they are.
void GuiPayment::InitRecommendPackForCheat() {}
void GuiPayment::InitCashPackFullForCheat() {}

#endif
