/*
 * Runs the battle's pause screen: PauseGameUIController builds it and passes show and hide on to
 * PauseGameUI, whose button handlers resume the battle, open the options or leave. Leaving splits
 * by mission type. Endless and AR runs go through EndRun to the results screen, while other
 * missions go through Abandon, which undoes battle state, saves and loads the map. Both wait for a
 * confirmation box, and the tutorial refuses to exit at all. GiveWayToResults closes a pause
 * screen that is still up when results are due.
 */
#include "game/battle/PauseGameUI.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/BattleData.h"
#include "game/battle/BuyArrowUI.h"
#include "game/battle/Combo.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/battle/SoundManager.h"
#include "game/core/KUtil.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/player/hud/BattleHud.h"
#include "game/map/Challenge.h"
#include "game/player/BattlePlayer.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/quests/GuiQuestItem.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/OptionControllerController.h"
#include "game/ui/UIResultControl.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingCommon.h"
#include "game/analytics/TrackingManager.h"
#include "game/data/ChallengeDif.h"
#include "game/data/ConfigChallengeMode.h"

SP_REGISTER_COMPONENT(PauseGameUI, "PauseGameUI", engine::Field("versionNumber", &PauseGameUI::versionNumber),
                      engine::Field("buildNumber", &PauseGameUI::buildNumber),
                      engine::Field("mainQuestItem", &PauseGameUI::mainQuestItem),
                      engine::Field("versionFile", &PauseGameUI::versionFile));
SP_REGISTER_COMPONENT(PauseGameUIController, "PauseGameUIController", engine::BaseFields<GuiController>());

namespace {

// Abandon restores the saved arrow counts for these three kinds.
bool IsCrossbowKind(MissionType kind)
{
    return kind == MissionType::CrossbowEventTrialTarget || kind == MissionType::CrossbowEventTrialZombie ||
           kind == MissionType::CrossbowEventTrialBullseye;
}

// Gives null if the system, the player or the gun is missing, so callers test one pointer instead
// of three.
GunController* PlayerGun()
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    return player ? player->gun.Get() : nullptr;
}

void EndCombo()
{
    if (Combo* combo = engine::FindObjectOfType<Combo>(true))
        combo->EndCombo();
}

} // namespace

void PauseGameUI::InitVersion()
{
    buildConfig = std::make_shared<BuildConfig>();
    buildConfig->LoadConfig(engine::Resources::LoadText("Version/Build"), "Version/Build");
    // The labels are filled from the config just loaded, and each is optional: a missing label is
    // skipped without affecting the other.
    const ConfigStore& store = buildConfig->currentConfigStore();
    if (engine::UILabel* label = versionNumber.Get())
        label->text("Version: " + store.buildVersion);
    if (engine::UILabel* label = buildNumber.Get())
        label->text("Build: " + store.timeStamp);
}

void PauseGameUI::Show()
{
    transform()->localPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    gameObject()->SetActiveRecursively(true);
    UpdateMainQuestInfo();
    SoundManager::PauseBackground();
}

void PauseGameUI::Hide()
{
    gameObject()->SetActiveRecursively(false);
}

void PauseGameUI::UpdateMainQuestInfo()
{
    // Keeps one id per row, with -1 for a row without a quest. Three rows and two quests give two
    // ids followed by -1.
    questRowIds.assign(mainQuestItem.size(), -1);
    KSystem* system = KSystem::instance();
    if (!system || !system->userData.questMissionData)
        return;
    size_t i = 0;
    for (const auto& [id, quest] : *system->userData.questMissionData) {
        // Quests beyond the number of rows are not shown: with five quests and three rows the loop
        // stops after the third.
        if (i >= questRowIds.size())
            break;
        if (engine::GameObject* row = mainQuestItem[i].Get())
            if (GuiQuestItemSimple* line = row->GetComponent<GuiQuestItemSimple>())
                line->SetInfo(quest.questId);
        // The slot is used up even if its row object is missing, so ids keep matching the row
        // positions in mainQuestItem.
        questRowIds[i++] = quest.questId;
    }
}

void PauseGameUI::PauseAllZombie()
{
    if (Gameplay* battle = Gameplay::Find())
        battle->PauseAllZombie();
}

void PauseGameUI::OnResumeClick()
{
    GuiManager* gui = GuiManager::Existing();
    battlehud::ShowBattleHud();
    if (gui)
        if (auto* controller = engine::FindObjectOfType<PauseGameUIController>(true))
            gui->Hide(controller);
    // Hiding through the controller needs both the GuiManager and the controller. This direct call
    // closes the view when either is absent.
    Hide();
    if (KSystem* system = KSystem::instance())
        system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
    SoundManager::ResumeBackgroundDelayed();
    if (GunController* gun = PlayerGun())
        gun->isChangeBulletNum = true;
}

void PauseGameUI::OnSettingCLick()
{
    if (GuiManager* gui = GuiManager::Existing())
        if (OptionControllerController* options = gui->optionControllerController.Get())
            gui->Show(options);
}

void PauseGameUI::OnExitClick()
{
    // This test comes first, so during the tutorial neither exit path starts and no cancelled
    // challenge is logged.
    if (KTutorialManager::isTutorialPlay) {
        KMessageBox::instance()->Show(KMessageType::Information, "information",
                                      "Can't exit. You must complete the tutorial first.");
        return;
    }
    KSystem* system = KSystem::instance();
    const MissionType kind = system ? system->missiontype : MissionType::Normal;
    // These two modes end with a results screen, so they take their own question and EndRun
    // instead of Abandon.
    if (kind == MissionType::Endless || kind == MissionType::AR) {
        OnExitEndless();
        return;
    }
    if (kind == MissionType::Challenge && system) {
        const ConfigChallengeModeRecord* challenge = GetCurChallenge(*system);
        TrackingManager::LogFBChallengeModeEndBattle(
            DifficultyName(system->curChallengeDiffSelect),
            KSystem::currentSkinRecord ? KSystem::currentSkinRecord->picName : "", "Cancelled",
            challenge ? GetCurrentChallengeMissionId(*system, challenge->gunid) : -1);
    }
    // The first callback abandons the battle. The second just closes the box, which leaves the
    // pause screen as it was.
    KMessageBox::instance()->Show(
        KMessageType::Question, "Confirm", KUtil::GetString(5502), [this] { Abandon(); },
        [] { KMessageBox::HideExisting(); });
}

void PauseGameUI::Abandon()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The mission type is copied now because missiontype is set back to Normal further down.
    const MissionType kind = system->missiontype;
    Gameplay* battle = Gameplay::Find();
    const BattleConfig* row = battle ? battle->GetBattleConfig() : nullptr;
    if (kind == MissionType::Challenge)
        GuiChallengeEvent::RestoreIndexInShop();
    GunController* gun = PlayerGun();
    if (IsCrossbowKind(kind)) {
        // The crossbow's clip and reserve as they were before the crossbow battle set them.
        if (gun && BuyArrowUI::tempCurBullet >= 0)
            gun->curBullet(BuyArrowUI::tempCurBullet);
        // A negative stored count means there is nothing to put back, while 0 is a real count and
        // writes an empty reserve. Both restores must come before ReAddBullet below: with a stored
        // clip of 1 and reserve of 9, a later restore would overwrite the reserve after the clip
        // had been returned to it.
        if (gun && BuyArrowUI::tempUserBullet >= 0)
            system->userData.ammoInventory[gun->gunID] = BuyArrowUI::tempUserBullet;
        if (GuiManager* gui = GuiManager::Existing())
            gui->autoShowMonkeyEvent = true;
    }
    if (battle)
        battle->playingLastShotSniperStep = -1;
    system->curTimeScale = 1.0f;
    if (engine::GameObject* bullet = system->sniperBullet.Get())
        bullet->SetActive(false);
    // The mission is reported while missiontype still holds the battle's kind; the reset to Normal
    // follows after these calls.
    TrackingManager::EndMission(TrackingManager::BattleResult::CANCELLED);
    if (TrackingManager::isMissionGunTrain())
        TrackingManager::LogFBEndGuntrialBattle(TrackingManager::BattleResult::CANCELLED,
                                                row ? row->battleInfoID : 0, tracking::TrialGunPicture());
    // The engine's own time scale is reset as well as curTimeScale above. Resetting just one would
    // leave the two disagreeing when the battle was left paused or slowed.
    engine::Time::timeScale(1.0f);
    system->missiontype = MissionType::Normal;
    system->endBattle = true;
    EndCombo();
    battlehud::DisableEffects();
    SoundManager::PauseBackground();
    if (gun)
        gun->isEndBattle = true;
    // The routines of the battle and the player are stopped before the save and the switch to
    // loading, so they do not go on changing state during either.
    if (battle)
        battle->StopAllRoutines();
    battleplayer::StopRoutines();
    // The clips go back to the reserve before the save, so the saved profile holds them.
    if (gun)
        gun->ReAddBullet();
    system->SaveGameLocal();
    KMessageBox::HideExisting();
    system->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    // The row is null when there is no Gameplay or it has no config. The abandon events need its
    // ids and location, so they are skipped then.
    if (row) {
        DeltaDNATrackingMng::MissionFailed(KTutorialManager::isTutorialPlay, row->missionID, row->difficultInfo,
                                           row->battleInfoID, BattleData::LocationName(*row), system->level(), "QUIT");
        TrackingManager::LogGA_AbandonBattle(BattleData::LocationName(*row), row->battleInfoID);
    }
    system->isHoldPauseButton = false;
    // This is static and would outlast the battle, so it is cleared once leaving is done.
    KSystem::currentSkinRecord = nullptr;
}

void PauseGameUI::GiveWayToResults()
{
    PauseGameUI* pause = engine::FindObjectOfType<PauseGameUI>(true);
    // A pause screen that exists but is not showing is left alone, so neither the game state nor
    // the music is touched in that case.
    if (!pause || !pause->gameObject()->activeInHierarchy())
        return;
    KMessageBox::HideExisting(); // the exit question the back key may have raised
    pause->Hide();
    // The pause state may be current or just requested as the next one, so both are tested. In
    // other states no switch is made, which avoids forcing the action phase over an unrelated
    // state.
    if (KSystem* system = KSystem::instance();
        system && (system->gameCurState() == GameState::GAME_STATE_IGM ||
                   system->gameNextState == GameState::GAME_STATE_IGM))
        system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
    SoundManager::ResumeBackgroundDelayed();
}

void PauseGameUI::OnExitEndless()
{
    KMessageBox::instance()->Show(
        KMessageType::Question, "Confirm", KUtil::GetString(5239), [this] { EndRun(); },
        [] { KMessageBox::HideExisting(); });
}

void PauseGameUI::EndRun()
{
    Gameplay* battle = Gameplay::Find();
    if (battle) {
        // Zombies are frozen and spawning is stopped before the pause screen closes, because the
        // switch back to the action phase below would otherwise let the fight go on behind the
        // results.
        battle->PauseAllZombie();
        battle->StopAllSpawnZombieCoroutine();
    }
    KMessageBox::HideExisting();
    Hide();
    if (KSystem* system = KSystem::instance())
        system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
    SoundManager::ResumeBackgroundDelayed();
    UIResultControl::ShowResults();
    // The wave index is raised by one for the report: index 4 is sent as QUIT_5. Without a battle
    // the value is 0, giving QUIT_0.
    const int32_t wave = battle ? battle->GetCurrentWave() + 1 : 0;
    const BattleConfig* row = battle ? battle->GetBattleConfig() : nullptr;
    KSystem* system = KSystem::instance();
    DeltaDNATrackingMng::MissionFailed(KTutorialManager::isTutorialPlay, row ? row->missionID : 0,
                                       row ? row->difficultInfo : 0, row ? row->battleInfoID : 0,
                                       row ? BattleData::LocationName(*row) : std::string(),
                                       system ? system->level() : 0, "QUIT_" + std::to_string(wave));
    // A run ended here is reported as LOST, unlike Abandon, which reports CANCELLED.
    TrackingManager::EndMission(TrackingManager::BattleResult::LOST);
    TrackingManager::LogGA_AbandonBattle(row ? BattleData::LocationName(*row) : std::string(),
                                         row ? row->battleInfoID : 0);
}

engine::GameObject* PauseGameUIController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    pauseGameUI = go->GetComponentInChildren<PauseGameUI>(true);
    // A screen without the view is logged but still initialised. Show and Hide then skip the view
    // and run just the base class part.
    if (!pauseGameUI)
        engine::Log::Warning("{}{}: the pause screen has no PauseGameUI", PrefabPath, PrefabName);
    return GuiController::Init();
}

void PauseGameUIController::Show(const GuiParams& params)
{
    // The view is activated and filled before the base class shows the screen. Hide goes the other
    // way round, base class first.
    if (PauseGameUI* view = pauseGameUI.Get())
        view->Show();
    GuiController::Show(params);
}

void PauseGameUIController::Hide(const GuiParams& params)
{
    GuiController::Hide(params);
    if (PauseGameUI* view = pauseGameUI.Get())
        view->Hide();
}

PauseGameUI::PauseGameUI()
{
    // Handlers are registered under text names, so a name must match the message sent exactly,
    // including the capital L in OnSettingCLick. Renaming a method does not change its message.
    RegisterMessage<PauseGameUI>("OnResumeClick", &PauseGameUI::OnResumeClick);
    RegisterMessage<PauseGameUI>("OnSettingCLick", &PauseGameUI::OnSettingCLick);
    RegisterMessage<PauseGameUI>("OnExitClick", &PauseGameUI::OnExitClick);
}
