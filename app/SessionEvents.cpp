#include "app/SessionEvents.h"
#include "app/SessionOnce.h"

#include "app/SessionPacks.h"
#include "app/SessionScreens.h"

#include "game/store/bank/GuiPayment.h"
#include "game/event_modes/battlepass/BattlePassDialogs.h"
#include "game/event_modes/battlepass/BattlePassEventItem.h"
#include "game/core/KSystem.h"
#include "game/event_modes/crossbow/EventGunTrialGachaBox.h"
#include "game/event_modes/crossbow/EventGunTrialItem.h"
#include "game/event_modes/crossbow/EventGunTrialMiniItem.h"
#include "game/data/ConfigEventGunTrialItemRequired.h"
#include "game/data/ConfigForm3GachaReward.h"
#include "game/data/ConfigLazyEvent2ItemRequired.h"
#include "game/event_modes/BattlePassEvent.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/events/screens/FrankensteinEvent.h"
#include "game/events/screens/HalloweenEvent.h"
#include "game/events/screens/StPatrickEvent.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventRewardCells.h"
#include "game/events/LazyEventController.h"
#include "game/events/MiniEventInfo.h"
#include "game/profile/EventStatics.h"
#include "game/results/OpenBoxScreen.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GuiHandSkinInfo.h"
#include "game/shop/ItemGloveDetail.h"
#include "game/ui/DialogNotEnough.h"
#include "game/ui/KMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {

namespace {

bool Up(const engine::GameObject* object)
{
    return object && object->activeInHierarchy();
}

// A tap as the player's finger makes it, on a cell past its list's edge once the list is dragged
// to it; where something else takes the taps there (a closing dialog, a list not laid out yet in
// the screen's first frame), its handler instead, so that no stray tap lands on what covers it.
template <typename Handler> void Press(engine::GameObject* object, Handler handler)
{
    if (!FingerTap(object))
        handler();
}

engine::GameObject* ChildOf(engine::GameObject* root, const char* path)
{
    engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

std::string Wallet(const KSystem& system)
{
    return fmt::format("gold {}, timed-event tokens {}", system.userData.payMoney, system.lazyEventTokens());
}

// The week's milestone rows that are reached and not yet claimed, claimed from their buttons.
void ClaimWeekRows(EventGunTrial& screen, int32_t week, const MapLook::Report& report)
{
    const int32_t form = EventGunTrial::CurrentForm();
    if (form != 1 && form != 2)
        return;
    for (EventGunTrialItem* row : screen.Rows(form - 1)) {
        if (!row || !row->IsRewardAvailable() || row->isClaimed || !Up(row->btnClaim.Get()))
            continue;
        const int32_t needed = row->RankRecord ? row->RankRecord->ItemRequired : 0;
        Press(row->btnClaim.Get(), [row] { row->OnClaimClick(); });
        report(fmt::format("session: the crossbow event's week {} pays its milestone of {} tokens{}", week, needed,
                           row->isClaimed ? "" : " (not taken)"));
        // A skin or a glove among its rewards is announced in a box, which the player closes and
        // stays on the event (a skin's box offers the weapon shop).
        if (KMessageBox* box = ShownBox()) {
            report("session: the player closes the milestone's reward box");
            box->PressNo();
        }
    }
}

// The details of the first gun skin and the first glove the week's rows pay, each opened from the
// reward's icon and closed with the popup's X.
void ReadWeekRewardDetails(EventGunTrial& screen, int32_t week, const MapLook::Report& report)
{
    static SessionOnce weekRead[5];
    const int32_t form = EventGunTrial::CurrentForm();
    if ((form != 1 && form != 2) || week < 1 || week > 4 || weekRead[week])
        return;
    weekRead[week] = true;
    bool seen[2] = {};
    for (EventGunTrialItem* row : screen.Rows(form - 1)) {
        for (const int32_t index : {EventGunTrialItem::REWARD_GUN_SKIN, EventGunTrialItem::REWARD_GLOVES}) {
            const bool glove = index == EventGunTrialItem::REWARD_GLOVES;
            engine::GameObject* slot =
                row && static_cast<size_t>(index) < row->rewards.size() ? row->rewards[index].Get() : nullptr;
            engine::Transform* icon = Up(slot) ? slot->transform()->Find("Icon") : nullptr;
            engine::Transform* info = icon ? slot->transform()->Find(glove ? "GlovesInfo" : "SkinInfo") : nullptr;
            if (!info || seen[glove])
                continue;
            seen[glove] = true;
            Press(icon->gameObject(), [info, glove] {
                if (glove) {
                    if (auto* hand = info->gameObject()->GetComponent<EventGloveInfo>())
                        hand->OnClick();
                } else if (auto* skin = info->gameObject()->GetComponent<EventSkinInfo>()) {
                    skin->OnClick();
                }
            });
            engine::GameObject* panel = glove ? screen.goGlovesDetail.Get() : screen.goSkinDetail.Get();
            report(fmt::format("session: the crossbow event's week {} shows its {} reward's details{}", week,
                               glove ? "glove" : "skin", Up(panel) ? "" : " (none open)"));
            if (Up(panel))
                Press(ChildOf(panel, "BtnClose"), [&screen] { screen.HideDetails(); });
        }
    }
}

// The week view's other buttons, once a session each: the ticket packs (the game's offer of
// them, closed), the crossbow's upgrade (the weapon shop on the crossbow, closed) and, once the
// week's tickets are spent, the ticket purchase, whose price question the player turns down.
void TryWeekButtons(EventGunTrial& screen, int32_t week, const MapLook::Report& report)
{
    static SessionOnce packsRead, upgradeRead, ticketAsked, bankRead;
    engine::GameObject* root = screen.gameObject();
    const auto closeOffer = [&report](const char* what) {
        if (DialogNotEnough* dialog = ShownNotEnough()) {
            std::string cards;
            for (const DialogNotEnough::ShownCard& card : dialog->shownCards) {
                int32_t tickets = 0;
                for (const RecommendPackItemRecord* item : card.items)
                    tickets += item ? item->amount : 0;
                cards += fmt::format("{}\"{}\", {} tickets for ${:.2f}", cards.empty() ? "" : "; ", card.pack.name,
                                     tickets, card.pack.price);
            }
            report(fmt::format("session: the crossbow event's {} offer ({}) is read and closed", what,
                               cards.empty() ? "no card" : cards));
            dialog->BtnCancel();
        }
    };
    if (engine::GameObject* packs = ChildOf(root, "Content/EventInfo/PlayGroup/BtnPromo"); !packsRead && Up(packs)) {
        packsRead = true;
        Press(packs, [&screen] { screen.ShowPromoTicket(); });
        closeOffer("ticket packs'");
    }
    if (engine::GameObject* upgrade = ChildOf(root, "Content/EventInfo/Form12/BtnUpgrade");
        !upgradeRead && Up(upgrade)) {
        upgradeRead = true;
        Press(upgrade, [&screen] { screen.GoShopUpgrade(); });
        if (ControlShop* shop = Shown<ControlShop>()) {
            report(fmt::format("session: the crossbow event's week {} opens the weapon shop for the crossbow's upgrade; "
                               "the player closes it",
                               week));
            shop->HideShop();
        }
    }
    // A milestone not reached yet: its greyed claim button leads to the bank's packs, closed again.
    const int32_t form = EventGunTrial::CurrentForm();
    for (EventGunTrialItem* row : form == 1 || form == 2 ? screen.Rows(form - 1) : std::vector<EventGunTrialItem*>{}) {
        engine::GameObject* greyed = row ? row->btnClaim_Dis.Get() : nullptr;
        if (bankRead || !Up(greyed))
            continue;
        bankRead = true;
        Press(greyed, [row] { row->OnClaimClick(); });
        if (GuiPayment* bank = Shown<GuiPayment>()) {
            report(fmt::format("session: the crossbow event's week {} milestone of {} tokens is not reached: its claim "
                               "opens the bank's packs, which the player closes",
                               week, row->RankRecord ? row->RankRecord->ItemRequired : 0));
            bank->OnCloseClick();
        }
        break;
    }
    // With the developer tools, the week's battle chooser: the next battle and back, and the forced
    // choice switched on and off again, so the week's start picks its battle as before.
    static SessionOnce cheatTried;
    if (engine::GameObject* cheat = screen.goCheat.Get(); !cheatTried && Up(cheat)) {
        cheatTried = true;
        const int32_t before = EventGunTrial::curforcemission;
        Press(ChildOf(cheat, "BtnNext"), [&screen] { screen.NextMissionClick(); });
        const int32_t next = EventGunTrial::curforcemission;
        Press(ChildOf(cheat, "BtnPre"), [&screen] { screen.PreMissionClick(); });
        Press(ChildOf(cheat, "BtnForce"), [&screen] { screen.ForceMissionClick(); });
        const bool forced = EventGunTrial::forcemission;
        Press(ChildOf(cheat, "BtnForce"), [&screen] { screen.ForceMissionClick(); });
        report(fmt::format("session: the crossbow event's week {} battle chooser: battle {}, next {}, back to {}; "
                           "forced {} and released{}",
                           week, before, next, EventGunTrial::curforcemission, forced ? "on" : "not",
                           EventGunTrial::forcemission ? " (still forced)" : ""));
    }
    if (engine::GameObject* buy = screen.btnGetTicket.Get(); !ticketAsked && Up(buy)) {
        ticketAsked = true;
        Press(buy, [&screen] { screen.ByTicketOnClick(); });
        if (KMessageBox* box = ShownBox()) {
            report(fmt::format("session: the crossbow event's week {} has no tickets left; the player turns down "
                               "\"{}\"",
                               week, box->shownCaption));
            box->PressNo();
        }
        closeOffer("bullseye tickets'");
    }
}

// One box card of a gacha week that shows its open button, opened: one box a look, as its
// opening screen covers the week until it is closed.
void OpenOneGachaBox(EventGunTrial& screen, int32_t week, const MapLook::Report& report)
{
    KSystem* system = KSystem::instance();
    for (const engine::Ref<EventGunTrialGachaBox>& ref : screen.gachaboxs) {
        EventGunTrialGachaBox* card = ref.Get();
        if (!card || !Up(card->gameObject()) || !Up(card->btnOpen.Get()) ||
            card->curopentype == MiniEventGachaOpenType::None || !card->CanOpenBoxByType(card->curopentype))
            continue;
        const std::string before = system ? Wallet(*system) : std::string();
        const int32_t tickets = EventGunTrial::GetTicketData();
        const int32_t kind = static_cast<int32_t>(card->curopentype);
        Press(card->btnOpen.Get(), [card] { card->OpenBoxClick(); });
        report(fmt::format("session: the crossbow event's week {} opens gacha box {} (open kind {}): {} and {} tickets "
                           "before, {} and {} after",
                           week, card->boxrecord.BoxType, kind, before, tickets,
                           system ? Wallet(*system) : std::string(), EventGunTrial::GetTicketData()));
        return;
    }
    report(fmt::format("session: the crossbow event's week {} has no gacha box to open now (tickets {})", week,
                       EventGunTrial::GetTicketData()));
}

// The rank screen's rules opened and closed from its own buttons, then the details of the first
// skin or glove a shown rank pays, opened from the reward's icon and closed again.
void ReadRankScreen(StPatrickEvent& screen, const MapLook::Report& report)
{
    engine::GameObject* content = screen.goContent.Get();
    const auto button = [content](const char* path) -> engine::GameObject* {
        engine::Transform* found = content ? content->transform()->Find(path) : nullptr;
        return found ? found->gameObject() : nullptr;
    };
    Press(button("BtnInfo"), [&screen] { screen.ShowInfo(); });
    const bool rules = Up(screen.goInfo.Get());
    Press(button("Info/BtnClose"), [&screen] { screen.HideInfo(); });
    report(fmt::format("session: the rank event's rules {}", rules ? "read and closed" : "do not open"));
    constexpr int32_t kDetailSlots[] = {EventRankItem::REWARD_P90_PATRICK, EventRankItem::REWARD_AS50_PATRICK,
                                        EventRankItem::REWARD_GLOVE};
    bool skinRead = false, gloveRead = false;
    for (const engine::Ref<EventRankItem>& ref : screen.cells) {
        EventRankItem* cell = ref.Get();
        if (!cell || !Up(cell->gameObject()))
            continue;
        for (int32_t index : kDetailSlots) {
            const bool glove = index == EventRankItem::REWARD_GLOVE;
            engine::GameObject* slot =
                static_cast<size_t>(index) < cell->rewards.size() ? cell->rewards[index].Get() : nullptr;
            engine::Transform* icon = Up(slot) ? slot->transform()->Find("Icon") : nullptr;
            // A rank scrolled out of the list's view is dragged back into it first.
            if (!icon || (glove ? gloveRead : skinRead) || !BringWithinReach(icon->gameObject()))
                continue;
            (glove ? gloveRead : skinRead) = true;
            engine::UICamera::Tap(icon->gameObject());
            ItemGloveDetail* gloveDetail = screen.glovedetail.Get();
            const bool shown =
                glove ? gloveDetail && Up(gloveDetail->gameObject()) : Up(screen.goSkinDetail.Get());
            report(fmt::format("session: the rank event's rank {} shows its {} reward's details{}",
                               cell->RankRecord.RandName, glove ? "glove" : "skin", shown ? "" : " (none open)"));
            if (shown && glove)
                Press(button("GloveDetail/BtnClose"), [gloveDetail] { gloveDetail->Hide(); });
            else if (shown)
                Press(button("SkinDetail/BtnClose"), [&screen] { screen.HideSkinDetail(); });
        }
    }
}

} // namespace

void ClaimEventRanks(const MapLook::Report& report)
{
    StPatrickEvent* screen = ContentShown<StPatrickEvent>();
    KSystem* system = KSystem::instance();
    if (!screen || !system || EventStatics::Form != 2)
        return;
    int32_t claimable = 0;
    for (const engine::Ref<EventRankItem>& ref : screen->cells) {
        EventRankItem* cell = ref.Get();
        if (!cell || !Up(cell->gameObject()) || !cell->btnClaim.Get() || !Up(cell->btnClaim->gameObject()) ||
            LazyEventController::IsClaimRewardRank(cell->RankRecord.RandId) ||
            system->lazyEventTokens() < cell->RankRecord.ItemRequired)
            continue;
        ++claimable;
        Press(cell->btnClaim->gameObject(), [cell] { cell->OnClaimClick(); });
        report(fmt::format("session: the rank event's rank {} ({} tokens) is claimed{}; {}", cell->RankRecord.RandName,
                           cell->RankRecord.ItemRequired,
                           LazyEventController::IsClaimRewardRank(cell->RankRecord.RandId) ? "" : " (not taken)",
                           Wallet(*system)));
        // A skin or glove the rank pays is announced in a box, closed on the rank screen.
        if (KMessageBox* box = ShownBox()) {
            report("session: the player closes the rank's reward box");
            box->PressNo();
        }
    }
    if (claimable == 0)
        report(fmt::format("session: the rank event shows {} ranks, none of them claimable with {} tokens",
                           screen->cells.size(), system->lazyEventTokens()));
    ReadRankScreen(*screen, report);
}

void ClaimBossLadder(const MapLook::Report& report)
{
    FrankensteinEvent* screen = Shown<FrankensteinEvent>();
    KSystem* system = KSystem::instance();
    if (!screen || !system || !Up(screen->goContent.Get()))
        return;
    const int32_t score = system->userData.lazyEventFrankensteinScore;
    int32_t claimed = 0;
    for (const engine::Ref<FrankensteinRewardItem>& ref : screen->cells) {
        FrankensteinRewardItem* cell = ref.Get();
        if (!cell || !Up(cell->gameObject()) || score < cell->record.Score ||
            LazyEventController::IsClaimFrankensteinAtRank(cell->record.RankId))
            continue;
        ++claimed;
        Press(cell->gameObject(), [cell] { cell->ClaimReward(); });
        report(fmt::format("session: the boss challenge's row of {} points pays reward {} ({}){}; score {}",
                           cell->record.Score, cell->record.RewardId, cell->record.Number,
                           LazyEventController::IsClaimFrankensteinAtRank(cell->record.RankId) ? "" : " (not taken)",
                           score));
        // The glove's row shows the glove's info after its claim: closed with its OK.
        if (GuiHandSkinInfo* info = Shown<GuiHandSkinInfo>())
            info->OnBtnOk();
    }
    if (claimed == 0)
        report(fmt::format("session: the boss challenge shows {} rows, none to claim with a score of {}",
                           screen->cells.size(), score));
}

void PlayCrossbowWeeks(const MapLook::Report& report)
{
    EventGunTrial* screen = EventGunTrial::Existing();
    if (!screen || EventGunTrial::curStateEvent == EventGunTrial::stateEvent::None)
        return;
    for (int32_t week = 1; week <= 4; ++week) {
        if (LazyEventController::GetMiniEventStatus(static_cast<MiniEventWeek>(week)) != MiniEventStatus::Active)
            continue;
        // From a week back to the tiles, then the week's own tile.
        if (EventGunTrial::curStateEvent == EventGunTrial::stateEvent::EventInfo &&
            EventGunTrial::curEventWeek != week && LazyEventController::GetOnly1WeekActive() == MiniEventWeek::None)
            screen->Hide();
        if (EventGunTrial::curStateEvent != EventGunTrial::stateEvent::EventInfo)
            for (const engine::Ref<EventGunTrialMiniItem>& ref : screen->miniEventItem) {
                EventGunTrialMiniItem* tile = ref.Get();
                if (tile && Up(tile->gameObject()) && static_cast<int32_t>(tile->eventWeek) == week) {
                    Press(tile->gameObject(), [tile] { tile->OnClick(); });
                    break;
                }
            }
        if (EventGunTrial::curStateEvent != EventGunTrial::stateEvent::EventInfo || EventGunTrial::curEventWeek != week)
            continue;
        if (EventGunTrial::CurrentForm() == 3) {
            // The box's opening screen covers the event: the other weeks wait for the next look.
            OpenOneGachaBox(*screen, week, report);
            return;
        }
        ClaimWeekRows(*screen, week, report);
        ReadWeekRewardDetails(*screen, week, report);
        TryWeekButtons(*screen, week, report);
    }
}

namespace {
// The battle pass was tried for once in this session.
bool passBuyTried = false;

// The pass's rules from its info button, the details of the first box, skin and glove its tiers
// pay (each from the reward's icon, closed again), and the box info of a box the player holds
// none of (its greyed button).
void ReadBattlePassDetails(BattlePassEvent& pass, const MapLook::Report& report)
{
    engine::GameObject* root = pass.gameObject();
    Press(ChildOf(root, "Content/Header/BtnInfo"), [&pass] { pass.ShowInfo(); });
    const bool rules = Up(pass.goInfo.Get());
    Press(ChildOf(root, "Content/Info/BtnClose"), [&pass] { pass.HideInfo(); });
    report(fmt::format("session: the battle pass's rules {}", rules ? "read and closed" : "do not open"));
    const auto closeDetails = [&pass, root] {
        if (Up(pass.goSkinDetail.Get()) || Up(pass.glovedetail.Get()))
            Press(ChildOf(root,
                          Up(pass.goSkinDetail.Get()) ? "Content/SkinDetail/BtnClose" : "Content/GloveDetail/BtnClose"),
                  [&pass] { pass.HideDetails(); });
        if (BoxInfoDetail* box = pass.boxinfo.Get(); box && Up(box->gameObject()))
            Press(ChildOf(root, "Content/BoxInfo/BtnClose"), [&pass] { pass.HideBoxInfo(); });
    };
    // One reward of each kind with details: a box (14, 15), a gun skin (kind 100 or 200), a glove (300).
    const auto kindOf = [](int32_t id) {
        if (id == 14 || id == 15)
            return 1;
        const int32_t kind = id >= 10000 ? id / 10000 * 100 : 0;
        return kind == 100 || kind == 200 ? 2 : kind == 300 ? 3 : 0;
    };
    bool seen[4] = {};
    for (BattlePassEventItem* item : pass.Items()) {
        if (!item || !Up(item->goContent.Get()))
            continue;
        for (const engine::Ref<BattlePassRewardSlot>* ref : {&item->slotFree, &item->slotPass1, &item->slotPass2}) {
            BattlePassRewardSlot* slot = ref->Get();
            const int32_t kind = slot ? kindOf(slot->rewardid) : 0;
            engine::GameObject* icon = slot ? ChildOf(slot->gameObject(), "Icon") : nullptr;
            if (kind == 0 || seen[kind] || !Up(icon))
                continue;
            seen[kind] = true;
            Press(icon, [slot] { slot->OnItemClick(); });
            const bool shown = Up(pass.goSkinDetail.Get()) || Up(pass.glovedetail.Get()) ||
                               (pass.boxinfo.Get() && Up(pass.boxinfo->gameObject()));
            report(fmt::format("session: the battle pass's tier {} shows its reward {}'s details{}",
                               item->record.RandId, slot->rewardid, shown ? "" : " (none open)"));
            closeDetails();
        }
    }
    // The two big rewards beside the board, each from its icon.
    for (EventRewardItem* big : {pass.bigReward.Get(), pass.bigReward2.Get()}) {
        engine::GameObject* icon = big ? ChildOf(big->gameObject(), "Icon") : nullptr;
        if (!Up(icon))
            continue;
        Press(icon, [big] { big->OnItemClick(); });
        const bool shown = Up(pass.goSkinDetail.Get()) || Up(pass.glovedetail.Get()) ||
                           (pass.boxinfo.Get() && Up(pass.boxinfo->gameObject()));
        report(fmt::format("session: the battle pass's big reward {} shows its details{}", big->rewardid,
                           shown ? "" : " (none open)"));
        closeDetails();
    }
    for (engine::UIButton* greyed : {pass.btnNormalBoxDisable.Get(), pass.btnVipBoxDisable.Get()}) {
        if (!greyed || !Up(greyed->gameObject()))
            continue;
        const bool vip = greyed == pass.btnVipBoxDisable.Get();
        Press(greyed->gameObject(), [&pass, vip] { vip ? pass.ShowVipBoxInfo() : pass.ShowNormalBoxInfo(); });
        report(fmt::format("session: the battle pass's {} box is not held: its info is read", vip ? "VIP" : "normal"));
        closeDetails();
    }
}
} // namespace

void BrowseBattlePassOffers(const MapLook::Report& report)
{
    // The pass bought: its success popup's button takes the player back to the pass.
    if (BattlePassPopupSuccess* done = BattlePassPopupSuccess::Instance(); done && done->gameObject()->activeInHierarchy()) {
        report("session: the battle pass is bought; the player takes its rewards");
        done->ReceiveRewards();
    }
    BattlePassEvent* pass = ContentShown<BattlePassEvent>();
    KSystem* system = KSystem::instance();
    if (!pass || !system || EventStatics::Form != 4)
        return;
    ReadBattlePassDetails(*pass, report);
    // The tier dialog: up to the last tier, so that it lists the rewards of every tier left, and
    // back, its rewards paged forth and back, closed unbought.
    pass->ShowPurchaseTier();
    if (BattlePassBuyMoreTier* dialog = BattlePassBuyMoreTier::Instance(); dialog && Up(dialog->goContent.Get())) {
        for (int32_t more = 0; more < 10; ++more) {
            const int32_t before = dialog->numOfTierBuy;
            dialog->OnMoreTier();
            if (dialog->numOfTierBuy == before)
                break;
        }
        const int32_t asked = dialog->numOfTierBuy;
        dialog->OnNextReward();
        dialog->OnPreReward();
        while (dialog->numOfTierBuy > 1) {
            const int32_t before = dialog->numOfTierBuy;
            dialog->OnMinusTier();
            if (dialog->numOfTierBuy == before)
                break;
        }
        report(fmt::format("session: the battle pass's tier dialog: {} tiers asked, then {}; closed unbought", asked,
                           dialog->numOfTierBuy));
        dialog->Hide();
    }
    // The pass's own offers: read and closed.
    pass->ShowBattlePassPacks();
    if (BattlePassUpgrade* offers = BattlePassUpgrade::Instance(); offers && Up(offers->gameObject())) {
        const engine::Transform* cards = offers->Container.Get();
        report(fmt::format("session: the battle pass's offers show {} packs", cards ? cards->childCount() : 0));
        // Once a session a player without the pass buys it here.
        if (!system->userData.isLazyEventPaidUser && !passBuyTried) {
            passBuyTried = true;
            BuyPassCard([&report](const std::string& line) { report(line); });
        }
        report("session: the player closes the battle pass's offers");
        offers->Hide();
    }
}

void TryChallengeDifficulties(GuiChallengeEvent& screen, const MapLook::Report& report)
{
    const size_t index = static_cast<size_t>(std::max(GuiChallengeEvent::CurrentIndex, 0));
    if (index >= GuiChallengeEvent::Difficulty.size())
        return;
    const ChallengeDif chosen = GuiChallengeEvent::Difficulty[index];
    // Each other difficulty's button, then the one the screen offered, which the fight keeps.
    int32_t tried = 0;
    for (size_t i = 0; i < screen.BtnDifficulties.size(); ++i) {
        engine::UIButton* button = screen.BtnDifficulties[i].Get();
        if (!button || !button->isEnabled() || !Up(button->gameObject()))
            continue;
        FingerTap(button->gameObject());
        ++tried;
    }
    const size_t back = static_cast<size_t>(chosen) - 1;
    if (engine::UIButton* button = back < screen.BtnDifficulties.size() ? screen.BtnDifficulties[back].Get() : nullptr;
        button && button->isEnabled())
        FingerTap(button->gameObject());
    report(fmt::format("session: the challenge's difficulty screen: {} other difficulties read, difficulty {} kept{}",
                       tried, static_cast<int32_t>(chosen),
                       GuiChallengeEvent::Difficulty[index] == chosen ? "" : " (not taken back)"));
    // The chosen skin's details from the screen's detail button, closed with their X.
    engine::GameObject* details = screen.SelectDifficulty_SkinDetail.Get();
    Press(ChildOf(screen.gameObject(), "SelectDifficulty/Group2/BtnSkinDetail"),
          [&screen] { screen.OnBtnOpenSkinDetailClick(); });
    const bool shown = Up(details);
    if (shown)
        Press(ChildOf(details, "BtnClose"), [&screen] { screen.OnBtnCloseSkinDetailClick(); });
    report(fmt::format("session: the challenge's skin details {}", shown ? "read and closed" : "do not open"));
}

bool TakeBoxRewards(const MapLook::Report& report, double)
{
    // A box-opening show (a gacha box, a battle-pass box): each reward taken with its claim button
    // as it comes out.
    OpenBoxScreen* show = engine::FindObjectOfType<OpenBoxScreen>(false);
    if (show && Up(show->goContent.Get())) {
        if (engine::UIBoxCollider* claim = show->btnClaim.Get(); claim && claim->enabled() && Up(claim->gameObject())) {
            const EventReward* reward = show->CurrentReward();
            report(fmt::format("session: the opened box shows reward {} of {}{}", show->curRewardIndex + 1,
                               show->curRewards.size(),
                               reward ? fmt::format(" (kind {}, {})", reward->type, reward->number) : std::string()));
            show->OnBtnClaim();
        }
        return false;
    }
    // The box event's crate: its bar runs, then its rewards are revealed one claim at a time.
    HalloweenEvent* crate = Shown<HalloweenEvent>();
    if (crate &&
        (crate->isOpeningSilverBox || crate->isOpeningGoldenBox || crate->state == HalloweenEvent::State::Reiceve)) {
        if (engine::UIBoxCollider* claim = crate->btnClaim.Get();
            claim && claim->enabled() && Up(claim->gameObject())) {
            report(fmt::format("session: the opened crate shows reward {} of {}", crate->curRewardIndex + 1,
                               crate->curRewards.size()));
            crate->OnBtnClaim();
        }
        return false;
    }
    return true;
}

} // namespace app
