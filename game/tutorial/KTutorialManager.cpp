/*
 * Drives the tutorials by polling: FrameUpdate reads the saved step of each unfinished tutorial
 * and hands it to RunStep, which shows a talk or a registered node for it. A tap on the guide
 * arrives as the NPCClick message, raises the saved step and, at the end step, runs the completion
 * code. Steps meant for another scene are parked and shown by LoadingSceneEnd. Most run state is
 * static, so it outlives a manager, while the talk on screen is tracked in the manager's own
 * fields. A second component at the end sends a new player from the world map into the first
 * battle.
 */
#include "game/tutorial/KTutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/Current.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTutorial.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/Missions.h"
#include "game/map/PinchZoom.h"
#include "game/profile/Guns.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"
#include "game/quests/DailyBonusGui.h"
#include "game/server/ServerProfileCopy.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/TutorialNode.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/TweenTextMatrix.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kSlowMotionSpeed = 0.01f;
constexpr const char* kNodeTemplate = "Prefab/UI/Tutorial/TutorialNodeOB";
constexpr const char* kNodePool = "TrailEffect";

GuiManager* Gui()
{
    return GuiManager::Existing();
}

engine::GameObject* Guide()
{
    GuiManager* gui = Gui();
    return gui ? gui->goNpc.Get() : nullptr;
}

engine::GameObject* GuideChild(const char* name)
{
    engine::GameObject* guide = Guide();
    engine::Transform* child = guide ? guide->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

void TrackDna(const char* detail)
{
    DeltaDNATrackingMng::TutorialTrack("n/a", detail);
}

void ZoomMapAfterTutorial()
{
    engine::World* world = engine::World::Current();
    if (PinchZoom* zoom = world ? world->FindObjectOfType<PinchZoom>(true) : nullptr)
        zoom->ZoomAfterTutorial();
}

bool IsNpcTalk(const TutorialConfig& row)
{
    // The row's description text decides the kind of step, so rewording "NPC talk" in the table
    // turns a talk into a node step.
    return row.des.find("NPC talk") != std::string::npos;
}

} // namespace

// Only the tutorial kind and the text reference are copied; everything else starts from its
// default, so a copy counts as loading until a LoadingSceneEnd event reaches it.
KTutorialManager::KTutorialManager(const KTutorialManager& other)
    : engine::Component(other), curTDATA(other.curTDATA), effText(other.effText)
{}

KTutorialManager* KTutorialManager::Current()
{
    if (GuiManager* gui = GuiManager::Existing())
        if (KTutorialManager* manager = gui->kTutorialManager.Get())
            return manager;
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<KTutorialManager>(true) : nullptr;
}

ConfigTutorial* KTutorialManager::Table(TUTORIALDATA data)
{
    ConfigManager& config = ConfigManager::instance();
    switch (data) {
    case TUTORIALDATA::FRISTGAME:
        return config.configTutorial();
    case TUTORIALDATA::INVIFRIEND:
        return config.configTutorial2();
    case TUTORIALDATA::SNIPER:
        return config.configTutorialSniper();
    }
    return nullptr;
}

int32_t& KTutorialManager::Counter(TUTORIALDATA data)
{
    static int32_t none = 1;
    KSystem* system = System();
    if (!system)
        return none;
    switch (data) {
    case TUTORIALDATA::FRISTGAME:
        return system->userData.tutorialStep;
    case TUTORIALDATA::INVIFRIEND:
        return system->userData.tutorialStep2;
    case TUTORIALDATA::SNIPER:
        return system->userData.tutorialStep3;
    }
    return none;
}

std::map<int32_t, engine::Ref<TutorialNode>>& KTutorialManager::Registry(TUTORIALDATA data)
{
    switch (data) {
    case TUTORIALDATA::INVIFRIEND:
        return nodes2;
    case TUTORIALDATA::SNIPER:
        return nodes3;
    case TUTORIALDATA::FRISTGAME:
        break;
    }
    return nodes;
}

// Playing is not the same as active: this flag goes up when a talk is shown, while
// isActiveTutorial2 and isActiveTutorial3 decide whether FrameUpdate runs the side tutorials at
// all.
bool& KTutorialManager::PlayingFlag(TUTORIALDATA data)
{
    switch (data) {
    case TUTORIALDATA::INVIFRIEND:
        return isTutorialPlay2;
    case TUTORIALDATA::SNIPER:
        return isTutorialPlay3;
    case TUTORIALDATA::FRISTGAME:
        break;
    }
    return isTutorialPlay;
}

int32_t KTutorialManager::EndStep(TUTORIALDATA data)
{
    const ConfigTutorial* table = Table(data);
    return table ? table->GetEndTuto() : 1;
}

bool KTutorialManager::IsFinished(TUTORIALDATA data)
{
    // A step beyond the end also counts as finished. Without a table the end is 1, so step 0 is
    // unfinished and step 1 is finished.
    return Counter(data) >= EndStep(data);
}

void KTutorialManager::ApplyPhaseOneJump(TUTORIALDATA data)
{
    ConfigTutorial* table = Table(data);
    if (!table)
        return;
    int32_t& counter = Counter(data);
    // The test is for equality, so this has to run after each single increment. Say phase one ends
    // at 10 and the end step is 30: 11 becomes 30, but a counter that went straight to 12 would
    // stay at 12.
    if (counter == table->GetEndTutoPhaseONE() + 1)
        counter = table->GetEndTuto();
}

// The saved steps are left alone, so after a reset an unfinished tutorial goes on from its stored
// step. The fields of a living manager are not touched either.
void KTutorialManager::ResetRun()
{
    isTutorialPlay = isTutorialPlay2 = isTutorialPlay3 = false;
    isActiveTutorial2 = isActiveTutorial3 = false;
    isSlowMotion = false;
    callLoadGameFromTutorial = false;
    nodes.clear();
    nodes2.clear();
    nodes3.clear();
    nodeShowNextScene = {};
    stepNPCCanShow.clear();
    tutoAssistCanShow.clear();
    spawnPool = {};
    tutorialNodePrefab.reset();
}

void KTutorialManager::OnCreated()
{
    RegisterMessage("NPCClick", [this](const engine::MessageArg&) { NPCClick(); });
    RegisterMessage("SkipTutorial", [this](const engine::MessageArg&) { SkipTutorial(); });
    RegisterMessage("AutoPlay", [this](const engine::MessageArg&) { AutoPlay(); });
}

void KTutorialManager::OnFirstFrame()
{
    if (LoadingManager* loading = LoadingManager::instance()) {
        loadEnd_ = loading->LoadingSceneEnd.Subscribe([this] { LoadingSceneEnd(); });
        loadStart_ = loading->LoadingSceneStart.Subscribe([this] { LoadingSceneStart(); });
    }
    if (TweenTextMatrix* text = effText.Get())
        text->OnComplete = [this] { OnCompleteTextEff(); };
    KSystem* system = System();
    // Switching the object off does not end this method: the guide and the saved steps below are
    // still put in order.
    if (!system || !system->isShowFirstPlay)
        gameObject()->SetActiveRecursively(false);
    // One finished tutorial is enough to hide the guide here; ShowNPCTalk switches it on again
    // when a talk is due.
    if (IsFinished(TUTORIALDATA::FRISTGAME) || IsFinished(TUTORIALDATA::INVIFRIEND) || IsFinished(TUTORIALDATA::SNIPER))
        SetGuideActive(false);
    if (system) {
        // A side tutorial saved as active but short of its end is closed instead of resumed
        // midway: with an end step of 8, a saved step of 3 becomes 8.
        if (system->userData.tutorialStep2Active && !IsFinished(TUTORIALDATA::INVIFRIEND))
            Counter(TUTORIALDATA::INVIFRIEND) = EndStep(TUTORIALDATA::INVIFRIEND);
        if (system->userData.tutorialStep3Active && !IsFinished(TUTORIALDATA::SNIPER))
            Counter(TUTORIALDATA::SNIPER) = EndStep(TUTORIALDATA::SNIPER);
    }
}

// Both callbacks capture this, so their subscriptions must not outlive the manager.
void KTutorialManager::OnDestroyed()
{
    loadEnd_ = {};
    loadStart_ = {};
}

void KTutorialManager::FrameUpdate()
{
    // The wait runs down only once the text is complete, so a long text does not use up the pause
    // before a tap may advance.
    if (isCompleteTextEff)
        timeWait -= static_cast<float>(engine::Time::deltaTime());
    const bool first = IsFinished(TUTORIALDATA::FRISTGAME);
    const bool second = IsFinished(TUTORIALDATA::INVIFRIEND);
    const bool third = IsFinished(TUTORIALDATA::SNIPER);
    // These results were read before any step ran, so a tutorial that ends during this frame is
    // noticed in the next one.
    if (first && second && third) {
        gameObject()->SetActiveRecursively(false);
        return;
    }
    if (!first) {
        NextStep(Counter(TUTORIALDATA::FRISTGAME));
    } else {
        // Side tutorials run only after the first one is over, and only while their active flag is
        // set.
        if (!second && isActiveTutorial2)
            NextStep2(Counter(TUTORIALDATA::INVIFRIEND));
        if (!third && isActiveTutorial3)
            NextStep3(Counter(TUTORIALDATA::SNIPER));
    }
    // The order matters: RunStep may show the guide, UpdateNPCTalk may hide it or bring it back,
    // and the last call can still put it aside within the same frame.
    UpdateNPCTalk();
    KeepGuideClearOfCardAndPause();
}

void KTutorialManager::KeepGuideClearOfCardAndPause()
{
    engine::GameObject* guide = Guide();
    if (!guide)
        return;
    const KSystem* system = System();
    if (system && (system->isOpenIntroNewZombie || system->gameCurState() == GameState::GAME_STATE_IGM)) {
        // Put aside in the frame it would show, so the two are never drawn together.
        if (guide->activeSelf()) {
            guide->SetActiveRecursively(false);
            // Set only when the guide was visible, so a guide hidden for another reason is not
            // brought back later.
            guideAside_ = true;
            asideTalkStep_ = curNpcStep;
        }
        return;
    }
    if (!guideAside_)
        return;
    // Cleared before the checks, so the return is tried once and then given up.
    guideAside_ = false;
    // Only the talk it stood aside from, while its tutorial still runs: one tapped or ended
    // meanwhile is not brought back.
    if (curNpcStep != asideTalkStep_ || !PlayingFlag(curTDATA) || IsFinished(curTDATA))
        return;
    guide->SetActiveRecursively(true);
    SetNpcButtons();
    ReplayTalk(true);
}

void KTutorialManager::NextStep(int32_t curStep)
{
    RunStep(TUTORIALDATA::FRISTGAME, curStep);
}

void KTutorialManager::NextStep2(int32_t curStep)
{
    RunStep(TUTORIALDATA::INVIFRIEND, curStep);
}

void KTutorialManager::NextStep3(int32_t curStep)
{
    RunStep(TUTORIALDATA::SNIPER, curStep);
}

// Called every frame with the same step until the step advances, so it must not restart what is
// already on screen. For talks the comparison with curNpcStep prevents that, for nodes isShowing
// does.
void KTutorialManager::RunStep(TUTORIALDATA data, int32_t curStep)
{
    // During a load the release of the control lock is only noted; LoadingSceneEnd carries it out.
    if (isLoading)
        isDisAllLock = true;
    else
        LockAllControl(false);
    ConfigTutorial* table = Table(data);
    const TutorialConfig* row = table ? table->GetConfigByStep(curStep) : nullptr;
    if (!row)
        return;
    // NPCClick picks the tutorial to advance from this field, so it has to be set before anything
    // is shown.
    curTDATA = data;
    if (IsNpcTalk(*row) && curStep != curNpcStep) {
        isWaitSinalNPC = row->isWaitSignalNPC == 1;
        if (row->showNextScene == 1) {
            // curNpcStep stays unchanged here, so this branch repeats each frame until
            // LoadingSceneEnd shows the talk and records its step.
            isNPCTalkNextScene = true;
            return;
        }
        ShowNPCTalk(*row, curStep);
        return;
    }
    std::map<int32_t, engine::Ref<TutorialNode>>& registry = Registry(data);
    const auto found = registry.find(curStep);
    TutorialNode* node = found == registry.end() ? nullptr : found->second.Get();
    // A talk already on screen also reaches this point and normally leaves here, as does a step
    // whose node has not registered yet; the next frame looks again.
    if (!node || node->isShowing)
        return;
    SetGuideActive(false);
    if (!node->myconfig || node->myconfig->showNextScene != 1)
        node->ShowMe();
    else if (!nodeShowNextScene)
        nodeShowNextScene = node;
}

// Runs right after each activation of the guide, because the recursive switch does not decide per
// button. In the first tutorial with curNpcStep at 3 the skip button shows; at 4, or in a side
// tutorial, both buttons are off. AutoPlay also needs isUseCheat and a bot that is not yet
// processing missions.
void KTutorialManager::SetNpcButtons()
{
    const bool early = curNpcStep <= 3 && curTDATA == TUTORIALDATA::FRISTGAME;
    if (engine::GameObject* skip = GuideChild("skipBtn"))
        skip->SetActiveRecursively(early);
    KSystem* system = System();
    const bool autoRunning = system && system->autoPlay()->isAutoProcessMission;
    if (engine::GameObject* autoButton = GuideChild("AutoPlay"))
        autoButton->SetActiveRecursively(early && !autoRunning && system && system->isUseCheat);
}

void KTutorialManager::ShowNPCTalk(const TutorialConfig& row, int32_t step)
{
    SetGuideActive(true);
    SetNpcButtons();
    PlayingFlag(curTDATA) = true;
    isCompleteTextEff = false;
    timeWait = 0.5f;
    // With no text component there is no completion callback, so the text counts as complete at
    // once and the half-second wait can start.
    if (TweenTextMatrix* text = effText.Get())
        text->PlayEffText(row.stringTip);
    else
        isCompleteTextEff = true;
    // From here on RunStep sees this step as shown and does not start the talk again each frame.
    curNpcStep = step;
    curIdNPCTalk = row.idControl;
    SlowAllZombies();
}

// Restarts the text and the half-second wait without changing the step, so a tap on a guide that
// has just returned completes the text first instead of advancing.
void KTutorialManager::ReplayTalk(bool forTutorial)
{
    isCompleteTextEff = false;
    timeWait = 0.5f;
    if (TweenTextMatrix* text = effText.Get())
        text->PlayEffText(forTutorial);
    else
        isCompleteTextEff = true;
}

// Handles talks that wait for a signal. Say the talk has idControl 7: ShowNPCTalk opens the guide,
// this method hides it in the same frame if 7 is not in stepNPCCanShow, and once AddIDNpcNext(7)
// has run it shows the guide again and replays the text. If the signal came first, the guide
// simply stays up.
void KTutorialManager::UpdateNPCTalk()
{
    // A guide put aside for the new-zombie card or the pause comes back from there.
    if (!isWaitSinalNPC || guideAside_)
        return;
    engine::GameObject* guide = Guide();
    if (!guide)
        return;
    const bool signalled =
        std::find(stepNPCCanShow.begin(), stepNPCCanShow.end(), curIdNPCTalk) != stepNPCCanShow.end();
    if (guide->activeSelf()) {
        if (!signalled)
            guide->SetActiveRecursively(false);
        return;
    }
    if (signalled) {
        guide->SetActiveRecursively(true);
        SetNpcButtons();
        PlayingFlag(curTDATA) = true;
        ReplayTalk(true);
    }
}

void KTutorialManager::OnCompleteTextEff()
{
    isCompleteTextEff = true;
}

void KTutorialManager::NPCClick()
{
    // A tap that comes too early only completes the text. If the text is completed at 0 s, a tap
    // at 0.3 s still finds about 0.2 s of wait and changes nothing, while one after 0.5 s advances
    // the step.
    if (timeWait > 0.0f) {
        if (TweenTextMatrix* text = effText.Get())
            text->CompleteEff();
        isCompleteTextEff = true;
        return;
    }
    switch (curTDATA) {
    case TUTORIALDATA::FRISTGAME:
        NPCClick_FirstGame();
        break;
    case TUTORIALDATA::INVIFRIEND:
        NPCClick_Invifriend();
        break;
    case TUTORIALDATA::SNIPER:
        NPCClick_Sniper();
        break;
    }
}

void KTutorialManager::NPCClick_FirstGame()
{
    KSystem* system = System();
    // Taps are ignored during a load, and on the world map while curNpcStep is 3 or less; the step
    // then stays as it is.
    if (!system || isLoading || (curNpcStep <= 3 && system->curSceneID == SceneID::Map))
        return;
    isSlowMotion = false;
    ResumeAllZombies();
    SetGuideActive(false);
    ++Counter(TUTORIALDATA::FRISTGAME);
    TrackDna("");
    // Must come between the increment and the finished test. With phase one ending at 10 and an
    // end step of 30, the tap on step 10 gives 11, the jump makes it 30, and the tutorial
    // completes now.
    ApplyPhaseOneJump(TUTORIALDATA::FRISTGAME);
    if (!IsFinished(TUTORIALDATA::FRISTGAME))
        return;
    // Here completion depends on the player's answer, so the method returns without completing.
    // The map holds back its popups through waitForPopupLoadData until the question is declined.
    if (system->askLoadDataWhenDoneTutorial) {
        GuiManager* gui = Gui();
        ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
        if (map)
            map->waitForPopupLoadData = true;
        DetectDataOnCloudAndAskUser(
            *system,
            [] {
                // Accepting loads the cloud profile and does not call CompleteTutorial, which
                // would save the local one.
                KMessageBox::HideExisting();
                callLoadGameFromTutorial = true;
                if (KSystem* s = KSystem::instance())
                    QuickEnterGameByLoadDataFromCloud(*s, true, {});
            },
            [] {
                engine::KeyValueStore::Current().SetInt("SynDataAsk", 1);
                // The interface is looked up again instead of capturing the map pointer, because
                // the map may be gone by the time the answer comes.
                GuiManager* g = Gui();
                if (ControlMap2D* m = g ? g->bigMap.Get() : nullptr)
                    m->waitForPopupLoadData = false;
                CompleteTutorial();
                KMessageBox::HideExisting();
            });
        return;
    }
    AppsflyerEventTracking::TrackEventCompleteTutorial(Counter(TUTORIALDATA::FRISTGAME));
    CompleteTutorial();
    TrackingManager::LogFirebase_TutorialComplete();
}

// Unlike the first tutorial, the side tutorials accept the tap without looking at loading or the
// scene.
void KTutorialManager::NPCClick_Invifriend()
{
    SetGuideActive(false);
    ++Counter(TUTORIALDATA::INVIFRIEND);
    ApplyPhaseOneJump(TUTORIALDATA::INVIFRIEND);
    if (IsFinished(TUTORIALDATA::INVIFRIEND))
        CompleteTutorial2();
}

void KTutorialManager::NPCClick_Sniper()
{
    SetGuideActive(false);
    ++Counter(TUTORIALDATA::SNIPER);
    ApplyPhaseOneJump(TUTORIALDATA::SNIPER);
    if (IsFinished(TUTORIALDATA::SNIPER))
        CompleteTutorialSniper();
}

void KTutorialManager::CompleteTutorial()
{
    isTutorialPlay = false;
    if (KTutorialManager* manager = Current())
        manager->curNpcStep = 0;
    ZoomMapAfterTutorial();
    KSystem* system = System();
    if (system) {
        system->ResetFreeSpin();
        system->isGameResourceChanged = true;
        // Saving comes after the free spin reset and the changed mark, so both are in place when
        // the save is made.
        SaveGame(*system);
    }
    GuiManager* gui = Gui();
    if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr) {
        map->CheckShowBtnEvent();
        map->delayToTryOpenEventPackSaleoff = 8.0f;
    }
    if (system)
        system->ShowIconFacebookAndGoogle();
}

namespace {

// Common ending of both side tutorials. It sets the step to the end whatever it was, so it can
// also close a tutorial midway. Unlike CompleteTutorial it does not save by itself and only marks
// the resources as changed.
void CompleteSide(KTutorialManager::TUTORIALDATA data, bool& playing, bool& active)
{
    playing = false;
    if (KTutorialManager* manager = KTutorialManager::Current())
        manager->curNpcStep = 0;
    ZoomMapAfterTutorial();
    KTutorialManager::Counter(data) = KTutorialManager::EndStep(data);
    if (engine::GameObject* guide = Guide())
        guide->SetActiveRecursively(false);
    KTutorialManager::LockAllControl(false);
    if (KSystem* system = System())
        system->isGameResourceChanged = true;
    active = false;
}

} // namespace

void KTutorialManager::CompleteTutorial2()
{
    CompleteSide(TUTORIALDATA::INVIFRIEND, isTutorialPlay2, isActiveTutorial2);
}

void KTutorialManager::CompleteTutorialSniper()
{
    engine::Log::Info("---CompleteTutorialSniper");
    CompleteSide(TUTORIALDATA::SNIPER, isTutorialPlay3, isActiveTutorial3);
}

// Leaves the saved step alone and does not save, unlike CompleteTutorial.
void KTutorialManager::CompleteTutorialToRestartGame()
{
    isTutorialPlay = false;
    ZoomMapAfterTutorial();
    // The server date is forgotten, so the restart asks for it again.
    if (DailyBonusGuiController* controller = DailyBonusGuiController::Get())
        controller->Reset({});
}

void KTutorialManager::SkipTutorial()
{
    TrackDna("SKIP_TUT_POPUP");
    // The question may stay open longer than the manager lives; the reference then yields null and
    // a yes only closes the box.
    engine::Ref<KTutorialManager> self(this);
    KMessageBox::instance()->Show(
        KMessageType::Question, KUtil::GetString(5178), KUtil::GetString(5578),
        [self] {
            TrackDna("SKIP_TUT_YES");
            KMessageBox::HideExisting();
            if (KTutorialManager* manager = self.Get())
                manager->ConfirmSkip();
        },
        [] {
            TrackDna("SKIP_TUT_NO");
            KMessageBox::HideExisting();
        },
        false, "");
}

void KTutorialManager::ConfirmSkip()
{
    KSystem* system = System();
    if (!system)
        return;
    // The skip completes the tutorial itself: the tap it would run is ignored while a scene
    // loads (or on the world map's first talks), which would leave the tutorial half-finished.
    Counter(TUTORIALDATA::FRISTGAME) = EndStep(TUTORIALDATA::FRISTGAME);
    isSlowMotion = false;
    ResumeAllZombies();
    SetGuideActive(false);
    // The equipment changes come before CompleteTutorial, whose save would otherwise be made
    // without them.
    system->userData.equipedItems[DataPlayerDefault::Default_SlotEqui2] = 1;
    UnlockGunByEvent(*system, 1, 0);
    SwitchItemsEquiped(*system);
    AppsflyerEventTracking::TrackEventCompleteTutorial(Counter(TUTORIALDATA::FRISTGAME));
    CompleteTutorial();
    TrackingManager::LogFirebase_TutorialComplete();
    // A skip is reported as a completion and as a skip, so completion counts include the players
    // who skipped.
    TrackingManager::LogFirebase_TutorialSkip();
}

// Switches the bot on and never off, unlike the toggle in FastPlay. Inside this class the plain
// name AutoPlay means this method, so the bot's type needs the leading colons.
void KTutorialManager::AutoPlay()
{
    KSystem* system = System();
    if (!system)
        return;
    ::AutoPlay* bot = system->autoPlay();
    bot->isAutoProcessMission = true;
    bot->isAutoPlayBattle = true;
    if (engine::GameObject* autoButton = GuideChild("AutoPlay"))
        autoButton->SetActiveRecursively(false);
    bot->CheckNewAction();
}

bool KTutorialManager::IsActiveTutorial2() const
{
    const KSystem* system = System();
    return system && system->userData.level == -1 && !isActiveTutorial2 && !IsFinished(TUTORIALDATA::INVIFRIEND) &&
           system->isNetworkAvailable();
}

bool KTutorialManager::IsActiveTutorialSniper()
{
    const KSystem* system = KSystem::instance();
    if (!system || !system->IsFirstTutorialDone() || isActiveTutorial3)
        return false;
    return !IsFinished(TUTORIALDATA::SNIPER) && system->isNetworkAvailable();
}

// Signals 25 and 33 count only at steps 26 and 27 of the first tutorial. AddIDNpcNext(25) at step
// 24 is dropped, not kept for later, and has to be raised again at step 26. Other ids are accepted
// at any step, even before their talk begins.
void KTutorialManager::AddIDNpcNext(int32_t idControlNPCNext)
{
    const int32_t step = Counter(TUTORIALDATA::FRISTGAME);
    if (idControlNPCNext == 25 && step != 26)
        return;
    if (idControlNPCNext == 33 && step != 27)
        return;
    stepNPCCanShow.push_back(idControlNPCNext);
}

void KTutorialManager::AddTutoAssistShow(int32_t id)
{
    if (std::find(tutoAssistCanShow.begin(), tutoAssistCanShow.end(), id) == tutoAssistCanShow.end())
        tutoAssistCanShow.push_back(id);
}

void KTutorialManager::LockAllControl(bool _isEnable)
{
    GuiManager* gui = Gui();
    if (engine::GameObject* lock = gui ? gui->lockAllControl.Get() : nullptr)
        lock->SetActiveRecursively(_isEnable);
}

engine::GameObject* KTutorialManager::CreateTutorialNodeOB()
{
    // The pool and the template are fetched on first use and kept for later calls. If either
    // cannot be had, the caller gets null.
    if (!spawnPool)
        spawnPool = engine::PoolManager::Get(kNodePool);
    if (!tutorialNodePrefab)
        tutorialNodePrefab = engine::Template::Load(kNodeTemplate);
    engine::SpawnPool* pool = spawnPool.Get();
    if (!pool || !tutorialNodePrefab)
        return nullptr;
    // The pool copies a built object: the template is built once, inactive, beside the pool.
    static engine::Ref<engine::GameObject> original;
    // The built object hangs under the pool and can be destroyed with it; the reference then reads
    // as empty and the object is built anew.
    if (!original) {
        original = engine::Instantiate(tutorialNodePrefab, pool->transform());
        if (!original)
            return nullptr;
        original->SetActive(false);
    }
    return pool->Spawn(*original.Get());
}

void KTutorialManager::FreeTutorialNodeOB(engine::Transform* trnNodeOB)
{
    engine::SpawnPool* pool = spawnPool.Get();
    if (trnNodeOB && pool)
        pool->Despawn(trnNodeOB->gameObject());
}

void KTutorialManager::LoadingSceneStart()
{
    isLoading = true;
}

void KTutorialManager::LoadingSceneEnd()
{
    isLoading = false;
    if (isDisAllLock) {
        LockAllControl(false);
        isDisAllLock = false;
    }
    KSystem* system = System();
    const bool onMap = system && system->curSceneID == SceneID::Map;
    // Only a first tutorial that is running outside the world map keeps the slow-motion flag
    // across a load.
    if (onMap || !isTutorialPlay)
        isSlowMotion = false;
    // A node meant for a different scene stays parked and is checked again after the next load.
    if (TutorialNode* parked = nodeShowNextScene.Get(); parked && system && parked->sceneShow == system->curSceneID) {
        // Emptied before ShowMe, so a node parked during that call is not wiped out.
        nodeShowNextScene = {};
        parked->ShowMe();
    }
    if (isNPCTalkNextScene && !IsFinished(TUTORIALDATA::FRISTGAME)) {
        ConfigTutorial* table = Table(TUTORIALDATA::FRISTGAME);
        const int32_t step = Counter(TUTORIALDATA::FRISTGAME);
        // The row is looked up from the current step, not remembered from when the talk was
        // parked. curTDATA is set first because ShowNPCTalk uses it to choose the playing flag and
        // the buttons.
        if (const TutorialConfig* row = table ? table->GetConfigByStep(step) : nullptr) {
            curTDATA = TUTORIALDATA::FRISTGAME;
            ShowNPCTalk(*row, step);
        }
        isNPCTalkNextScene = false;
    }
}

void KTutorialManager::SetGuideActive(bool active)
{
    if (engine::GameObject* guide = Guide())
        guide->SetActiveRecursively(active);
}

// Reaches only the zombies in the pool at this moment.
void KTutorialManager::SlowAllZombies()
{
    isSlowMotion = true;
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        for (ZombieBase* zombie : pool->Zombies())
            zombie->SetSlowMotion(kSlowMotionSpeed);
}

// Does not clear isSlowMotion; both callers do that themselves just before.
void KTutorialManager::ResumeAllZombies()
{
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        for (ZombieBase* zombie : pool->Zombies())
            zombie->ResumeSlowMotion();
}

// First tutorial battle.
void KCutsceneManager::OnFirstFrame()
{
    // Past step 1 there is no battle to start, so no load event is awaited.
    if (KTutorialManager::Counter(KTutorialManager::TUTORIALDATA::FRISTGAME) <= 1)
        if (LoadingManager* loading = LoadingManager::instance())
            loadEnd_ = loading->LoadingSceneEnd.Subscribe([this] { LoadingSceneEnd(); });
    // No frame updates are needed, since the work is started by the load event.
    gameObject()->SetActive(false);
}

void KCutsceneManager::LoadingSceneEnd()
{
    KSystem* system = System();
    if (!system)
        return;
    int32_t& counter = KTutorialManager::Counter(KTutorialManager::TUTORIALDATA::FRISTGAME);
    // A player above level 1 is taken past the tutorial: with an end step of 30 the counter goes
    // from 1 to 30, and the test below then starts nothing.
    if (system->level() > 1)
        counter = KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
    // When a condition fails the subscription stays, so the next finished load tries again.
    if (system->curSceneID != SceneID::Map || !system->isShowFirstPlay || counter != 1)
        return;
    // The mission has to be chosen before the switch to the loading state.
    system->curMissionSelect = GetIDBattleTutorial(*system);
    system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    // Dropped so that the end of the battle's own load does not start it a second time.
    loadEnd_ = {};
    if (!system->userData.abTestingManager.isInit)
        system->userData.abTestingManager = ABTestingManager{};
    system->userData.abTestingManager.Init(false);
    Destroy(gameObject());
}

SP_REGISTER_COMPONENT(KTutorialManager, "KTutorialManager", engine::Field("effText", &KTutorialManager::effText));
SP_REGISTER_COMPONENT(KCutsceneManager, "KCutsceneManager");
