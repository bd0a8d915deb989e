/*
 * Shows and pays the login reward of a timed event. EventStatics::Form steers the whole flow: 4
 * selects the daily reward, other values the one-time one. ShowMe arms the dialog, BtnOKClick pays
 * through one of the two claim methods, and then either the skin-pack panel is shown or HideMe
 * closes the dialog and pops it from the popup controller. The dialog's controller builds the
 * screen in Init, keeps a reference to the dialog and forwards Show and Hide to it.
 */
#include "game/quests/DialogLoginReward.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/DialogSkinPack.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/QuestClock.h"
#include "game/shop/SkinData.h"
#include "game/ui/GuiManager.h"
#include "game/ui/PopupController.h"

SP_REGISTER_COMPONENT(DialogLoginReward, "DialogLoginReward", engine::Field("title", &DialogLoginReward::title),
                      engine::Field("moneyAmount", &DialogLoginReward::moneyAmount),
                      engine::Field("moneyAmount_Daily", &DialogLoginReward::moneyAmount_Daily),
                      engine::Field("Dialog_Reward", &DialogLoginReward::Dialog_Reward),
                      engine::Field("Dialog_SkinPack", &DialogLoginReward::Dialog_SkinPack),
                      engine::Field("Reward_Daily", &DialogLoginReward::Reward_Daily),
                      engine::Field("Reward_OnTime", &DialogLoginReward::Reward_OnTime));
SP_REGISTER_COMPONENT(DialogLoginRewardController, "DialogLoginRewardController");

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* g = go.Get())
        g->SetActive(active);
}

// loginRewardMoney x rank, kept within 32 bits.
int32_t OneTimeCash()
{
    // The product is formed in 64 bits before the clamp, so a high rank cannot overflow: 500 at
    // rank 12 gives 6000. A negative product becomes 0, and without a KSystem the rank counts as
    // 1.
    const KSystem* system = KSystem::instance();
    const int64_t cash = static_cast<int64_t>(EventStatics::loginRewardMoney) * (system ? system->level() : 1);
    return static_cast<int32_t>(std::clamp<int64_t>(cash, 0, std::numeric_limits<int32_t>::max()));
}

bool OwnsSkin(const std::string& gun, int32_t skin)
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return false;
    // A gun without an entry in the profile counts as not owned; find leaves the map as it is.
    auto it = system->userData.gunSkinData.find(gun);
    return it != system->userData.gunSkinData.end() && it->second.IsEnable(skin);
}

} // namespace

DialogLoginReward::DialogLoginReward()
{
    RegisterMessage<DialogLoginReward>("BtnOKClick", &DialogLoginReward::BtnOKClick);
}

void DialogLoginReward::ShowMe()
{
    // Each showing arms OK again. For a form-4 event the stored day still stops a second payment
    // on the same day.
    paid_ = false;
    std::string text = KUtil::GetString(100006);
    // Works byte by byte. The lambda takes unsigned char because std::toupper is undefined for
    // negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (engine::UILabel* l = title.Get())
        l->text(text);
    // Both amounts are filled in whatever the form is; the SetActive calls below decide which
    // group is seen.
    if (engine::UILabel* l = moneyAmount.Get())
        l->text(std::to_string(OneTimeCash()));
    if (engine::UILabel* l = moneyAmount_Daily.Get())
        l->text(std::to_string(EventStatics::loginRewardMoney));
    transform()->localPosition(engine::Vector3::zero());
    gameObject()->SetActive(true);
    const bool daily = EventStatics::Form == 4;
    SetActive(Dialog_Reward, true);
    SetActive(Reward_OnTime, !daily);
    SetActive(Reward_Daily, daily);
    SetActive(Dialog_SkinPack, false);
}

void DialogLoginReward::BtnOKClick()
{
    if (paid_)
        return;
    // Set before the payment, so a further OK during this showing returns at once, also while the
    // skin-pack panel is open.
    paid_ = true;
    if (EventStatics::Form == 4)
        ClaimRewardsDaily();
    else
        ClaimRewards();
    SetActive(Dialog_Reward, false);
    if (EventStatics::Form == 1) {
        const bool farm = OwnsSkin(EventStatics::eventFarmGun, EventStatics::eventFarmSkinId);
        const bool pay = OwnsSkin(EventStatics::eventPayGun, EventStatics::eventPaySkinId);
        if (!farm || !pay) {
            if (engine::GameObject* panel = Dialog_SkinPack.Get()) {
                // PackId gets 0 when the pay skin is owned, which here means that the farm skin is
                // missing. A player who lacks the pay skin, or both, gets 1.
                if (DialogSkinPack* pack = panel->GetComponent<DialogSkinPack>())
                    pack->PackId(pay ? 0 : 1);
                panel->SetActive(true);
            }
            // HideMe does not run on this path, so the map's flag stays set and the popup is not
            // popped yet.
            return;
        }
    }
    HideMe();
}

void DialogLoginReward::ClaimRewards()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Read once, so the analytics line below reports the same sum that was paid.
    const int32_t cash = OneTimeCash();
    AddGameMoney(*system, cash, -1);
    AddPayMoney(*system, 10);
    for (BoostItems boost :
         {BoostItems::IncreaseDamage50, BoostItems::IncreaseFireSpeed30, BoostItems::DoubleFatalRate})
        AddBoostItems(*system, boost, 2, false);
    // Set before SaveGame, so the money, the boosts and the mark that they were taken go into one
    // save.
    system->userData.hadGetLoginReward = true;
    system->isGameResourceChanged = true;
    SaveGame(*system);
    TrackingManager::LogGA_SourceCash(cash, TrackingManager::GAGameLocation::EVENT);
    TrackingManager::LogGA_SourceGold(10, TrackingManager::GAGameLocation::EVENT);
    for (BoostItems boost :
         {BoostItems::IncreaseDamage50, BoostItems::IncreaseFireSpeed30, BoostItems::DoubleFatalRate})
        TrackingManager::LogGA_BuyItem(TrackingManager::GAVirtualCurrency::OTHER, 0,
                                       GetBoostNameById(static_cast<int32_t>(boost)), 2,
                                       TrackingManager::GAGameLocation::EVENT);
}

bool DialogLoginReward::DailyRewardDue()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return false;
    const int32_t today = QuestClock::Today();
    // A negative day means that no server date is known; the profile's flag then decides alone.
    if (today < 0)
        return !system->userData.hadGetLoginReward;
    // The default of -1 makes a reward that was never paid due on any day from 0 up. After a
    // payment on day 120, day 120 and earlier days give false and day 121 gives true.
    return engine::KeyValueStore::Current().GetInt(kDailyPaidDayKey, -1) < today;
}

void DialogLoginReward::ClaimRewardsDaily()
{
    KSystem* system = KSystem::instance();
    // The map's first show and the gift day both offer the day's reward: the second OK pays nothing.
    if (!system || !DailyRewardDue())
        return;
    // Without a server date no day is stored; hadGetLoginReward, set below, then blocks the next
    // claim.
    if (const int32_t today = QuestClock::Today(); today >= 0)
        engine::KeyValueStore::Current().SetInt(kDailyPaidDayKey, today);
    AddGameMoney(*system, EventStatics::loginRewardMoney, -1);
    AddPayMoney(*system, 1);
    system->userData.hadGetLoginReward = true;
    system->isGameResourceChanged = true;
    SaveGame(*system);
    TrackingManager::LogGA_SourceCash(EventStatics::loginRewardMoney, TrackingManager::GAGameLocation::EVENT);
    TrackingManager::LogGA_SourceGold(1, TrackingManager::GAGameLocation::EVENT);
}

void DialogLoginReward::HideMe()
{
    GuiManager* gui = GuiManager::Existing();
    // The flag is cleared and the dialog switched off before Pop, so the popup controller moves on
    // only after this dialog is closed.
    if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
        map->isOpenningEventRewards = false;
    gameObject()->SetActive(false);
    if (PopupController* popups = PopupController::Instance())
        popups->Pop();
}

DialogLoginRewardController* DialogLoginRewardController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    // The cheapest source comes first: the reference kept by the screen manager, then a search for
    // an existing controller, and only then a new object. The result is stored, so later calls end
    // here.
    if (DialogLoginRewardController* controller = gui->dialogLoginRewardController.Get())
        return controller;
    DialogLoginRewardController* controller = engine::FindObjectOfType<DialogLoginRewardController>(true);
    if (!controller) {
        engine::GameObject* go = engine::GameObject::Create("DialogLoginRewardController");
        engine::DontDestroyOnLoad(go);
        controller = go->AddComponent<DialogLoginRewardController>();
    }
    gui->dialogLoginRewardController = engine::Ref<DialogLoginRewardController>(controller);
    return controller;
}

engine::GameObject* DialogLoginRewardController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    dialog = go->GetComponentInChildren<DialogLoginReward>(true);
    if (DialogLoginReward* view = dialog.Get())
        view->Init();
    autoDeactiveOnLoadMap = false;
    return GuiController::Init();
}

void DialogLoginRewardController::Show(const GuiParams& params)
{
    // The view fills its labels and picks its groups before the base class shows the screen.
    if (DialogLoginReward* view = dialog.Get())
        view->ShowMe();
    GuiController::Show(params);
}

void DialogLoginRewardController::Hide(const GuiParams& params)
{
    // HideMe also pops the popup, so hiding through the controller has the same effect on the
    // popups as closing with OK.
    if (DialogLoginReward* view = dialog.Get())
        view->HideMe();
    GuiController::Hide(params);
}
