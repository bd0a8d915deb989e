// The dialogs the world map queues on its own: daily packs and bonus, event banner and login
// reward, the upgrade suggestion, gun and boost sales, boost information and trial notices.
#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "game/core/GameState.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/events/items/EventNotiPopup.h"
#include "game/events/GunTrainManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreens.h"
#include "game/offers/Offers.h"
#include "game/player/GunInfos.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Guns.h"
#include "game/quests/QuestClock.h"
#include "game/server/ServerConfigManager.h"
#include "game/shop/ControlShop.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"

namespace {

using PN = PopupController::POPUP_NAME;
using PT = PopupController::POPUP_TYPE;
using DT = PopupController::DISPLAY_TYPE;

// Ticks between 1601-01-01 and 0001-01-01.
constexpr int64_t kFileTimeOffset = 504911232000000000LL;

// The dialogs queued from this file go through here and are tied to the world map. The call may
// run much later than the push, so it has to copy what it needs and test again that the map and
// the GUI exist. Without a popup controller the request is dropped.
void Queue(PopupController::CallPopup call, PN name, PT type, PopupController::Parameters parameters = {},
           float delay = 0.0f)
{
    if (PopupController* popups = PopupController::Instance())
        popups->Push(std::move(call), name, type, DT::WORLDMAP, std::move(parameters), delay);
}

// A screen of another subsystem, opened through the map's hook; a screen that is not in the game
// is logged and the popup queue is released, so the next dialog can open.
void OpenScreen(const std::string& screen, int32_t argument = 0, bool releaseQueue = true)
{
    if (MapScreens::Open(screen, argument))
        return;
    engine::Log::Info("{} is not in the game; nothing opens", screen);
    // Callers that run outside the queue pass false: popping there would take away a dialog they
    // did not put in.
    if (releaseQueue)
        if (PopupController* popups = PopupController::Instance())
            popups->Pop();
}

// Server time as a file time, counted from 1601 where the ticks count from year 1. Adding
// kFileTimeOffset gives the plain ticks back, as CheckDailyPack does.
int64_t ServerFileTime()
{
    return ServerConfigManager::ServerTicksNow() - kFileTimeOffset;
}

KMessageBox* Box()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->kMessageBox() : nullptr;
}

} // namespace

// ===== Daily packs

void ControlMap2D::CheckDailyPack()
{
    if (checkedDailyPack)
        return;
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& data = system->userData;
    auto& starts = data.localTimeStartDailyPacks;
    auto& lasts = data.localTimeLastDailyPacks;
    auto& servers = data.serverTimeStartDailyPacks;
    // The day is the server's (UTC), the day the dialog pays by; without a server date no day can
    // be told and nothing is offered or dropped.
    const int32_t today = QuestClock::Today();
    if (today >= 0 && !starts.empty() && !lasts.empty() && !servers.empty()) {
        auto removeKey = [&](int32_t key) {
            starts.erase(key);
            lasts.erase(key);
            servers.erase(key);
        };
        // The keys are copied first because removeKey erases from the very map being walked, which
        // would invalidate the loop's iterator.
        std::vector<int32_t> keys;
        for (const auto& [key, value] : lasts) {
            (void)value;
            keys.push_back(key);
        }
        ConfigBasicGamePack* packs = ConfigManager::instance().configBasicGamePack();
        for (int32_t key : keys) {
            // A key the three records do not all hold is broken: it can never be offered or run
            // out, so it goes.
            auto start = starts.find(key);
            auto server = servers.find(key);
            if (start == starts.end() || server == servers.end()) {
                removeKey(key);
                continue;
            }
            // The last payment and a date-form start are file times of a day's midnight.
            if (today - QuestClock::DayOfFileTime(lasts[key]) <= 0)
                continue;
            // Without a config row the length of a dated pack is unknown, so its record is neither
            // offered nor dropped.
            const auto* pack = packs ? packs->GetConfigByPaymentIdx(key) : nullptr;
            const int64_t startTime = start->second;
            // The start value has three forms: 0 marks a record to drop, other values below 100
            // offer the dialog with no further date check, and from 100 on it is a file time. With
            // a paymentParam of 30 and a start on day 100, day 129 gives 29 and still offers; day
            // 130 gives 30 and goes on to the removal test.
            if (startTime == 0) {
                removeKey(key);
            } else if (startTime < 100) {
                CallDailyPackOpenDialog(key);
            } else if (pack) {
                if (today - QuestClock::DayOfFileTime(startTime) < pack->paymentParam)
                    CallDailyPackOpenDialog(key);
                // The purchase keeps the server's start in ticks, not as a file time.
                else if (ServerFileTime() + kFileTimeOffset - server->second >=
                         static_cast<int64_t>(pack->paymentParam) * 864000000000LL)
                    removeKey(key);
            }
        }
    }
    checkedDailyPack = true;
}

void ControlMap2D::CallDailyPackOpenDialog(int32_t paymentID)
{
    engine::Ref<ControlMap2D> self(this);
    Queue(
        [self](const PopupController::Parameters& parameters) {
            if (ControlMap2D* map = self.Get())
                map->isOpenningDailyPack = true;
            // Entry 1 is the payment id put in below. any_cast needs the exact type, so the id
            // must be stored as int32_t; another type yields null and the screen opens with 0.
            const int32_t* index = parameters.size() > 1 ? std::any_cast<int32_t>(&parameters[1]) : nullptr;
            OpenScreen("DailyPack", index ? *index : 0);
        },
        PN::DAILYPACK, PT::CONTROLLER, {std::string("dialogDailyPackController"), paymentID});
}

// ===== Upgrade suggestion

void ControlMap2D::CheckUpgradeGunSuggestion()
{
    std::vector<int32_t>& failed = KSystem::failBattleIdList;
    if (!KDefine::SHOW_GUN_UPGRADING_SUGGESTION_POPUP || failed.empty() || failed[0] == -1)
        return;
    // The -1 in front marks this list as handled: {12} becomes {-1, 12}, and later calls stop at
    // the test above for as long as the -1 stays in front.
    failed.insert(failed.begin(), -1);
    Queue(
        [](const PopupController::Parameters&) {
            KMessageBox* box = Box();
            if (!box)
                return;
            box->ShowCustom(
                KMessageType::Question, "Tips from HQ", "Do you want to upgrade your guns?",
                [] {
                    if (KSystem* system = KSystem::instance())
                        ControlShop::Open(StrongerEquippedGun(*system));
                    KMessageBox::HideExisting();
                },
                [] { KMessageBox::HideExisting(); }, "UPGRADE", "CANCEL");
        },
        PN::UPGRADEGUN, PT::MESSAGEBOX);
}

// ===== Daily bonus, login reward, event banner

void ControlMap2D::CallDailyBonusOpenDialog()
{
    Queue([](const PopupController::Parameters&) { OpenScreen("DailyBonus"); }, PN::DAILYREWARD, PT::CONTROLLER);
}

// The wait comes before the queueing, so other dialogs can enter the queue ahead of this one.
engine::Routine ControlMap2D::CallDailyBonusOpenDialogWithDelay(float delay)
{
    co_await engine::WaitSeconds(delay);
    CallDailyBonusOpenDialog();
}

void ControlMap2D::CallOpenLoginRewardDialog()
{
    Queue([](const PopupController::Parameters&) { OpenScreen("EventLoginReward"); }, PN::EVENTLOGINREWARD,
          PT::CONTROLLER);
}

// isOpenningEventPopup goes up when the queue reaches the banner, not when the banner is queued,
// and is lowered here at once if the conditions for a banner fail.
void ControlMap2D::OpenEventPopup()
{
    KSystem* system = KSystem::instance();
    if (system && ServerConfigManager::hasSpecialPopupAndReadyToShow() && !system->userData.skipEventPopupToday) {
        engine::Ref<ControlMap2D> self(this);
        Queue(
            [self](const PopupController::Parameters&) {
                if (ControlMap2D* map = self.Get())
                    map->isOpenningEventPopup = true;
                GuiManager* gui = GuiManager::Existing();
                EventNotyPopupController* popup = EventNotyPopupController::Get();
                // If the banner cannot be shown, the flag is undone and the queue popped;
                // otherwise the dialogs behind it would wait on a popup that is not there.
                if (!gui || !popup || !gui->ShowController(popup, {})) {
                    if (ControlMap2D* map = self.Get())
                        map->isOpenningEventPopup = false;
                    if (PopupController* popups = PopupController::Instance())
                        popups->Pop();
                }
            },
            PN::EVENTBANNER, PT::CONTROLLER);
    } else {
        isOpenningEventPopup = false;
    }
}

// ===== Gun sale

void ControlMap2D::GunSaleTrigger()
{
    KSystem* system = KSystem::instance();
    // A count of 5 is the first to get past this test. The counter then returns to 0 even when a
    // trial or a running sale prevents the offer, so the next attempt needs five more.
    if (!system || system->countLoseToSale <= 4)
        return;
    if (system->userData.MissionTrialId == 0 && system->userData.HaveTrialMissionInDay == 0 &&
        system->idGunSale() == 0) {
        const std::vector<int32_t> order = GunInfos::mapGunIds();
        // One past the end stands for no gun chosen. ShowSaleGun's first loop then has nothing to
        // visit and the search falls to the weapon table; a gun that find does not locate gives
        // the same index.
        int32_t gunindex = static_cast<int32_t>(order.size());
        const std::vector<int32_t> trials = GunTrainManager::GetListGunCanTrial();
        if (GunTrainManager::ShouldTrialSkinOnStarterPack()) {
            auto it = std::find(order.begin(), order.end(), GunTrainManager::TrialGunIDOnStarterPack);
            gunindex = static_cast<int32_t>(it - order.begin());
            system->userData.GunTrialSkin = GunTrainManager::TrialSkinIndexOnStarterPack;
        } else if (!trials.empty()) {
            auto it = std::find(order.begin(), order.end(), trials.front());
            gunindex = static_cast<int32_t>(it - order.begin());
        }
        ShowSaleGun(gunindex);
    }
    system->countLoseToSale = 0;
}

// Queues a sale for the first eligible gun at or after the given place in the map order: with
// index 3 and that gun already owned, place 4 is tried next. If the order gives none, the weapon
// table is searched by the same rule, and if that fails too nothing is queued.
void ControlMap2D::ShowSaleGun(int32_t gunindex)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const std::vector<int32_t> order = GunInfos::mapGunIds();
    const auto gun9 = std::find(order.begin(), order.end(), 9);
    // Eligible means not owned, listed in the map order at or after gun 9, and neither 17 nor 18.
    // If 9 itself is not in the order, gun9 is the end and no gun passes.
    auto eligible = [&](int32_t gun) {
        const auto at = std::find(order.begin(), order.end(), gun);
        return !system->CheckHaveGun(gun) && at != order.end() && at >= gun9 && gun != 17 && gun != 18;
    };
    auto queueSale = [](int32_t gun) {
        Queue(
            [gun](const PopupController::Parameters&) {
                OpenScreen("GunSale", gun);
                // The sale's popup may open the day's trial of the gun on sale.
                if (GunTrainManager* trials = GunTrainManager::instance())
                    trials->CheckCreateMissionByGunSaleOff(gun);
            },
            PN::SALEOFFGUN, PT::CONTROLLER,
              {std::string("saleUIController"), gun, true});
    };
    for (int32_t i = std::max(0, gunindex); i < static_cast<int32_t>(order.size()); ++i) {
        if (!eligible(order[static_cast<size_t>(i)]))
            continue;
        // The feature notice is pushed ahead of the sale, and clearing the flag keeps it from
        // being queued again with the next sale.
        if (system->userData.FirstTimeShowUnlockGunTrial && system->userData.newUserVersion >= 6) {
            ShowPopupNewFeatureGunTrial();
            system->userData.FirstTimeShowUnlockGunTrial = false;
        }
        queueSale(order[static_cast<size_t>(i)]);
        return;
    }
    if (ConfigWeapon* weapons = ConfigManager::instance().configItem()) {
        for (const auto* row : weapons->GetAllConfig()) {
            if (eligible(row->idItem)) {
                queueSale(row->idItem);
                return;
            }
        }
    }
}

// Unlike ShowSaleGun, this queues a sale without asking for a trial mission. The pending id is
// cleared even when the gun is owned by now, so it is dealt with once; a gun that is already the
// one on sale leaves it pending.
void ControlMap2D::SaleOffTrialGunCheck()
{
    KSystem* system = KSystem::instance();
    if (!system || system->SaleOffTrialGunId == 0 || system->SaleOffTrialGunId == system->idGunSale())
        return;
    const int32_t gun = system->SaleOffTrialGunId;
    if (!system->CheckHaveGun(gun))
        Queue([gun](const PopupController::Parameters&) { OpenScreen("GunSale", gun); }, PN::SALEOFFGUN, PT::CONTROLLER,
              {std::string("saleUIController"), gun, false});
    system->SaleOffTrialGunId = 0;
}

// ===== Boost information and trial notices

void ControlMap2D::ShowEndlessBoostRewardNoti()
{
    // ShowBoostInfo copies what it needs into the queued call, so the list can be cleared while
    // the boxes are still waiting.
    for (BoostItems item : EndlessBoostReward)
        ShowBoostInfo(item);
    EndlessBoostReward.clear();
}

// The texts are looked up at queueing, but the remaining plays are counted when the box opens, so
// plays used in between are already taken off. An item outside the four cases queues nothing.
void ControlMap2D::ShowBoostInfo(BoostItems item)
{
    std::string name, description, icon;
    switch (item) {
    case BoostItems::NoLimitBullet:
        name = "Infinite bullets";
        description = "You will not pay for bullets anymore";
        icon = "InfiBullet";
        break;
    case BoostItems::NeverReload:
        name = "No reload";
        description = "Gun will not reload when shooting";
        icon = "NoReload";
        break;
    case BoostItems::DoubleGold:
        name = "Double cash";
        icon = "DoubleCash";
        break;
    case BoostItems::NeverRepair:
        name = "Unbreakable";
        icon = "NeverRepair";
        break;
    default:
        return;
    }
    const std::string translatedName = KUtil::GetString(name, false);
    const std::string translatedDescription =
        description.empty() ? std::string() : KUtil::GetString(description, false);
    Queue(
        [item, translatedName, translatedDescription, icon](const PopupController::Parameters&) {
            KMessageBox* box = Box();
            KSystem* system = KSystem::instance();
            if (!box || !system)
                return;
            std::string upper = translatedName;
            // toupper is undefined for negative values other than EOF, which plain char can give
            // for non-ASCII text, so the bytes pass through unsigned char.
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            ItemInfoShow line;
            line.isShow = true;
            line.nameIcon = icon;
            line.nameItem =
                KUtil::GetString("Remaining:", false) + " " + std::to_string(GetTimeOfTrialBoost(*system, item));
            line.amount = 0;
            line.strX = std::string(1, '+');
            // Color tags wrap the two parts: the name in DFAE2E, the description in FFFFFF, with
            // [-] ending each. A boost without a description leaves the second pair empty.
            box->Show(
                KMessageType::OKBtnOnly, KUtil::GetString("BOOST", false),
                "[DFAE2E]" + upper + "[-]:[FFFFFF]" + translatedDescription + "[-]",
                [] { KMessageBox::HideExisting(); }, {}, {}, line);
        },
        PN::FREEBOOSTFROMENDLESS, PT::MESSAGEBOX, {icon, static_cast<int32_t>(item)});
}

void ControlMap2D::ShowNoReloadTrialPopup()
{
    Queue(
        [](const PopupController::Parameters&) {
            // The 3 is fixed text, not a count read from the player's data.
            if (KMessageBox* box = Box())
                box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178),
                          KUtil::FormatComposite(KUtil::GetString(5223), {"3"}), [] { KMessageBox::HideExisting(); });
        },
        PN::FREENORELOADDAILY, PT::MESSAGEBOX);
}

void ControlMap2D::ShowPopupNewFeatureGunTrial()
{
    Queue([](const PopupController::Parameters&) { OpenScreen("NewFeature", 0); }, PN::NEWFEATURE, PT::CONTROLLER,
          {std::string("newFeaturePopupController"), 0}, 0.75f);
}

void ControlMap2D::CheckSaleOffBoost()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    for (int32_t boost : system->boostUsedInBattle) {
        // The sale is offered when the boost was used in battle and its last free play is gone;
        // with one play left nothing is queued.
        if (boost == static_cast<int32_t>(BoostItems::NeverReload) &&
            GetTimeOfTrialBoost(*system, BoostItems::NeverReload) == 0)
            Queue([](const PopupController::Parameters&) { OpenScreen("BoostSale", 1); }, PN::SALEOFFBOOST,
                  PT::CONTROLLER, {std::string("boostSaleUIController"), boost});
    }
}

// ===== First purchase and recommendation

engine::Routine ControlMap2D::TryOpenFirstPurchaseDialog(float waitTime)
{
    co_await engine::WaitSeconds(waitTime);
    // Tests again every 0.1 seconds until clicks are not guarded, no tutorial runs and the game is
    // in its map state. A missing system counts as not idle, so the loop waits rather than
    // opening.
    for (;;) {
        KSystem* system = KSystem::instance();
        const bool idle = !ClickGuarded() && !KTutorialManager::isTutorialPlay && system &&
                          system->gameCurState() == GameState::GAME_STATE_MAP;
        if (idle)
            break;
        co_await engine::WaitSeconds(0.1f);
    }
    // This routine is not a queued call, so a failure to open must not pop the queue.
    OpenScreen("FirstPurchase", 0, false);
    ShowFirstPurchasePackBtn();
    engine::Log::Info("UI interaction AUTO WORLDMAP FirstPurchase");
}

void ControlMap2D::ShowFirstPurchasePackBtn()
{
    if (engine::UIButton* button = firstPurchasePackBtn.Get()) {
        button->isEnabled(true);
        button->transform()->localEulerAngles(engine::Vector3::zero());
    }
}

void ControlMap2D::HideFirstPurchasePackBtn()
{
    if (engine::UIButton* button = firstPurchasePackBtn.Get()) {
        button->isEnabled(false);
        // Turned 90 degrees about X, the flat button is edge-on and cannot be seen, while its
        // object stays active; ShowFirstPurchasePackBtn turns it back.
        button->transform()->localEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    }
}

void ControlMap2D::ShowRecommend()
{
    KSystem* system = KSystem::instance();
    if (system && system->level() >= KDefine::MAX_DAILY_MISSION_SHOW && KSystem::useNoticePanelForQuest)
        StartRoutine(TryShowRecommend(1.5f));
}

engine::Routine ControlMap2D::TryShowRecommend(float time)
{
    co_await engine::WaitSeconds(time);
    OpenScreen("Recommend", 0, false);
}
