#include "app/SessionOffers.h"
#include "app/SessionOnce.h"
#include "app/SessionClaims.h"

#include "app/SessionPacks.h"
#include "app/SessionScreens.h"

#include "game/store/bank/GuiPayment.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkinForSale.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/offers/DialogDailyPack.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/DialogSkinPack.h"
#include "game/offers/RecommendPackMng.h"
#include "game/data/ConfigRecommend.h"
#include "game/profile/Guns.h"
#include "game/profile/WalletNotice.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/DialogLoginReward.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/quests/GuiTaskTabs.h"
#include "game/results/ControlTimingGift.h"
#include "game/results/TGConst.h"
#include "game/shop/BankSkinItem.h"
#include "game/shop/BankSkinSellPack.h"
#include "game/shop/BankSkinUI.h"
#include "game/shop/ControlGloveSkin.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ItemSkinDetail.h"
#include "game/ui/DialogNotEnough.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

namespace app {

namespace {

std::string Text(const engine::Ref<engine::UILabel>& label)
{
    const engine::UILabel* l = label.Get();
    return l ? l->text() : std::string("?");
}

} // namespace

// ---- The daily tasks

void ClaimDailyTasks(const MapLook::Report& report)
{
    GuiQuestEvent* quests = Shown<GuiQuestEvent>();
    KSystem* system = KSystem::instance();
    if (!quests || !system)
        return;
    quests->DailyClick();
    if (system->level() < KDefine::MAX_DAILY_MISSION_SHOW) {
        report(fmt::format("session: the daily tasks open at rank {}; the player is rank {}",
                           KDefine::MAX_DAILY_MISSION_SHOW, system->level()));
        return;
    }
    const std::vector<DailyQuestData>& tasks = system->userData.dailyQuestData;
    int32_t done = 0;
    for (const DailyQuestData& task : tasks)
        done += task.status == static_cast<int32_t>(DailyQuestStatus::DONE) ? 1 : 0;
    report(fmt::format("session: the daily tasks: {} tasks, {} done and unclaimed", tasks.size(), done));
    for (GuiDailyTaskItem* row : engine::FindObjectsOfType<GuiDailyTaskItem>(false)) {
        if (!row->gameObject()->activeInHierarchy() || !Showing(row->btnClaim) || row->dataIndex < 0 ||
            row->dataIndex >= static_cast<int32_t>(tasks.size()) ||
            tasks[static_cast<size_t>(row->dataIndex)].status != static_cast<int32_t>(DailyQuestStatus::DONE))
            continue;
        const DailyQuestData task = tasks[static_cast<size_t>(row->dataIndex)];
        const int64_t before = int64_t{system->userData.gameMoney} + system->userData.payMoney;
        row->ClaimRewardClick();
        // A claim shows in the task's status, or (while its row plays its flight) in the wallet.
        if (tasks[static_cast<size_t>(row->dataIndex)].status != static_cast<int32_t>(DailyQuestStatus::DONE) ||
            int64_t{system->userData.gameMoney} + system->userData.payMoney != before)
            ++Claims().tasksClaimed;
        report(fmt::format("session: the daily tasks: claims task {} for {} cash and {} gold; the player holds {}",
                           task.questType, task.rewardMoney, task.rewardGold, Wallet()));
    }
    GuiDailyTaskEvent* tab = quests->dailytask.Get();
    if (tab && DailyQuestManager::CanClaimBigReward()) {
        report("session: the daily tasks: claims the day's big reward");
        tab->ClaimAllClick();
        if (!DailyQuestManager::CanClaimBigReward())
            ++Claims().bigRewards;
    }
}

namespace {

// What a task's go button brought up in the quests' place, and the battle screens it brought up
// closed again with nothing fought.
std::string WhereTheGoLed()
{
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    ControlMission* panel = map ? map->controlMission() : nullptr;
    const bool panelUp = panel && panel->gameObject()->activeInHierarchy();
    const std::string title = panelUp ? Text(panel->title) : std::string();
    if (BattleEquip* equip = Shown<BattleEquip>()) {
        equip->OnCloseClick();
        if (panel && panel->gameObject()->activeInHierarchy())
            panel->OnCloseClick();
        if (KSystem* system = KSystem::instance())
            system->missiontype = MissionType::Normal;
        return fmt::format("the equip screen of the mission \"{}\", which the player closes with nothing fought",
                           title);
    }
    if (panelUp) {
        panel->OnCloseClick();
        if (KSystem* system = KSystem::instance())
            system->missiontype = MissionType::Normal;
        return fmt::format("the panel of the mission \"{}\", which the player closes with nothing fought", title);
    }
    if (Shown<ControlShop>())
        return "the weapon shop";
    if (Shown<GuiPayment>())
        return "the bank";
    if (Shown<ControlTimingGift>())
        return "the gift wheel";
    if (Shown<GuiQuestEvent>())
        return "the quests again";
    return "another screen";
}

// Once a session, after its claims, the player follows the go button of a task still to do to
// where the task is done (a mission's panel or its equip screen, the weapon shop, the bank, the
// gift wheel...); the quests close for it. A battle screen it closes at once; another screen is
// left to the player's usual way out of a look.
void FollowATasksGo(const MapLook::Report& report)
{
    static SessionOnce followed;
    KSystem* system = KSystem::instance();
    if (followed || !system || !Shown<GuiQuestEvent>())
        return;
    const std::vector<DailyQuestData>& tasks = system->userData.dailyQuestData;
    for (GuiDailyTaskItem* row : engine::FindObjectsOfType<GuiDailyTaskItem>(false)) {
        const engine::GameObject* go = row->btnGo.Get();
        if (!row->gameObject()->activeInHierarchy() || !go || !go->activeInHierarchy() || row->dataIndex < 0 ||
            row->dataIndex >= static_cast<int32_t>(tasks.size()))
            continue;
        const DailyQuestData task = tasks[static_cast<size_t>(row->dataIndex)];
        // The friends' invitation leaves the game for the social network: not a look of this kind.
        if (DailyQuestManager::GetQuestAction(static_cast<DailyQuestType>(task.questType)).first ==
            DailyQuestAction::INVITE_FRIEND)
            continue;
        followed = true;
        const std::string description = Text(row->lbDesc);
        if (!FingerTap(row->btnGo.Get()))
            row->GoClick();
        report(fmt::format("session: the daily tasks: the player follows the go button of \"{}\" to {}", description,
                           WhereTheGoLed()));
        return;
    }
}

void ClaimDailyTasksAndFollowAGo(const MapLook::Report& report)
{
    ClaimDailyTasks(report);
    FollowATasksGo(report);
}

// ---- The gift wheel's paid spins

// The wheel's spin milestones read and claimed where reached, then a spin of the first wheel
// paid with gold (the game offers its bank through the not-enough dialog when gold is short: the
// player goes there) and one paid with a video.
void SpinForGoldAndVideo(const MapLook::Report& report)
{
    ControlTimingGift* wheel = Shown<ControlTimingGift>();
    KSystem* system = KSystem::instance();
    if (!wheel || !system)
        return;
    wheel->OnShowSpinInfo();
    int32_t claimed = 0;
    for (int32_t k = 1; k <= 3; ++k)
        claimed += wheel->OnClaimMilestoneReward(k) ? 1 : 0;
    wheel->OnHideSpinInfo();
    report(fmt::format("session: the gift wheel: {} spins so far, {} milestones claimed", system->userData.totalSpinCount,
                       claimed));
    const int32_t price = TGConst::cost[0];
    const int32_t gold = system->userData.payMoney;
    if (wheel->SetGoldSpin(0)) {
        report(fmt::format("session: the gift wheel: spins the first wheel for {} gold", price));
    } else if (DialogNotEnough* dialog = ShownNotEnough()) {
        report(fmt::format("session: the gift wheel's gold spin costs {} gold, the player holds {}: the game offers "
                           "its bank, where the player looks",
                           price, gold));
        dialog->BtnPayMoneyBuyMore();
        return;
    }
    if (wheel->ClickSpinVideo(1))
        report("session: the gift wheel: watches a video for a spin of the second wheel");
    else if (KMessageBox* box = ShownBox()) {
        report(fmt::format("session: the gift wheel's video spin: \"{}\"", box->shownCaption));
        box->PressYes();
    }
}

// ---- The weapon shop's locked guns

// A player far on in the campaign (won up to battle 20 or beyond) spends its game money on the
// info panel's other buttons, the armour and the mission panel's shop buttons; a newer one leaves
// them.
bool FarOn(const KSystem& system)
{
    return system.userData.curIndexMission >= 20;
}

// The gun's skin panel: back from the gun's own look to its last skin, then each skin of its strip
// in its detail popup, read and closed; the panel closed again. Nothing is worn or bought.
void ReadSkinDetails(ControlInfoItemShop& info, const MapLook::Report& report)
{
    ControlShop* shop = ControlShop::Find();
    engine::GameObject* popup = shop ? shop->goSkinDetail.Get() : nullptr;
    info.OnOpenSkinClick();
    ControlItemSkin* skins = Shown<ControlItemSkin>();
    if (!skins || !popup) {
        info.OnCloseSkinClick();
        return;
    }
    skins->BtnPrev_OnClick();
    skins->BtnNext_OnClick();
    int32_t read = 0;
    std::string places;
    for (ItemSkin* entry : skins->gameObject()->GetComponentsInChildren<ItemSkin>(false)) {
        if (!entry->gameObject()->activeInHierarchy())
            continue;
        entry->OnOpenSkinDetailClick();
        ItemSkinDetail* detail = popup->GetComponent<ItemSkinDetail>();
        if (!detail || !popup->activeInHierarchy())
            continue;
        ++read;
        places += fmt::format("{}{}{}", places.empty() ? "" : ", ", Text(detail->Title),
                              Showing(detail->BtnUse)  ? " (use)"
                              : Showing(detail->BtnGo) ? " (go)"
                                                       : "");
        detail->BtnCloseClick();
    }
    if (read > 0)
        report(fmt::format("session: the weapon shop: {}'s skin details read and closed: {}",
                           info.itemConfig ? info.itemConfig->picName : std::string("?"), places));
    info.OnCloseSkinClick();
}

// The info panel's button, tapped as a finger would, else sent its click by name.
void TapInfoButton(ControlInfoItemShop& info, const engine::Ref<engine::GameObject>& button, const char* name)
{
    engine::GameObject* b = button.Get();
    if (!b || !FingerTap(b))
        info.OnClickObject(name);
}

// The info panel's other buttons of the gun shown: an owned gun's ammunition bought when the
// wallet holds its price; a locked gun's purchase for cash started when the cash covers it and
// turned down at the question; a gun made of pieces tried, the game saying where its pieces are
// found.
void TryInfoButtons(ControlInfoItemShop& info, const MapLook::Report& report)
{
    KSystem* system = KSystem::instance();
    if (!system || !info.itemConfig)
        return;
    const ItemConfig item = *info.itemConfig;
    if (info.IsPlayerHaveThis(item.idItem)) {
        const int32_t price = info.GetCurAmmoPrice(item);
        const bool cash = info.GetCurTypeAmmoPrice(item) == PriceType::PriceTypeGame;
        const int32_t holds = cash ? system->userData.gameMoney : system->userData.payMoney;
        if (price <= 0 || holds < price)
            return;
        const int32_t bullets = GetCurBulletGun(*system, item.idItem);
        TapInfoButton(info, info.btnAmmo, "ButtonAmmo");
        report(fmt::format("session: the weapon shop: buys ammunition for {} for {} {}: {} bullets, then {}",
                           item.picName, price, cash ? "cash" : "gold", bullets, GetCurBulletGun(*system, item.idItem)));
        return;
    }
    if (item.levelUnlock < 0) {
        TapInfoButton(info, engine::Ref<engine::GameObject>(info.btnRight.Get() ? info.btnRight->gameObject() : nullptr),
                      "ButtonRight");
        if (KMessageBox* box = ShownBox()) {
            report(fmt::format("session: the weapon shop: {} is made of pieces: \"{}\"", item.picName, box->shownCaption));
            if (box->shownType == KMessageType::Question)
                box->PressNo();
            else
                box->PressYes();
        }
        return;
    }
    const engine::GameObject* withCash = info.buttonBuyWithCash.Get();
    if (!withCash || !withCash->activeInHierarchy() || item.price <= 0 ||
        item.priceType != static_cast<uint8_t>(PriceType::PriceTypeGame) || system->userData.gameMoney < item.price)
        return;
    TapInfoButton(info, info.buttonBuyWithCash, "ButtonBuyWithCash");
    if (KMessageBox* box = ShownBox(); box && box->shownType == KMessageType::Question) {
        report(fmt::format("session: the weapon shop: could buy {} for {} cash; the player turns it down",
                           item.picName, item.price));
        box->PressNo();
    }
}

// Each gun of the shop in turn (the first two with their skin details read first): a locked one
// the player tries to unlock, reading the price and turning it down, or, when the game says its
// money is short, once a session following the not-enough dialog to the bank and after that
// closing it; an owned one's upgrade read and turned down. A player far on also tries the info
// panel's other buttons of each.
void TryLockedGuns(const MapLook::Report& report)
{
    static SessionOnce wentToBank;
    ControlShop* shop = Shown<ControlShop>();
    if (!shop)
        return;
    // A player far on swipes the gun's big picture to the next gun and back.
    const KSystem* player = KSystem::instance();
    if (ControlInfoItemShop* info = Shown<ControlInfoItemShop>(); info && player && FarOn(*player))
        if (engine::UISprite* picture = info->pic.Get()) {
            engine::UICamera::DragObject(picture->gameObject(), engine::Vector2(-150.0f, 0.0f), 3);
            engine::UICamera::DragObject(picture->gameObject(), engine::Vector2(150.0f, 0.0f), 3);
        }
    for (int32_t gun = 0; gun < 8; ++gun) {
        ControlInfoItemShop* info = Shown<ControlInfoItemShop>();
        if (!info || !info->itemConfig)
            break;
        const std::string name = info->itemConfig->picName;
        if (gun < 2)
            ReadSkinDetails(*info, report);
        if (const KSystem* system = KSystem::instance(); system && FarOn(*system))
            TryInfoButtons(*info, report);
        if (!info->IsPlayerHaveThis(info->itemConfig->idItem)) {
            info->UnlockClick();
            if (DialogNotEnough* dialog = ShownNotEnough()) {
                if (!wentToBank) {
                    wentToBank = true;
                    report(fmt::format("session: the weapon shop: {} is out of reach; the player follows the "
                                       "not-enough dialog to the bank",
                                       name));
                    dialog->BtnPayMoneyBuyMore();
                    return;
                }
                report(fmt::format("session: the weapon shop: {} is out of reach; the player closes the not-enough "
                                   "dialog",
                                   name));
                dialog->BtnCancel();
            } else if (KMessageBox* box = ShownBox()) {
                report(fmt::format("session: the weapon shop: reads {}'s unlock price {} and turns it down", name,
                                   Text(info->priceUnlocklb)));
                box->PressNo();
            }
        } else {
            info->UpgradeThisItem();
            if (KMessageBox* box = ShownBox()) {
                report(fmt::format("session: the weapon shop: reads {}'s upgrade price {} and turns it down", name,
                                   Text(info->price)));
                box->PressNo();
            } else if (DialogNotEnough* dialog = ShownNotEnough()) {
                dialog->BtnCancel();
            }
        }
        shop->NextShopItem();
    }
}

// ---- The equip screen

// The mission panel's info read (its rewards and the gun it recommends), then its two shop
// buttons: the recommended gun's button (it opens the shop on a gun the player lacks, or offers
// the upgrade of an equipped gun below the level recommended, which the player turns down) and
// the shop's own button, each shop closed again.
void ReadMissionPanel(ControlMission& panel, const MapLook::Report& report)
{
    report(fmt::format("session: the mission panel: \"{}\", rewards {} cash and {} gold, recommends gun {} at level {} "
                       "(\"{}\")",
                       Text(panel.title), Text(panel.lbcashReward), Text(panel.lbgoldReward), panel.idGunRecommend,
                       panel.lvGunRecommend, Text(panel.lbGunRecom)));
    const auto closeShop = [&report](const char* how) {
        if (KMessageBox* box = ShownBox(); box && box->shownType == KMessageType::Question) {
            report(fmt::format("session: the mission panel's {} asks \"{}\"; the player turns it down", how,
                               box->shownCaption));
            box->PressNo();
        }
        if (ControlShop* shop = Shown<ControlShop>()) {
            const ControlInfoItemShop* info = shop->ctrInfoItemShop.Get();
            report(fmt::format("session: the mission panel's {} opens the weapon shop on {}; the player closes it", how,
                               info && info->itemConfig ? info->itemConfig->picName : std::string("?")));
            shop->HideShop();
        }
    };
    const KSystem* system = KSystem::instance();
    const bool owned = system && system->CheckHaveGun(panel.idGunRecommend);
    // An owned gun outside the slots would be equipped: the player keeps its own guns.
    if (Showing(panel.btnBuy) && (!owned || Text(panel.lbGunRecom) == "UPGRADE")) {
        panel.OnBuyClick();
        closeShop("recommended gun");
    }
    panel.OnShopClick();
    closeShop("shop button");
}

// The map's first normal battle point and its panel's start: the equip screen, with nothing
// fought.
void OpenEquipScreen(ControlMap2D& map)
{
    for (ControlPointMap2D* point : engine::FindObjectsOfType<ControlPointMap2D>(false)) {
        if (point->scriptToInvoke.Get() != &map || !point->gameObject()->activeInHierarchy() ||
            point->funcName != "Battle" || point->missiontype != MissionType::Normal)
            continue;
        if (!FingerTap(point->gameObject()))
            point->OnClick();
        ControlMission* panel = map.controlMission();
        engine::UIButton* start = panel ? panel->btnStart.Get() : nullptr;
        if (!panel || !start || !start->gameObject()->activeInHierarchy()) {
            if (panel && panel->gameObject()->activeInHierarchy())
                panel->OnCloseClick();
            continue;
        }
        panel->OnStartClick();
        return;
    }
}

// The equip screen's armour, for a player far on: repaired when worn down, then raised a level,
// each with its own button when the wallet holds the price and its question answered yes (a
// notice, as the top level's, read and closed).
void TendArmour(BattleEquip& equip, KSystem& system, const MapLook::Report& report)
{
    const auto worn = system.userData.armor.find(system.userData.curArmor);
    if (worn == system.userData.armor.end())
        return;
    const auto press = [&](const char* button, const char* what, int32_t price, const char* currency) {
        engine::Transform* b = equip.transform()->Find(std::string("Items/Armor/") + button);
        if (!b || !FingerTap(b->gameObject()))
            return;
        KMessageBox* box = ShownBox();
        if (!box)
            return;
        const bool asked = box->shownType == KMessageType::Question;
        report(fmt::format("session: the equip screen's armour: {} for {} {}: \"{}\"{}", what, price, currency,
                           box->shownCaption, asked ? ", yes" : ""));
        box->PressYes();
        report(fmt::format("session: the equip screen's armour: level {}, durability {}; the player holds {}",
                           worn->second.level, worn->second.durability, Wallet()));
    };
    const int32_t repair = GetCurArmorPriceRepair(system);
    if (repair > 0 && system.userData.gameMoney >= repair)
        press("BtnRepair", "repair", repair, "cash");
    PriceType type = PriceType::Unknown;
    const int32_t upgrade = GetCurArmorPriceUpgrade(system, type);
    const int32_t holds = type == PriceType::PriceTypeGame  ? system.userData.gameMoney
                          : type == PriceType::PriceTypePay ? system.userData.payMoney
                                                            : -1;
    if (upgrade >= 0 && holds >= upgrade)
        press("BtnUpgrade", "the next level", upgrade, type == PriceType::PriceTypeGame ? "cash" : "gold");
}

// The equip screen's own buttons: its hint, the guns' slots swapped and back, every glove of
// the glove panel (browsed, none worn), a boost the player does not hold (the bank's
// extras show it; the player closes them), the grenades' bank and the first gun's shop (closed
// again), then the screen and the mission panel closed.
void TryEquipScreen(const MapLook::Report& report)
{
    BattleEquip* equip = Shown<BattleEquip>();
    KSystem* system = KSystem::instance();
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    if (!equip || !system) {
        report("session: the map offers no battle whose equip screen opens");
        return;
    }
    equip->OnHintClick();
    equip->OnHintClick();
    equip->OnSwitchGunClick();
    equip->OnSwitchGunClick();
    if (FarOn(*system))
        TendArmour(*equip, *system, report);
    const int32_t worn = system->userData.curHandSkin;
    equip->OnHandClick();
    if (ControlGloveSkin* gloves = Shown<ControlGloveSkin>()) {
        const ConfigHandSkin* table = ConfigManager::instance().configHandSkin();
        const size_t count = table ? table->Records().size() : 0;
        // A player far on swipes the glove's picture to the next glove and back.
        if (engine::UISprite* picture = gloves->Pic.Get(); picture && FarOn(*system)) {
            engine::UICamera::DragObject(picture->gameObject(), engine::Vector2(-200.0f, 0.0f), 4);
            engine::UICamera::DragObject(picture->gameObject(), engine::Vector2(200.0f, 0.0f), 4);
        }
        int32_t owned = 0;
        int32_t other = -1; // a glove of the player's besides the one worn
        for (size_t i = 0; i < count; ++i) {
            gloves->BtnNext_OnClick();
            const bool mine = Showing(gloves->Btn_Use);
            owned += mine ? 1 : 0;
            if (mine && other < 0 && gloves->curHandSkinRecord.handID != worn)
                other = gloves->curHandSkinRecord.handID;
        }
        report(fmt::format("session: the equip screen's gloves: {} looks, {} of them the player's to wear", count,
                           owned));
        // Browsing wears nothing: the glove worn stays.
        gloves->BtnPrev_OnClick();
        equip->OnCloseClick(); // the glove panel
        // A player with a second glove wears it, then the one it wore before.
        const auto wear = [&](int32_t hand) {
            equip->OnHandClick();
            ControlGloveSkin* panel = Shown<ControlGloveSkin>();
            for (size_t i = 0; panel && i < count && panel->curHandSkinRecord.handID != hand; ++i)
                panel->BtnNext_OnClick();
            if (panel && panel->curHandSkinRecord.handID == hand && Showing(panel->Btn_Use))
                panel->BtnUse_OnClick();
            if (Shown<ControlGloveSkin>())
                equip->OnCloseClick();
        };
        if (other >= 0) {
            wear(other);
            report(fmt::format("session: the equip screen's gloves: wears glove {} (worn {}), then glove {} again",
                               other, system->userData.curHandSkin, worn));
            wear(worn);
        }
    }
    if (system->userData.curHandSkin != worn)
        report(fmt::format("session: the equip screen's glove panel changed the glove worn from {} to {}", worn,
                           system->userData.curHandSkin));
    // A boost the player holds none of: the bank's extras offer it.
    equip->UpdateBoost(BoostItems::DoubleGold);
    if (GuiPayment* bank = Shown<GuiPayment>()) {
        report("session: the equip screen's double-money boost opens the bank's extras; the player closes them");
        bank->OnCloseClick();
    }
    // The grenades' and aid kits' buy buttons open the bank's items; a gun slot opens the weapon
    // shop on its gun: the player closes them again.
    equip->OnBuyGreClick();
    if (GuiPayment* bank = Shown<GuiPayment>())
        bank->OnCloseClick();
    equip->OnChangeGun1Click();
    if (ControlShop* shop = Shown<ControlShop>()) {
        report(fmt::format("session: the equip screen's first gun slot opens the weapon shop on {}; the player closes it",
                           shop->ctrInfoItemShop.Get() && shop->ctrInfoItemShop->itemConfig
                               ? shop->ctrInfoItemShop->itemConfig->picName
                               : std::string("?")));
        shop->HideShop();
    }
    equip->OnCloseClick();
    if (map)
        if (ControlMission* panel = map->controlMission(); panel && panel->gameObject()->activeInHierarchy()) {
            // Back on the mission panel, a player far on reads it and tries its shop buttons.
            if (FarOn(*system))
                ReadMissionPanel(*panel, report);
            panel->OnCloseClick();
        }
    system->missiontype = MissionType::Normal;
    report("session: the equip screen's hint, gun slots and gloves tried; the player closes it without a battle");
}

// ---- The bank's skins

// The bank's skin tab: every gun of its list and the skins on sale for it; the first skin for
// sale that the player's gold pays for is bought (once a session), the others are read and turned
// down.
void BrowseBankSkins(const MapLook::Report& report)
{
    static SessionOnce bought;
    GuiPayment* bank = Shown<GuiPayment>();
    KSystem* system = KSystem::instance();
    if (!bank || !system)
        return;
    bank->TagSkinClick();
    BankSkinUI* tab = bank->bankskin.Get();
    engine::UIGrid* list = tab ? tab->listgun.Get() : nullptr;
    if (!tab || !list) {
        report("session: the bank shows no skin tab");
        return;
    }
    const std::vector<BankSkinItem*> guns = list->gameObject()->GetComponentsInChildren<BankSkinItem>(false);
    int32_t cards = 0;
    for (BankSkinItem* gun : guns) {
        gun->OnItemClick();
        tab->OnRightClick();
        tab->OnLeftClick();
        for (BankSkinSellPack* card : bank->gameObject()->GetComponentsInChildren<BankSkinSellPack>(false)) {
            if (!card->gameObject()->activeInHierarchy() || !card->skin)
                continue;
            ++cards;
            const int32_t price = card->skin->pricesaleoff;
            const bool pays = card->skin->SellStatus() == GunSkinManager::SkinSaleStatus::Available &&
                              system->userData.payMoney >= price;
            card->OnItemClick();
            KMessageBox* box = ShownBox();
            if (!box)
                continue;
            if (pays && !bought && box->shownType == KMessageType::Question) {
                bought = true;
                report(fmt::format("session: the bank's skins: buys {} skin {} for {} gold", card->skin->picName,
                                   card->skin->skinIndex, price));
                box->PressYes();
                // The purchase opens the weapon shop on the skin: the player comes back to the bank.
                if (ControlShop* shop = Shown<ControlShop>())
                    shop->HideShop();
            } else {
                report(fmt::format("session: the bank's skins: {} skin {} says \"{}\"", card->skin->picName,
                                   card->skin->skinIndex, box->shownCaption));
                // A question's no; the offer to buy the gun first (cash or gold) and a notice are
                // closed as they are.
                if (box->shownType == KMessageType::Question)
                    box->PressNo();
                else
                    box->Hide();
            }
        }
    }
    report(fmt::format("session: the bank's skin tab: {} guns, {} skins on show; the player holds {}", guns.size(),
                       cards, Wallet()));
}

constexpr std::array<MapLook, 5> kOfferLooks = {{
    {"daily tasks", [](ControlMap2D& m) { m.OpenQuest(); }, &ClaimDailyTasksAndFollowAGo},
    {"gift wheel's paid spins", [](ControlMap2D& m) { m.OpenCasino(); }, &SpinForGoldAndVideo},
    {"weapon shop's locked guns", [](ControlMap2D& m) { m.OpenShop(); }, &TryLockedGuns},
    {"equip screen", &OpenEquipScreen, &TryEquipScreen},
    {"bank's skins", [](ControlMap2D& m) { m.OpenStore(); }, &BrowseBankSkins},
}};

} // namespace

void AnswerMapDialogs(const MapLook::Report& report)
{
    if (DialogLoginReward* login = Shown<DialogLoginReward>()) {
        engine::GameObject* reward = login->Dialog_Reward.Get();
        if (reward && reward->activeInHierarchy()) {
            report("session: the event's login reward: the player takes it with its OK");
            login->BtnOKClick();
        }
        // The event's skin pack may follow: its later button.
        engine::GameObject* pack = login->Dialog_SkinPack.Get();
        if (DialogSkinPack* offer = pack && pack->activeInHierarchy() ? pack->GetComponent<DialogSkinPack>() : nullptr) {
            report("session: the event's skin pack follows the login reward; the player taps later");
            offer->BtnLater();
        }
        if (login->gameObject()->activeInHierarchy())
            login->HideMe();
    }
    // A daily pack bought on an earlier day offers today's share: the player accepts it.
    if (DialogDailyPack* daily = Shown<DialogDailyPack>(); daily && daily->curConfig) {
        report(fmt::format("session: the daily pack {} offers {} ({}) for today; the player accepts", static_cast<int32_t>(daily->curConfig->index),
                           Text(daily->lbAmount), Text(daily->lbReceived)));
        WalletNotice::Paying paying("the daily pack");
        engine::Transform* accept = daily->transform()->Find("Frame/BtnAccept");
        if (!accept || !FingerTap(accept->gameObject()))
            daily->BtnAcceptClick();
        return;
    }
    // A spender buys the offer before turning the next one down.
    if (BuyOfferPopupPack(report))
        return;
    // Once a dialog's later button is tapped its content shrinks away.
    DialogPromoPack* offer = Shown<DialogPromoPack>();
    const engine::GameObject* content = offer ? offer->goScale.Get() : nullptr;
    if (offer && content && offer->isStarted && !offer->tweenscale.Get() &&
        content->transform()->localScale() != engine::Vector3::zero()) {
        std::string title;
        for (const engine::Ref<engine::UILabel>* line : {&offer->lblTile1, &offer->lblTile2})
            if (const engine::UILabel* label = line->Get(); label && !label->text().empty())
                title += (title.empty() ? "" : " ") + label->text();
        const std::string countdown = Text(offer->countDownTimeLbl);
        report(fmt::format("session: the popup queue offers \"{}\" ({} offer {}, pack {}){}; the player taps later",
                           title, RecommendPackMng::TypeName(offer->curPackType),
                           offer->promosCof ? offer->promosCof->id : -1, offer->currDisplayPackID,
                           countdown.empty() ? "" : ", " + countdown));
        offer->BtnLater();
    }
}

std::span<const MapLook> OfferMapLooks()
{
    return kOfferLooks;
}

} // namespace app
