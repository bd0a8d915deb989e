/*
 * Runs the revive offer from the player's death to either a return to battle or a loss. Show sets
 * the price, pauses the zombies and starts a countdown that FrameUpdate runs down; OkClick pays,
 * VideoClick starts an ad, and CancleClick or an expired countdown loses the battle. Both ways
 * back into the battle meet in ReSpawn. The flag isShowing and the equality of deadCound and
 * curShow guard these paths: a decline raises deadCound, and offers stay closed until
 * ResetForBattle makes the two equal again.
 */
#include "game/player/ReviveUI.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingCommon.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/BattleData.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPosition.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/kinds/ZombieBoss1.h"
#include "game/offers/Offers.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUIController.h"
#include "game/profile/Currencies.h"
#include "game/profile/GunWear.h"
#include "game/profile/PlayerDefaults.h"
#include "game/server/ServerConfigManager.h"
#include "game/services/AdsManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/UIResultControl.h"

namespace {

// Seconds a started rewarded video may stay without an answer before it counts as failed, so
// a network that never reports cannot hold the battle for ever.
constexpr float kVideoAnswerSeconds = 60.0f;

// Null outside a battle, so callers check it before use.
Gameplay* Battle()
{
    return Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr;
}

MissionType Mission()
{
    KSystem* system = KSystem::instance();
    return system ? system->missiontype : MissionType::None;
}

// A message with only an OK button. Without a message box the OK is taken at once, so the
// dialog never waits on a message nobody can see.
void ShowOkBox(int32_t title, int32_t caption, KMessageBox::Action onOk)
{
    GuiManager* gui = GuiManager::Existing();
    if (KMessageBox* box = gui ? gui->kMessageBox() : nullptr) {
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(title), KUtil::GetString(caption), std::move(onOk));
        return;
    }
    // The action may be empty, as in VideoClick, which only informs the player.
    if (onOk)
        onOk();
}

// The place name for the tracking calls, or an empty string when the system, the table or the row
// is missing.
std::string MapPositionName()
{
    KSystem* system = KSystem::instance();
    ConfigPosition* table = ConfigManager::instance().configPosition();
    const PositionConfig* row = system && table ? table->GetConfigByID(system->curMissionSelect) : nullptr;
    return row ? KUtil::GetLogString(row->nameIDAtPos) : std::string();
}

} // namespace

// The names must match the messages the buttons send letter for letter, "CancleClick" included.
ReviveUI::ReviveUI()
{
    RegisterMessage("OkClick", &ReviveUI::OkClick);
    RegisterMessage("CancleClick", &ReviveUI::CancleClick);
    RegisterMessage("VideoClick", &ReviveUI::VideoClick);
}

// Sets the first price and, when the configuration gives no grenades on a revive, turns the
// grenade picture into a health one. Its label then shows the immortal time, for example "5s" for
// a value of 5.
void ReviveUI::OnFirstFrame()
{
    price = ServerConfigManager::battleRespawnPrice;
    if (engine::UILabel* label = priceSP.Get())
        label->text(KUtil::GetStringFormatNum(price));
    isUsingAdsRevive = false;
    if (!ServerConfigManager::isReSpawnUsingGrenades) {
        if (engine::UISprite* icon = grenadeIcon.Get())
            icon->spriteName("HealthRestore");
        if (engine::UILabel* label = grenadeLb.Get()) {
            engine::Vector3 at = label->transform()->localPosition();
            at.x = -48.0f;
            label->transform()->localPosition(at);
            label->text(fmt::format("{}s", ServerConfigManager::respawnTimeImmortal));
        }
    }
}

// Setting deadCound and curShow both to 0 is what lets Show offer again after a decline;
// reviveCounter at 0 brings back the first price.
void ReviveUI::ResetForBattle()
{
    deadCound = 0;
    curShow = 0;
    reviveCounter = 0;
    isUsingAdsRevive = false;
    isWaitingVideo = false;
    isCheckAutoDie = false;
    isShowing = false;
    isNeedPauseZB = false;
}

// Slow motion at factor 0 stops the zombies that exist now; ResumeZombies undoes it.
void ReviveUI::PauseZombies()
{
    for (ZombieBase* zombie : engine::FindObjectsOfType<ZombieBase>())
        zombie->SetSlowMotion(0.0f);
}

void ReviveUI::ResumeZombies()
{
    for (ZombieBase* zombie : engine::FindObjectsOfType<ZombieBase>())
        zombie->ResumeSlowMotion();
}

// Opens the offer, or goes straight to the loss for missions that allow no revive. Price,
// countdown and buttons are set up anew on each call.
void ReviveUI::Show()
{
    // Declined once already: the battle is lost and the results are open.
    if (deadCound != curShow)
        return;
    const MissionType mission = Mission();
    Gameplay* battle = Battle();
    // Endless missions allow revives while the remaining count is at least 1; the other two kinds
    // listed here never do.
    if ((mission == MissionType::Endless && battle && battle->remainReviveTimeEndless < 1) ||
        mission == MissionType::Sniper || mission == MissionType::CrossbowEventTrialZombie) {
        PauseZombies();
        // CancleClick ignores a dialog that is not showing, so the flag has to be set first even
        // though the dialog object is not activated here.
        isShowing = true;
        CancleClick();
        return;
    }
    if (engine::UILabel* label = lbRemaining.Get()) {
        if (mission == MissionType::Endless && battle)
            label->text(
                KUtil::FormatComposite(KUtil::GetString(5201), {std::to_string(battle->remainReviveTimeEndless)}));
        else
            label->text("");
    }
    // The price rises by a fixed step for each earlier offer, up to a maximum. With base 10, step
    // 5 and maximum 18 the offers cost 10, 15 and then 18. The 64-bit sum keeps a large counter or
    // step from overflowing before the cap is applied.
    const int64_t rising = static_cast<int64_t>(ServerConfigManager::battleRespawnPrice) +
                           static_cast<int64_t>(reviveCounter) * ServerConfigManager::battleRespawnIncreaseDelta;
    price = static_cast<int32_t>(std::min<int64_t>(rising, ServerConfigManager::battleRespawnMax));
    if (engine::UILabel* label = priceSP.Get())
        label->text(KUtil::GetStringFormatNum(price));

    currTime = timeAlive;
    // Raised after the price is worked out, so the first offer costs the base price. It counts
    // offers shown, not revives bought.
    ++reviveCounter;
    isCheckAutoDie = true;
    isWaitingVideo = false;
    isNeedPauseZB = true;
    PauseZombies();
    gameObject()->SetActive(true);
    isShowing = true;
    if (battle)
        battle->CountPlayerBehit = 0;
    if (KSystem* system = KSystem::instance())
        system->isGameAskRevive = true;

    // Hidden first and shown again only if a video is ready, so the state of an earlier offer does
    // not linger.
    if (engine::GameObject* video = goBtnVideo.Get())
        video->SetActive(false);
    float offset = 120.0f;
    if (HaveVideoForFreeRevive() && mission != MissionType::Challenge) {
        if (engine::GameObject* video = goBtnVideo.Get())
            video->SetActive(true);
        // Moves the other two buttons further apart to make room for the video button: they stand
        // at 206 and -206 instead of 120 and -120.
        offset = 206.0f;
    }
    if (engine::GameObject* ok = goBtnOk.Get())
        ok->transform()->localPosition(engine::Vector3{offset, -170.0f, 0.0f});
    if (engine::GameObject* cancel = goBtnCancel.Get())
        cancel->transform()->localPosition(engine::Vector3{-offset, -170.0f, 0.0f});

    KSystem* system = KSystem::instance();
    // On this map a revive gives no grenades, as OkClick also decides, so the grenade part is
    // hidden and the aid part moves to the middle.
    const bool chinaTown = system && system->IsChinaTownMap();
    if (engine::Transform* part = grenade.Get())
        part->gameObject()->SetActive(!chinaTown);
    if (engine::Transform* part = aid.Get()) {
        engine::Vector3 at = part->localPosition();
        at.x = chinaTown ? 0.0f : -110.0f;
        part->localPosition(at);
    }
}

// Closes the dialog without deciding anything: deadCound and the zombies are left to ReSpawn and
// CancleClick.
void ReviveUI::Hide()
{
    isShowing = false;
    isCheckAutoDie = false;
    isWaitingVideo = false;
    gameObject()->SetActive(false);
    if (KSystem* system = KSystem::instance())
        system->isGameAskRevive = false;
}

// A restart is accepted only while the dialog shows and no video is running; a stop always works.
// The time left is not changed, so the countdown goes on from where it stood.
void ReviveUI::SetAutoDie(bool value)
{
    isCheckAutoDie = value && isShowing && !isWaitingVideo;
}

void ReviveUI::FrameUpdate()
{
    if (isWaitingVideo) {
        // Counted in real time: the ad plays whatever the game's time scale.
        currVideoWait += engine::Time::unscaledDeltaTime();
        if (currVideoWait >= kVideoAnswerSeconds)
            VideoFailed();
        // While a video is awaited the countdown must not run as well, or it could lose the battle
        // during the ad.
        return;
    }
    if (!isCheckAutoDie)
        return;
    currTime -= engine::Time::deltaTime();
    // The bar shrinks with the time left: 2.5 s of 10 with a full width of 649 gives 162. The last
    // step can take currTime below zero, hence the floor.
    if (engine::UISprite* bar = timeBack.Get())
        bar->width(static_cast<int>(std::max(currTime, 0.0f) / timeAlive * maxWid));
    // Running out of time takes the same path as a decline, which also stops the countdown.
    if (currTime <= 0.0f)
        CancleClick();
}

// A video is offered only when an ad is ready, memory is not low and none was started since the
// last reset. The flag isUsingAdsRevive stays set after a failed video, so that attempt counts
// too.
bool ReviveUI::HaveVideoForFreeRevive() const
{
    AdsManager* ads = AdsManager::Existing();
    return ads &&
           ads->IsVideoAdsAvailable(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO, AdsManager::MEDIATION_STATE::RESPAWN) &&
           !isUsingAdsRevive && !KSystem::isLowMemory();
}

// The paid revive. Grenades come with it only when the configuration says so and the map is not
// China Town.
void ReviveUI::OkClick()
{
    KSystem* system = KSystem::instance();
    const bool chinaTown = system && system->IsChinaTownMap();
    ReSpawn(ServerConfigManager::isReSpawnUsingGrenades && !chinaTown, false);
}

void ReviveUI::VideoClick()
{
    KSystem* system = KSystem::instance();
    if (!system || !HasInternetStatus() || !system->isNetworkAvailable()) {
        // The countdown is not stopped for this message.
        ShowOkBox(5178, 5233, {});
        return;
    }
    AdsManager* ads = AdsManager::Existing();
    if (!ads || isUsingAdsRevive)
        return;
    const std::string tag = AdsManager::MediationStateToTag(AdsManager::MEDIATION_STATE::RESPAWN);
    // The placement is set before the ad is asked for and put back to NONE when the ad does not
    // start, so no later video is taken for a respawn one.
    ads->SetState(AdsManager::MEDIATION_STATE::RESPAWN);
    if (!ads->Show(tag, AdsManager::MEDIATION_TYPE::REWARDED_VIDEO)) {
        ads->SetState(AdsManager::MEDIATION_STATE::NONE);
        return;
    }
    // Set only after the ad has started; a refused start leaves the free revive on offer.
    isUsingAdsRevive = true;
    // The countdown stands still while the video plays; the video's end decides.
    isCheckAutoDie = false;
    isWaitingVideo = true;
    currVideoWait = 0.0f;
}

// Reached from the time limit in FrameUpdate as well, so a second report finds isWaitingVideo
// false and does nothing. The countdown restarts only if the dialog is still open for an answer.
void ReviveUI::VideoFailed()
{
    if (!isWaitingVideo)
        return;
    isWaitingVideo = false;
    if (isShowing && deadCound == curShow)
        isCheckAutoDie = true;
}

// Takes the payment unless the revive is free, closes the dialog, wakes the zombies and only then
// revives the player.
void ReviveUI::ReSpawn(bool isUseGrenades, bool isFree)
{
    // Only a dialog that waits for an answer revives: a video finishing after a decline (the
    // results are open) or a second answer in the same frame does nothing.
    if (!isShowing || deadCound != curShow)
        return;
    KSystem* system = KSystem::instance();
    Gameplay* battle = Battle();
    const MissionType mission = Mission();
    // Stops the countdown before the payment, so it cannot lose the battle while the "not enough
    // gold" box is open.
    isCheckAutoDie = false;
    isWaitingVideo = false;
    isNeedPauseZB = false;

    if (!isFree) {
        // Without a KSystem there is no balance to pay from, so a paid revive ends here too.
        if (!system || system->payMoney() < price) {
            // The box may outlive the dialog, so its action holds a reference and checks it.
            // Closing the box then restarts the countdown and the pausing of new zombies.
            engine::Ref<ReviveUI> self(this);
            ShowOkBox(5262, 3012, [self] {
                if (ReviveUI* dialog = self.Get(); dialog && dialog->isShowing) {
                    dialog->isCheckAutoDie = true;
                    isNeedPauseZB = true;
                }
            });
            // Nothing was spent and the dialog stays open, with the zombies still paused.
            return;
        }
        // The price is passed as a negative amount, so the same call that adds gold takes it away.
        AddPayMoney(*system, -price);
        if (system->isSpentGoldSuccess) {
            TrackingManager::SpentGold("Revive", "UserRank:" + std::to_string(system->level()), price);
            TrackingManager::ReviveIncrease();
            IncreaseTrackingTotalReviveCounter(*system, 1);
            DeltaDNATrackingMng::Transaction_BuySomethings(
                DNATransactionBuy::BATTLE_REBORN, system->level(), "",
                {{DNAPackageType::VIRTUAL_ITEM, "BattleRevive", "GRIND", 1}},
                {{DNAPackageType::VIRTUAL_CURRENCIES, "GOLD", "PREMIUM", price}}, -1);
            DeltaDNATrackingMng::IncreaseReviveCounter();
            if (mission == MissionType::Endless)
                TrackingManager::LogFBEndlessReborn("PayGolds", battle ? battle->GetCurrentWave() + 1 : 0,
                                                    system->endlessRebornPerMatchCounter);
        }
    } else if (mission == MissionType::Endless && system) {
        // The wave is logged counting from 1, so an index of 4 is written as 5, and 0 stands for
        // no battle.
        TrackingManager::LogFBEndlessReborn("WatchVideoAds", battle ? battle->GetCurrentWave() + 1 : 0,
                                            system->endlessRebornPerMatchCounter);
    }

    // The endless allowance is used up by a revive that happens, not by an attempt.
    if (battle)
        --battle->remainReviveTimeEndless;
    // When the screen controller owns this dialog it is closed through the manager, since the
    // controller's Hide also hides the dialog. A dialog without that link hides itself.
    GuiManager* gui = GuiManager::Existing();
    ReviveUIController* controller = gui ? gui->reviveUIController.Get() : nullptr;
    if (gui && controller && controller->reviveUI.Get() == this)
        gui->Hide(controller);
    else
        Hide();
    ResumeZombies();
    if (system) {
        if (PlayerController* player = system->player.Get())
            player->Revive(isUseGrenades);
        // Raised after the tracking calls above, which therefore report the count before this
        // revive.
        ++system->endlessRebornPerMatchCounter;
    }
    TrackingManager::RevivePurchased();
}

// The loss path, for a decline, an expired countdown and missions without revives. The guard lets
// it run once per battle, so the loss is not reported twice.
void ReviveUI::CancleClick()
{
    if (!isShowing || deadCound != curShow)
        return;
    isCheckAutoDie = false;
    isWaitingVideo = false;
    KSystem* system = KSystem::instance();
    if (system)
        if (PlayerController* player = system->player.Get())
            player->CameraLose();
    // The cast gives null for no boss or for another kind, so the stones are cleared only for this
    // one.
    if (system)
        if (auto* boss = dynamic_cast<ZombieBoss1*>(system->boss.Get()))
            boss->DestroyAllStones();

    GuiManager* gui = GuiManager::Existing();
    ReviveUIController* controller = gui ? gui->reviveUIController.Get() : nullptr;
    if (gui && controller && controller->reviveUI.Get() == this)
        gui->Hide(controller);
    else
        Hide();
    // From here on Show, ReSpawn and this method return at once, which keeps a late video or click
    // from reviving a lost battle.
    ++deadCound;
    if (gui)
        if (UIResultControl* results = gui->uiResultControl.Get())
            gui->Show(results);

    Gameplay* battle = Battle();
    // The row may be null; the tracking calls below then send 0 for the mission values.
    const BattleConfig* row = battle ? battle->GetBattleConfig() : nullptr;
    const MissionType mission = Mission();
    // Only a normal mission records its battle id here; other kinds leave the stored value alone.
    if (mission == MissionType::Normal && row && system)
        system->crtPassedMissionId = row->battleInfoID;
    const std::string place = MapPositionName();
    DeltaDNATrackingMng::MissionFailed(KTutorialManager::isTutorialPlay, row ? row->missionID : 0,
                                       row ? row->difficultInfo : 0, row ? row->battleInfoID : 0, place,
                                       system ? system->level() : 0, "KILLED");
    TrackingManager::EndMission(TrackingManager::BattleResult::LOST);
    TrackingManager::LogGA_LoseBattle(place, row ? row->battleInfoID : 0);
    // A gun trial is tested first and updates the promo data whatever the mission kind. Other
    // battles do so except in Endless and AR.
    if (TrackingManager::isMissionGunTrain()) {
        TrackingManager::LogFBEndGuntrialBattle(TrackingManager::BattleResult::LOST, row ? row->battleInfoID : 0,
                                                tracking::TrialGunPicture());
        if (system)
            UpdateBattleResultForPromoTrigger(*system, system->level(), 0);
    } else if (mission != MissionType::Endless && mission != MissionType::AR && system) {
        UpdateBattleResultForPromoTrigger(*system, system->level(), 0);
    }
}

// Binds the widgets and tuning values by name. The per-battle counters and flags are left out,
// because ResetForBattle and Show set them.
SP_REGISTER_COMPONENT(
    ReviveUI, "ReviveUI", engine::Field("priceSP", &ReviveUI::priceSP), engine::Field("price", &ReviveUI::price),
    engine::Field("timeBack", &ReviveUI::timeBack), engine::Field("lbRemaining", &ReviveUI::lbRemaining),
    engine::Field("goBtnOk", &ReviveUI::goBtnOk), engine::Field("goBtnCancel", &ReviveUI::goBtnCancel),
    engine::Field("goBtnVideo", &ReviveUI::goBtnVideo), engine::Field("aid", &ReviveUI::aid),
    engine::Field("grenade", &ReviveUI::grenade), engine::Field("grenadeIcon", &ReviveUI::grenadeIcon),
    engine::Field("grenadeLb", &ReviveUI::grenadeLb), engine::Field("timeAlive", &ReviveUI::timeAlive),
    engine::Field("currTime", &ReviveUI::currTime), engine::Field("maxWid", &ReviveUI::maxWid));
