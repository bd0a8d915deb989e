/*
 * Shows the dialog for a resource the player is short of: it switches on the group for that kind
 * and fills it with offer cards. ShowMe sets currentMoney and openPopupFrom before calling
 * UpdateType, which depends on both. Ordinary kinds go through Candidates, ChoosePacks and
 * AddCard, while the special cash offer keeps its tier and start time in the user data and is
 * closed by PhysicsUpdate when it runs out. One scale tween serves opening and closing, and
 * FinishMove tells the two apart by the final scale.
 */
#include "game/ui/DialogNotEnough.h"

#include <algorithm>
#include <any>
#include <climits>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Clock.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/Offers.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/profile/ProfileSave.h"
#include "game/services/FreeGoldController.h"
#include "game/services/TapjoyManager.h"
#include "game/ui/DialogNotEnoughController.h"

namespace {

// Clock ticks are 100 ns long, while pack lifetimes are configured in seconds: 60 s is 600,000,000
// ticks.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int kTextFirstCard = 5204;
constexpr int kTextSecondCard = 5205;

// Reads parameter i as a number whichever accepted type the caller stored. std::any_cast matches
// the exact type and does not convert, so int32_t, the two dialog enums and int64_t are each tried
// in turn. An index past the end or another type, such as a string, gives the fallback.
int32_t IntParam(const GuiParams& params, size_t i, int32_t fallback)
{
    if (i >= params.size())
        return fallback;
    const std::any& a = params[i];
    if (const auto* v = std::any_cast<int32_t>(&a))
        return *v;
    if (const auto* k = std::any_cast<DialogNotEnough::eTypeMoney>(&a))
        return static_cast<int32_t>(*k);
    if (const auto* o = std::any_cast<DialogNotEnough::ePopupNotEnoughResourceOpenFrom>(&a))
        return static_cast<int32_t>(*o);
    if (const auto* l = std::any_cast<int64_t>(&a))
        return static_cast<int32_t>(*l);
    return fallback;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    // An empty reference is skipped, so a layout may leave a group out.
    if (engine::GameObject* g = go.Get())
        g->SetActive(active);
}

int64_t NowTicks()
{
    return engine::Clock::Now().Ticks();
}

} // namespace

DialogNotEnough::DialogNotEnough()
{
    RegisterMessage<DialogNotEnough>("Init", &DialogNotEnough::Init);
    RegisterMessage<DialogNotEnough>("HideMe", &DialogNotEnough::HideMe);
    RegisterMessage<DialogNotEnough>("FinishMove", &DialogNotEnough::FinishMove);
    RegisterMessage<DialogNotEnough>("BtnCancel", &DialogNotEnough::BtnCancel);
    RegisterMessage<DialogNotEnough>("BtnGameMoneyBuyMore", &DialogNotEnough::BtnGameMoneyBuyMore);
    RegisterMessage<DialogNotEnough>("BtnPayMoneyBuyMore", &DialogNotEnough::BtnPayMoneyBuyMore);
    RegisterMessage<DialogNotEnough>("BtnPayMoneyFreeGold", &DialogNotEnough::BtnPayMoneyFreeGold);
}

void DialogNotEnough::OnCreated()
{
    // Finds the "SuggestItems" child that holds a group's cards. A missing group or child leaves
    // the container null, which ClearCards and AddCard accept. The freeGold group has no container
    // because it shows its own panel instead of cards.
    auto items = [](const engine::Ref<engine::GameObject>& group) -> engine::Ref<engine::Transform> {
        engine::GameObject* g = group.Get();
        return g ? engine::Ref<engine::Transform>(g->transform()->Find("SuggestItems")) : nullptr;
    };
    payMoneyItems = items(payMoney);
    diamondMoneyItems = items(diamondMoney);
    gameMoneyItems = items(gameMoney);
    pumpkinItems = items(pumpkin);
    ticketitem = items(ticket);
    if (!tweenScale) {
        engine::TweenScale* tween = GetComponent<engine::TweenScale>();
        if (!tween) {
            tween = gameObject()->AddComponent<engine::TweenScale>();
            // Disabled straight away so that the new tween does not play before ShowMe has given
            // it its range.
            tween->enabled(false);
        }
        tweenScale = tween;
    }
    // The callback holds a Ref instead of a bare this, so a tween that finishes after the dialog
    // is gone finds nothing to call.
    engine::Ref<DialogNotEnough> self(this);
    tweenScale->AddOnFinished([self] {
        if (DialogNotEnough* d = self.Get())
            d->FinishMove();
    });
}

void DialogNotEnough::Init()
{
    currentTypeMoney = eTypeMoney::None;
    UpdateType(eTypeMoney::None);
}

// Parameters go by position: 0 is the kind of money, 1 the amount asked for, and 2, read for
// GameMoney, the place the dialog was opened from. Missing ones fall back to 0, 0 and -1.
void DialogNotEnough::ShowMe(const GuiParams& params)
{
    transform()->localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    gameObject()->SetActive(true);
    currentTypeMoney = static_cast<eTypeMoney>(IntParam(params, 0, 0));
    const int32_t asked = IntParam(params, 1, 0);
    if (KSystem* system = KSystem::instance()) {
        const UserData& data = system->userData;
        switch (currentTypeMoney) {
        case eTypeMoney::Diamond:
            // The shortfall is the amount asked for less the balance: 500 asked with 320 in hand
            // gives 180. ChoosePacks later looks for a pack that covers it.
            currentMoney = asked - data.diamond;
            break;
        case eTypeMoney::GameMoney:
            currentMoney = asked - data.gameMoney;
            break;
        case eTypeMoney::PayMoney:
            currentMoney = asked - data.payMoney;
            break;
        default:
            // The remaining kinds leave currentMoney as it was; their branches in UpdateType do
            // not read it.
            break;
        }
    } else if (currentTypeMoney == eTypeMoney::Diamond || currentTypeMoney == eTypeMoney::GameMoney ||
               currentTypeMoney == eTypeMoney::PayMoney) {
        // With no user data to subtract, the whole amount asked for counts as missing.
        currentMoney = asked;
    }
    // Must come before UpdateType, which picks the special offer by this value. A short parameter
    // list resets it to -1, so the origin of an earlier opening is not carried over.
    if (currentTypeMoney == eTypeMoney::GameMoney)
        openPopupFrom = static_cast<ePopupNotEnoughResourceOpenFrom>(params.size() >= 3 ? IntParam(params, 2, -1) : -1);
    UpdateType(currentTypeMoney);
    if (engine::TweenScale* tween = tweenScale.Get()) {
        tween->from = engine::Vector3(0.0f, 0.0f, 0.0f);
        tween->to = engine::Vector3(1.0f, 1.0f, 1.0f);
        tween->method = engine::UITweener::Method::BounceIn;
        // The tween is shared with HideMe and may stand at the end of its last run, so it is
        // rewound after the new range is set and before it plays.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void DialogNotEnough::HideMe()
{
    // Stops the expiry check in PhysicsUpdate, which would otherwise go on while the dialog
    // shrinks.
    IsSpecialCashOpenning = false;
    transform()->localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    if (engine::TweenScale* tween = tweenScale.Get()) {
        tween->from = engine::Vector3(1.0f, 1.0f, 1.0f);
        tween->to = engine::Vector3(0.0f, 0.0f, 0.0f);
        tween->method = engine::UITweener::Method::Linear;
        tween->ResetToBeginning();
        tween->PlayForward();
    } else {
        FinishMove();
    }
}

void DialogNotEnough::FinishMove()
{
    // The tween calls this at the end of both directions. At scale 1 an opening has ended and the
    // dialog stays; at scale 0 a closing has ended and the object is switched off. The exact
    // comparison relies on the opening tween stopping at precisely 1.
    const engine::Vector3 s = transform()->localScale();
    if (s.x == 1.0f && s.y == 1.0f && s.z == 1.0f)
        return; // a show ended
    transform()->localScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    gameObject()->SetActive(false);
}

// Exactly one of the two backgrounds is asked to be visible, so switching kinds cannot leave both
// on.
void DialogNotEnough::Frame(bool big)
{
    SetActive(baseDialog, !big);
    SetActive(baseDialog_Big, big);
}

std::vector<const RecommendPackRecord*> DialogNotEnough::Candidates(const ConfigRecommendPack* table)
{
    std::vector<const RecommendPackRecord*> out;
    if (!table)
        return out;
    // Rows with a label1 are left out. Table order is kept because ChoosePacks depends on it, and
    // the pointers refer to the table's own rows, so they are valid only as long as those rows
    // are.
    for (const RecommendPackRecord& pack : table->GetAllConfig()) {
        if (pack.label1.empty())
            out.push_back(&pack);
    }
    return out;
}

int32_t DialogNotEnough::PackAmount(const RecommendPackRecord& pack, const ConfigRecommendPackItem* items)
{
    if (!items)
        return 0;
    // Added up in 64 bits and clamped, so a pack whose items exceed INT32_MAX counts as the
    // largest amount instead of wrapping to a negative one. Without an item table a pack counts as
    // 0 and cannot cover a positive shortfall.
    int64_t sum = 0;
    for (const RecommendPackItemRecord* item : items->GetListItemByPackID(pack.index))
        sum += item->amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Takes the first pack in table order that covers the shortfall, plus the one after it as a larger
// choice. With amounts 100, 500 and 1200, a shortfall of 300 gives the packs of 500 and 1200, and
// 1000 gives just 1200. A shortfall of 2000 is covered by none, so the last pack is offered alone.
// The first match is the smallest fitting pack only while the rows rise in amount.
std::vector<const RecommendPackRecord*>
DialogNotEnough::ChoosePacks(const std::vector<const RecommendPackRecord*>& candidates,
                             const ConfigRecommendPackItem* items, int32_t missing)
{
    // A kind without a candidate pack shows its frame and bank buttons with no card.
    if (candidates.empty())
        return {};
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (PackAmount(*candidates[i], items) >= missing) {
            std::vector<const RecommendPackRecord*> chosen{candidates[i]};
            if (i + 1 < candidates.size())
                chosen.push_back(candidates[i + 1]);
            return chosen;
        }
    }
    return {candidates.back()};
}

void DialogNotEnough::ClearCards(engine::Transform* container)
{
    // This list is shared by the different kinds, so it is emptied even without a container. Cards
    // under another group's container stay there, hidden with their group, until that container is
    // cleared.
    shownCards.clear();
    if (!container)
        return;
    // Loops over a copy of the child list, since destroying a child at once changes the list
    // itself.
    for (engine::Transform* child : std::vector<engine::Transform*>(container->children()))
        engine::Component::DestroyImmediate(child->gameObject());
}

void DialogNotEnough::AddCard(engine::Transform* container, const RecommendPackRecord& pack,
                              std::vector<const RecommendPackItemRecord*> items, int32_t family, int64_t lifeTime,
                              size_t i, size_t n)
{
    ShownCard shown;
    shown.pack = pack;
    shown.items = std::move(items);
    shown.family = family;
    shown.lifeTime = lifeTime;
    // Centres the row of n cards on x = 0: two cards stand at minus and plus half of kCardSpacing,
    // three at minus one, zero and plus one spacing. n must be at least 1, because n - 1 is
    // unsigned.
    shown.position = engine::Vector3(
        kCardSpacing * static_cast<float>(i) - kCardSpacing * static_cast<float>(n - 1) / 2.0f, 0.0f, 0.0f);
    if (container) {
        engine::GameObject* card = nullptr;
        if (auto source = engine::Template::Load(PromoPackTemplate))
            card = engine::Instantiate(source, container);
        if (card) {
            card->transform()->localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
            card->transform()->localPosition(shown.position);
            shown.card = card;
            if (PromoPackObject* object = card->GetComponent<PromoPackObject>())
                object->InitInfo(shown.pack, shown.items, static_cast<RecommendPackMng::TYPE>(family), lifeTime, -1);
        }
    }
    // Recorded even when no container or template produced an object; shown.card then stays empty
    // while the pack, items and position are still known.
    shownCards.push_back(std::move(shown));
}

void DialogNotEnough::ShowSuggestion(engine::Transform* container,
                                     const std::vector<const RecommendPackRecord*>& candidates,
                                     const ConfigRecommendPackItem* items, bool renameCards)
{
    ClearCards(container);
    const std::vector<const RecommendPackRecord*> chosen = ChoosePacks(candidates, items, currentMoney);
    for (size_t i = 0; i < chosen.size(); ++i) {
        // A copy is renamed, so the name in the config table stays untouched.
        RecommendPackRecord pack = *chosen[i];
        if (renameCards)
            pack.name = KUtil::GetString(i == 0 ? kTextFirstCard : kTextSecondCard);
        AddCard(container, pack,
                items ? items->GetListItemByPackID(pack.index) : std::vector<const RecommendPackItemRecord*>{},
                kFamilyOther, 0, i, chosen.size());
    }
}

void DialogNotEnough::UpdateType(eTypeMoney kind)
{
    // Every group is switched off first, so whichever kind was shown before, only the group chosen
    // below ends up visible.
    SetActive(payMoney, false);
    SetActive(diamondMoney, false);
    SetActive(gameMoney, false);
    SetActive(freeGold, false);
    SetActive(pumpkin, false);
    SetActive(ticket, false);
    ConfigManager& config = ConfigManager::instance();
    // Rebuilt on each call, so the pointers come from the tables as they are now.
    allPayMonyConfigs = Candidates(config.configGoldPack());
    allGameMonyConfigs = Candidates(config.configGameMoneyPack());
    allDiamondConfigs = Candidates(config.configDiamondPack());

    switch (kind) {
    case eTypeMoney::None:
        Frame(false);
        break;
    case eTypeMoney::PayMoney:
        Frame(true);
        SetActive(payMoney, true);
        ShowSuggestion(payMoneyItems.Get(), allPayMonyConfigs, config.configGoldPackItem(), true);
        break;
    case eTypeMoney::GameMoney:
        SetActive(gameMoney, true);
        // Game money has two faces. Opened from a weapon upgrade it shows the timed offer; from
        // elsewhere it shows ordinary packs chosen by the shortfall. The flag is cleared in the
        // ordinary case because a value left from an earlier timed offer would let PhysicsUpdate
        // close this dialog.
        if (openPopupFrom != ePopupNotEnoughResourceOpenFrom::UpgradeWeapon) {
            IsSpecialCashOpenning = false;
            Frame(true);
            ShowSuggestion(gameMoneyItems.Get(), allGameMonyConfigs, config.configGameMoneyPackItem(), true);
        } else {
            ShowSpecialCashOffer();
        }
        break;
    case eTypeMoney::FreeGold:
        Frame(false);
        SetActive(freeGold, true);
        if (engine::GameObject* panel = freeGold.Get())
            if (FreeGoldController* display = panel->GetComponent<FreeGoldController>())
                display->SetDisplay();
        break;
    case eTypeMoney::Pumpkin: {
        Frame(true);
        SetActive(pumpkin, true);
        ClearCards(pumpkinItems.Get());
        const ConfigRecommendPack* packs = config.configRecommendPack_Event();
        const ConfigRecommendPackItem* items = config.configRecommendPackItem_Event();
        // Event packs are chosen neither by label nor by shortfall: the first two rows are shown,
        // or fewer if the table is shorter, and none without a table.
        const size_t n = packs ? std::min<size_t>(2, packs->GetAllConfig().size()) : 0;
        for (size_t i = 0; i < n; ++i) {
            const RecommendPackRecord& pack = packs->GetAllConfig()[i];
            AddCard(pumpkinItems.Get(), pack,
                    items ? items->GetListItemByPackID(pack.index) : std::vector<const RecommendPackItemRecord*>{},
                    kFamilyEventToken, 0, i, n);
        }
        break;
    }
    case eTypeMoney::Ticket:
        // The argument is the promoType to look for in the monkey event's pack table; the four
        // ticket kinds differ in nothing else.
        showTicketBuyPromo(3);
        break;
    case eTypeMoney::BullseyeTicket:
        showTicketBuyPromo(4);
        break;
    case eTypeMoney::Ticket_CrossBow_F1:
        showTicketBuyPromo(1);
        break;
    case eTypeMoney::Ticket_CrossBow_F2:
        showTicketBuyPromo(2);
        break;
    case eTypeMoney::Diamond:
        Frame(true);
        SetActive(diamondMoney, true);
        ShowSuggestion(diamondMoneyItems.Get(), allDiamondConfigs, config.configDiamondPackItem(), false);
        break;
    default:
        Frame(false);
        break;
    }
}

bool DialogNotEnough::IsSpecialCashPackVisible()
{
    KSystem* system = KSystem::instance();
    // The leading :: selects the free function; the member of the same name would hide it here.
    return system && ::IsSpecialCashPackVisible(*system);
}

void DialogNotEnough::ResetHistorySpecialCashPack()
{
    if (KSystem* system = KSystem::instance())
        ::ResetHistorySpecialCashPack(*system);
}

void DialogNotEnough::ShowSpecialCashOffer()
{
    IsSpecialCashOpenning = true;
    Frame(true);
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& data = system->userData;
    auto tier = [system] { return GetCashOfferTypeForStrongestGunInStock(*system); };
    // A tier is picked when none is stored, and picked again when the stored offer is no longer
    // visible. In the second case the start time goes back to 0 so that the step below starts a
    // new period. An offer still running keeps both values, so reopening the dialog does not
    // prolong it.
    if (data.curIdSpecialCashPackByGun < 1) {
        data.curIdSpecialCashPackByGun = tier();
    } else if (!IsSpecialCashPackVisible()) {
        data.lastTimeOpenSpecialCashPack = 0;
        data.curIdSpecialCashPackByGun = tier();
    }
    const int32_t type = data.curIdSpecialCashPackByGun;
    // The start time is set once per period and saved immediately, so the countdown carries on
    // from the same moment after a restart. Tier 0 has no timed offer and gets no start time.
    if (type > 0 && data.lastTimeOpenSpecialCashPack == 0) {
        data.lastTimeOpenSpecialCashPack = NowTicks();
        system->isGameResourceChanged = true;
        SaveGame(*system);
    }

    ConfigManager& config = ConfigManager::instance();
    ClearCards(gameMoneyItems.Get());
    std::vector<const RecommendPackRecord*> packs;
    // A tier takes its packs from the suggestion table. Tier 0 falls back to the ordinary
    // game-money table, with the packs of type 2 first and those of type 3 after them.
    if (type != 0) {
        if (const ConfigRecommendPack* table = config.configSuggestionCashPack())
            packs = table->GetListConfigByType(type);
    } else if (const ConfigRecommendPack* table = config.configGameMoneyPack()) {
        packs = table->GetListConfigByType(2);
        for (const RecommendPackRecord* p : table->GetListConfigByType(3))
            packs.push_back(p);
    }
    const int64_t now = NowTicks();
    for (size_t i = 0; i < packs.size(); ++i) {
        const RecommendPackRecord& pack = *packs[i];
        std::vector<const RecommendPackItemRecord*> items;
        int64_t life = 0;
        if (type != 0) {
            if (const ConfigRecommendPackItem* table = config.configSuggestionCashPackItem())
                items = table->GetListItemByPackID(pack.index);
            const ConfigRecommend* offers = config.configSuggestionCash();
            const RecommendRecord* offer = offers ? offers->GetConfigById(pack.index) : nullptr;
            const int64_t seconds = offer ? offer->lifeTime(data.curPromoRepeat()) : 0;
            // Time left in ticks is start plus duration minus now: an offer of 3600 s opened 600 s
            // ago has 3000 s left, or 30,000,000,000 ticks. Without an offer record the duration
            // counts as 0. Cards of tier 0 skip this and keep a life of 0.
            life = seconds * kTicksPerSecond + data.lastTimeOpenSpecialCashPack - now;
        } else if (const ConfigRecommendPackItem* table = config.configGameMoneyPackItem()) {
            items = table->GetListItemByPackID(pack.index);
        }
        AddCard(gameMoneyItems.Get(), pack, std::move(items), kFamilyOther, life, i, packs.size());
    }
}

void DialogNotEnough::showTicketBuyPromo(int32_t type)
{
    Frame(true);
    SetActive(payMoney, false);
    SetActive(gameMoney, false);
    SetActive(freeGold, false);
    SetActive(pumpkin, false);
    SetActive(ticket, true);
    ClearCards(ticketitem.Get());
    ConfigManager& config = ConfigManager::instance();
    const ConfigRecommendPack* packs = config.configRecommendPack_MonkeyEvent();
    if (!packs)
        return;
    // Shows the first pack whose promoType matches and stops there. The card is number 0 of 1,
    // which places it at x = 0. Without a match the ticket group stays empty.
    for (const RecommendPackRecord& pack : packs->GetAllConfig()) {
        if (pack.promoType != type)
            continue;
        const ConfigRecommendPackItem* items = config.configRecommendPackItem_MonkeyEvent();
        AddCard(ticketitem.Get(), pack,
                items ? items->GetListItemByPackID(pack.index) : std::vector<const RecommendPackItemRecord*>{},
                kFamilyMonkeyEventToken, 0, 0, 1);
        break;
    }
}

void DialogNotEnough::PhysicsUpdate()
{
    // Watches for the special offer running out while it is on screen. A start time of 0 means no
    // timed offer is running, as with tier 0, so the dialog stays open.
    if (!IsSpecialCashOpenning)
        return;
    KSystem* system = KSystem::instance();
    if (!system || system->userData.lastTimeOpenSpecialCashPack == 0 || IsSpecialCashPackVisible())
        return;
    // Cleared before the reset and the close, so later physics steps do not repeat them while the
    // dialog is going away.
    IsSpecialCashOpenning = false;
    ResetHistorySpecialCashPack();
    BtnCancel();
}

void DialogNotEnough::BtnCancel()
{
    // Closing goes through the controller instead of straight to HideMe; the other buttons and the
    // expiry check take this same path.
    DialogNotEnoughController::Close();
}

void DialogNotEnough::BtnGameMoneyBuyMore()
{
    BtnCancel();
    // Without a running map the button just closes the dialog.
    if (ControlMap2D* map = ControlMap2D::Running())
        map->AddMoreClickCash();
}

void DialogNotEnough::BtnPayMoneyBuyMore()
{
    BtnCancel();
    if (ControlMap2D* map = ControlMap2D::Running())
        map->AddMoreClickGold();
}

void DialogNotEnough::BtnPayMoneyFreeGold()
{
    BtnCancel();
    if (TapjoyManager* wall = TapjoyManager::instance())
        wall->ShowOffers();
}

// The item containers are not listed because OnCreated finds them by name. tweenScale may be
// filled in here, in which case OnCreated uses it and does not look for or add one.
SP_REGISTER_COMPONENT(DialogNotEnough, "DialogNotEnough", engine::Field("baseDialog", &DialogNotEnough::baseDialog),
                      engine::Field("baseDialog_Big", &DialogNotEnough::baseDialog_Big),
                      engine::Field("payMoney", &DialogNotEnough::payMoney),
                      engine::Field("diamondMoney", &DialogNotEnough::diamondMoney),
                      engine::Field("gameMoney", &DialogNotEnough::gameMoney),
                      engine::Field("pumpkin", &DialogNotEnough::pumpkin),
                      engine::Field("ticket", &DialogNotEnough::ticket),
                      engine::Field("freeGold", &DialogNotEnough::freeGold),
                      engine::Field("tweenScale", &DialogNotEnough::tweenScale),
                      engine::Field("PromoPackTemplate", &DialogNotEnough::PromoPackTemplate));
