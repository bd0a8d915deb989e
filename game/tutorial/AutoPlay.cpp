/*
 * Runs a bot off the screen manager's frame: ScreenFrame first lets FrameUpdate take a decision if
 * one is due, then runs the fighting step when the battle allows it. A decision is armed once with
 * a deadline and goes to the tutorial first, then to the mission screens. The fighting step drops
 * finished targets, looks for new ones, and then either reloads or turns and fires. Both search
 * and aiming share the held zombie, the held stone and the burst state, so every path that drops a
 * target must also release fire.
 */
#include "game/tutorial/AutoPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/GPWave.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/kinds/ZombieBoss1.h"
#include "game/enemies/preview/UiZombie3DController.h"
#include "game/player/hud/MainUIController.h"
#include "game/map/ControlMap2D.h"
#include "game/player/BattlePlayer.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/TargetPanel.h"
#include "game/profile/Guns.h"
#include "game/results/ControlResult.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/tutorial/TutorialNode.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/UIResultControl.h"

#include <cmath>
#include <limits>

namespace {

GuiManager* Gui()
{
    return GuiManager::Existing();
}

// Null when the system, the player or the gun is absent. AimOrigin and Looking then fall back to
// the plain view, while the ammunition and reload steps do nothing.
GunController* PlayerGun()
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    return player ? player->gun.Get() : nullptr;
}

bool Living(const ZombieBase& zombie)
{
    return zombie.GetLivingState() == ZombieLivingState::ZOMBIE_LIVING;
}

// Seen from the main camera, a wall stands between it and the zombie's head.
bool BehindWall(const ZombieBase& zombie, const engine::Transform* eye)
{
    // Without an eye no zombie counts as hidden, so the search goes on instead of rejecting them
    // all.
    return eye && zombie.isBehindWall(*eye);
}

bool PreviewOpen()
{
    KSystem* system = KSystem::instance();
    return system && system->isOpenIntroNewZombie && UiZombie3DController::PreviewShown();
}

bool TouchToPlayShown()
{
    LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
    engine::GameObject* touch = loading ? loading->touchToPlay.Get() : nullptr;
    return touch && touch->activeInHierarchy();
}

// Passes the touch-to-play prompt or the new-zombie preview of a battle that is loading.
void PassBattleScreens()
{
    LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
    if (!loading)
        return;
    // The prompt is tested first, so with both up one call passes only the prompt and leaves the
    // preview for a later one.
    if (TouchToPlayShown()) {
        loading->OnTouchToPlay();
    } else if (PreviewOpen()) {
        loading->IsReadyPlay2();
        UiZombie3DController::HideShownPreview();
    }
}

// The bot presses the running battle HUD's buttons, as a player's touches do.
MainUIEvent* Hud()
{
    return MainUIController::RunningHud();
}

void PressFire(bool pressed)
{
    if (MainUIEvent* hud = Hud())
        hud->SimulateFireButtonFressed(pressed);
}

// Shots leave along the player's own forward, so the bot turns the player; walls are seen from
// the main camera.
engine::Transform* PlayerView()
{
    return battleplayer::Body();
}

engine::Transform* Eye()
{
    PlayerController* player = Player();
    if (!player)
        return nullptr;
    // The player's own transform stands in when there is no main camera, so null here means there
    // is no player.
    if (engine::Camera* camera = player->mainCamera.Get())
        return camera->transform();
    return player->transform();
}

// Flying zombies and ceiling crawlers are scored without their height.
bool FlierOrCeilingCrawler(const ZombieBase& zombie)
{
    const ZombieModel model = zombie.GetZombieType();
    return model == ZombieModel::Desmodus || model == ZombieModel::CrawlCeiling;
}

// The stone-throwing boss's stones in flight; none while it is out of sight, immune or still
// throwing.
std::vector<engine::GameObject*> BossStones()
{
    std::vector<engine::GameObject*> found;
    KSystem* system = KSystem::instance();
    // The cast gives null for any other kind of boss as well as for no boss, and both end in an
    // empty list.
    auto* boss = system ? dynamic_cast<ZombieBoss1*>(system->boss.Get()) : nullptr;
    if (!boss || boss->GetLivingState() != ZombieLivingState::ZOMBIE_LIVING || boss->isImmune())
        return found;
    if (const engine::Transform* eye = Eye(); eye && boss->isBehindWall(*eye))
        return found;
    if (const ZombieStateManager* manager = boss->stateManager();
        manager && manager->currentState == ZombieState::Throw)
        return found;
    for (const engine::Ref<engine::GameObject>& stone : boss->stones)
        if (engine::GameObject* object = stone.Get(); object && object->activeInHierarchy())
            found.push_back(object);
    return found;
}

bool PlayerCanFight()
{
    PlayerController* player = Player();
    // While this fails the whole fighting step is skipped, so the held targets and the burst state
    // stay as they were until the player can fight again.
    if (!player || player->IsPow() || KTutorialManager::isSlowMotion)
        return false;
    return !battleplayer::IsDead();
}

} // namespace

void AutoPlay::ScreenFrame()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    AutoPlay* bot = system->autoPlay();
    bot->FrameUpdate();
    // The game state is read after the decision step, so a decision that changes it already counts
    // for the fight in the same frame.
    if (bot->isAutoPlayBattle && system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE &&
        !system->isGameEnded && PlayerCanFight())
        bot->UpdateAutoInBattle();
}

// RotateSpeed is in radians per second, since it is multiplied by the frame time to give the
// largest turn. At 0.75 the view turns about 43 degrees a second, so a quarter turn takes about
// 2.1 seconds.
AutoPlay::AutoPlay() : RotateSpeed(0.75f) {}

double AutoPlay::Now() const
{
    return engine::Time::realtimeSinceStartupAsDouble();
}

// Holds a single pending decision, not a queue: a second call moves the deadline. Called at 10.0 s
// it sets 11.5; called again at 11.0 it sets 12.5 and the first deadline is gone.
void AutoPlay::ScheduleNext()
{
    if (!isAutoProcessMission)
        return;
    needchecknewaction = true;
    timenewaction = Now() + kDecisionPause;
}

void AutoPlay::CheckNewAction()
{
    // Counts the wake even when mission mode is off, in which case ScheduleNext arms nothing.
    ++actionChecks;
    ScheduleNext();
}

void AutoPlay::FrameUpdate()
{
    if (!isAutoProcessMission || !needchecknewaction || !(Now() > timenewaction))
        return;
    // Cleared before the decision runs, because the branches below may call ScheduleNext; clearing
    // it afterwards would wipe out the decision they armed. A branch that doesn't arm one leaves
    // the bot idle until CheckNewAction is called.
    needchecknewaction = false;
    ++decisions;
    if ((KTutorialManager::isTutorialPlay || KTutorialManager::isTutorialPlay2 || KTutorialManager::isTutorialPlay3) &&
        UpdateAutoTutorial())
        return;
    UpdateAutoProcessMission();
}

bool AutoPlay::canProcessTutorialNPC() const
{
    // Only an open sub-screen of the map blocks the guide's tap; every other state, and a missing
    // system, allows it.
    const KSystem* system = KSystem::instance();
    return !(system && system->gameCurState() == GameState::GAME_STATE_MAP &&
             system->subMapState() != SubMapState::MAP_STATE_NONE);
}

bool AutoPlay::isInLoadingScene() const
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return false;
    if (system->gameCurState() == GameState::GAME_STATE_LOADING_SENCE)
        return true;
    // Loading reaches into the battle state: until the prompt and the preview are gone, the
    // tutorial steps must still wait.
    if (system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE)
        return TouchToPlayShown() || PreviewOpen();
    return false;
}

TutorialNode* AutoPlay::ShowingNode()
{
    std::map<int32_t, engine::Ref<TutorialNode>>* registry = nullptr;
    // The flags are tested in this order and only one registry is searched. The map runs by rising
    // key, so with nodes 3 and 7 both showing, node 3 is returned.
    if (KTutorialManager::isTutorialPlay)
        registry = &KTutorialManager::nodes;
    else if (KTutorialManager::isTutorialPlay2)
        registry = &KTutorialManager::nodes2;
    else if (KTutorialManager::isTutorialPlay3)
        registry = &KTutorialManager::nodes3;
    if (!registry)
        return nullptr;
    for (const auto& [step, ref] : *registry) {
        (void)step;
        if (TutorialNode* node = ref.Get(); node && node->isShowing)
            return node;
    }
    return nullptr;
}

// True means the decision was spent on the tutorial; false lets FrameUpdate hand the same decision
// to UpdateAutoProcessMission. The guide takes precedence over a showing node.
bool AutoPlay::UpdateAutoTutorial()
{
    GuiManager* gui = Gui();
    engine::GameObject* guide = gui ? gui->goNpc.Get() : nullptr;
    // The guide's taps are ignored while a scene loads, so the bot passes the loading first.
    if (guide && guide->activeInHierarchy() && canProcessTutorialNPC() && !isInLoadingScene()) {
        // The tap target inside the guide is looked up once and kept for later decisions. If it
        // isn't found, the decision is still spent and the next one is armed, so the lookup is
        // tried again.
        if (!TutorNPC)
            if (engine::Transform* target = guide->transform()->Find("back/backTran"))
                TutorNPC = target->gameObject();
        if (engine::GameObject* target = TutorNPC.Get())
            target->SendMessage("OnClick", {}, false);
        ScheduleNext();
        return true;
    }
    TutorialNode* node = ShowingNode();
    if (!node || isInLoadingScene())
        return false;
    // A slide hint (the first tutorial's view drag, the sniper tutorial's zoom slide) is slid, as
    // the player does; a tap on it would not count.
    if (node->idControl == node->DragControl()) {
        // Neither this slide nor the tap below arms another decision here; the next one waits for
        // CheckNewAction.
        node->OnDrag(engine::Vector2(10.0f, 10.0f));
        return true;
    }
    // The tap may end the node, so it is held through a reference that can be tested afterwards;
    // the HUD gets its click only if the node is still there.
    engine::Ref<TutorialNode> keep(node);
    // The hovered object is set for both the node's tap and the HUD's click, as it would be under
    // a real pointer, and must be cleared after them.
    engine::UICamera::hoveredObject = node->gameObject();
    node->gameObject()->SendMessage("OnClick", {}, false);
    const KSystem* system = KSystem::instance();
    if (keep && system && system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE)
        if (MainUIEvent* hud = Hud())
            hud->OnClick();
    engine::UICamera::hoveredObject = {};
    return true;
}

void AutoPlay::UpdateAutoProcessMission()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // A message box is handled before any screen and uses up the decision. The next one is armed
    // so that the screen beneath gets its turn after the pause.
    if (KMessageBox::IsInstanceValid() && KMessageBox::instance()->isShowing) {
        KMessageBox::instance()->Hide();
        ScheduleNext();
        return;
    }
    GuiManager* gui = Gui();
    switch (system->gameCurState()) {
    // The prompt or preview comes before a cutscene, and at most one of these is passed per
    // decision. The results are looked at in either case.
    case GameState::GAME_STATE_ACTION_PHRASE: {
        LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
        if (TouchToPlayShown() || PreviewOpen())
            PassBattleScreens();
        else if (CutSceneManager::isPlayingCutScene && CutSceneManager::IsInstanceValid())
            CutSceneManager::instance()->CutSceneDone();
        (void)loading;
        if (system->isGameEnded && gui) {
            UIResultControl* holder = gui->uiResultControl.Get();
            auto* results = holder ? dynamic_cast<ControlResult*>(holder->GetControlResult()) : nullptr;
            engine::GameObject* quit = results ? results->goBtnQuit.Get() : nullptr;
            // The results are closed only once their quit button is visible; before that the
            // decision does nothing.
            if (quit && quit->activeInHierarchy())
                results->Close();
        }
        return;
    }
    case GameState::GAME_STATE_LOADING_SENCE:
        PassBattleScreens();
        return;
    case GameState::GAME_STATE_MAP:
        break;
    default:
        return;
    }
    if (system->subMapState() == SubMapState::MAP_STATE_BATLE) {
        if (auto* equip = gui ? gui->lazyScreen<BattleEquip>(LazyScreen::battleEquip) : nullptr)
            equip->OnPlayClick();
        return;
    }
    // A mission is started only from the bare map: no sub-screen and no back button left. Anything
    // still open goes to the branch below.
    if (system->subMapState() == SubMapState::MAP_STATE_NONE && system->listBtnBack.empty()) {
        if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
            map->QuickPlay();
        return;
    }
    // Presses one back button per decision and arms the next, so stacked screens are left one by
    // one until the list is empty and the bare map branch can run.
    if (!system->listBtnBack.empty()) {
        if (engine::GameObject* back = system->listBtnBack.front().Get()) {
            engine::UICamera::hoveredObject = back;
            back->SendMessage("OnClick", {}, false);
            engine::UICamera::hoveredObject = {};
        }
        ScheduleNext();
    }
}

bool AutoPlay::AimPoint(ZombieBase& zombie, engine::Vector3& point)
{
    ZombiePartDetectOnHit* head = zombie.headPart.Get();
    FastCollider* collider = head ? head->fastCollider.Get() : nullptr;
    // On failure the point is left unset, so callers must check the result before using it.
    if (!collider || collider->colliderNodes.empty())
        return false;
    point = collider->colliderNodes.front().GetWorldCenter();
    return true;
}

bool AutoPlay::AimPoint(engine::GameObject& stoneObject, engine::Vector3& point)
{
    FastCollider* collider = stoneObject.GetComponentInChildren<FastCollider>(true);
    if (!collider || collider->colliderNodes.empty()) {
        // A stone without collider nodes is aimed at by its own position. This overload therefore
        // always gives a point, and callers may ignore its result.
        point = stoneObject.transform()->position();
        return true;
    }
    point = collider->colliderNodes.front().GetWorldCenter();
    return true;
}

engine::Vector3 AutoPlay::AimOrigin(const engine::Transform& view) const
{
    GunController* gun = PlayerGun();
    // The crossbow's aim is measured from its direction line, not from the view. Looking and
    // AimError both go through here, so the drop and the angle share one starting point.
    if (gun && gun->gunID == kCrossbowGunId)
        if (engine::GameObject* line = gun->directionLineForCrossbow.Get())
            return line->transform()->position();
    return view.position();
}

engine::Vector3 AutoPlay::LookForDrop(const engine::Vector3& origin, const engine::Vector3& target, float speed,
                                      float gravity)
{
    const engine::Vector3 offset = target - origin;
    const engine::Vector3 across(offset.x, 0.0f, offset.z);
    const float d = across.magnitude();
    // The slope below divides by gravity times distance, so a target straight above or below, or a
    // zero gravity, is looked at directly.
    if (d <= 0.0f || speed <= 0.0f || gravity <= 0.0f)
        return target;
    const float v2 = speed * speed;
    // With speed 20, gravity 10 and a level target 24 away, v2 is 400 and reach is 160000 - 57600
    // = 102400, whose root is 320. The slope is (400 - 320) / 240 = 1/3, so the look point is 8
    // above the target.
    const float reach = v2 * v2 - gravity * (gravity * d * d + 2.0f * offset.y * v2);
    // A negative reach has no real root and means the target is out of range; slope 1 is the 45
    // degree launch. Subtracting the root picks the flatter arc, adding it would give the high
    // one.
    const float slope = reach < 0.0f ? 1.0f : (v2 - std::sqrt(reach)) / (gravity * d);
    // The height is counted from the origin, not from the target, because the target's height
    // difference is already part of the slope.
    return origin + across + engine::Vector3(0.0f, d * slope, 0.0f);
}

engine::Vector3 AutoPlay::Looking(const engine::Vector3& aim, const engine::Transform& view) const
{
    GunController* gun = PlayerGun();
    if (!gun || gun->gunID != kCrossbowGunId)
        return aim;
    const engine::Vector3 gravity = engine::Physics::gravity();
    // Only the length of the gravity vector is used; the drop is taken to be straight down.
    return LookForDrop(AimOrigin(view), aim, DirectionLine::velocity, gravity.magnitude());
}

float AutoPlay::AimError(const engine::Vector3& aimPoint, const engine::Transform& view) const
{
    // With the crossbow the error is measured against the raised look point, so a small error
    // means the arrow's arc is lined up, not the straight line.
    const engine::Vector3 direction = Looking(aimPoint, view) - AimOrigin(view);
    if (direction.magnitude() <= 0.0f)
        return 0.0f;
    return engine::Vector3::Angle(direction, view.forward());
}

bool AutoPlay::WithinReach(const engine::Vector3& aimDirection)
{
    const float length = aimDirection.magnitude();
    // The limit is about 76 degrees up or down. A direction of (3, 4, 0) gives 0.8 and passes; (1,
    // 5, 0) gives about 0.98 and is refused. Testing the length first avoids dividing by zero.
    return length > 0.0f && std::fabs(aimDirection.y / length) <= kSteepestAim;
}

engine::Vector3 AutoPlay::RotateTowards(const engine::Vector3& forward, const engine::Vector3& target, float maxRadians)
{
    // The target is scaled to the length of forward and the length change is set to 0, so only the
    // direction moves.
    return engine::Vector3::RotateTowards(forward, target.normalized() * forward.magnitude(), maxRadians, 0.0f);
}

void AutoPlay::UpdateAutoInBattle()
{
    // The player's step and the GUI's both may run it; it fights once per frame.
    const int64_t frame = engine::Time::frameCount();
    if (frame == lastBattleFrame_)
        return;
    lastBattleFrame_ = frame;
    CheckForBuyBullet();
    CheckForRage();
    // Dropping comes before searching, so a target that dies can be replaced within the same
    // frame.
    CheckRemoveIfTargetDie();
    CheckFindTarget();
    if (!curtargetzombie && !stone)
        CheckForReload();
    else
        RotateTowardsTarget();
}

void AutoPlay::CheckForBuyBullet()
{
    KSystem* system = KSystem::instance();
    GunController* gun = PlayerGun();
    if (!system || !gun)
        return;
    MainUIEvent* hud = Hud();
    // Buys when fewer than two clips are left: with a clip of 30, at 59 bullets but not at 60. The
    // check runs on every fighting step, so buying goes on until the count is reached or no more
    // can be bought.
    if (GetCurBulletGun(*system, gun->gunID) < gun->clipSize * 2 && CheckCanBuySomeBullet(*system, gun->gunID) && hud)
        hud->BtnBulletOnClick();
}

void AutoPlay::CheckForRage()
{
    ZombiePoolManager* pool = ZombiePoolManager::Current();
    Gameplay* battle = Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr;
    MainUIEvent* hud = Hud();
    // Rage is kept back until the player is low on health and at least one zombie is active, so it
    // isn't spent on an empty field.
    if (hud && hud->ReadyForRage() && pool && pool->NumOfActiveZombie() > 0 && battle && battle->isPlayerLowHP)
        hud->BtnPowOnClick();
}

void AutoPlay::CheckRemoveIfTargetDie()
{
    // The button and isShot are reset together; otherwise the next burst would keep the old start
    // time and not be counted.
    const auto release = [this] {
        PressFire(false);
        isShot = false;
    };
    if (ZombieBase* zombie = curtargetzombie.Get(); zombie && !Living(*zombie)) {
        curtargetzombie = {};
        release();
    } else if (curtargetzombie && !curtargetzombie.Get()) {
        curtargetzombie = {};
        release();
    }
    if (stone && (!stone.Get() || !stone->activeInHierarchy())) {
        stone = {};
        release();
    }
    // Drops even a living target once fire has been held for over a second, so one that doesn't
    // die can't hold the bot forever. The search that follows scores all candidates afresh and may
    // pick the same one.
    if (isShot && engine::Time::time() > timestartshot + kLongestBurst) {
        curtargetzombie = {};
        stone = {};
        release();
    }
}

void AutoPlay::CheckFindTarget()
{
    // A held target is kept until it is dropped, even if a better one appears. A zombie and a
    // stone can be held together; RotateTowardsTarget then serves the stone.
    if (!curtargetzombie)
        FindTargetZombie();
    if (!stone)
        FindStone();
}

void AutoPlay::FindTargetZombie()
{
    ZombiePoolManager* pool = ZombiePoolManager::Current();
    engine::Transform* view = PlayerView();
    if (!pool || !view)
        return;
    engine::Transform* eye = Eye();
    const engine::Vector3 from = view->position();
    // Lower scores are better, so starting at infinity lets the first valid candidate in.
    float best = std::numeric_limits<float>::infinity();
    ZombieBase* chosen = nullptr;
    for (const engine::Ref<ZombieBase>& ref : pool->zombiesSpawned) {
        ZombieBase* zombie = ref.Get();
        if (!zombie || !Living(*zombie) || BehindWall(*zombie, eye) || zombie->isImmune())
            continue;
        engine::Vector3 at = zombie->transform()->position();
        engine::Vector3 aim;
        // Reach is tested on the real aim point, before the heights are flattened below, because
        // the view must still be able to turn there.
        if (!AimPoint(*zombie, aim) || !WithinReach(aim - AimOrigin(*view)))
            continue;
        // Flattening affects only the score. A flier 3 across and 4 up counts as 3 away instead of
        // 5, so its distance part is 30 instead of 50.
        if (FlierOrCeilingCrawler(*zombie)) {
            at.y = from.y;
            aim.y = from.y;
        }
        // One unit of distance weighs as much as 40 degrees of turning. A zombie 5 away and 40
        // degrees off scores 60 and beats one 7 away straight ahead, which scores 70.
        const float score = Score(engine::Vector3::Distance(from, at), AimError(aim, *view));
        // The strict comparison keeps the earlier entry of the spawned list on a tie.
        if (score < best) {
            best = score;
            chosen = zombie;
        }
    }
    if (chosen)
        curtargetzombie = engine::Ref<ZombieBase>(chosen);
}

void AutoPlay::FindStone()
{
    engine::Transform* view = PlayerView();
    if (!view)
        return;
    float best = std::numeric_limits<float>::infinity();
    engine::GameObject* chosen = nullptr;
    // No wall test is made for the single stones; BossStones has already tested whether the boss
    // itself is hidden. Unlike fliers, stones are scored with their height.
    for (engine::GameObject* candidate : BossStones()) {
        if (!candidate || !candidate->activeInHierarchy())
            continue;
        engine::Vector3 aim;
        AimPoint(*candidate, aim);
        if (!WithinReach(aim - AimOrigin(*view)))
            continue;
        const float score = Score(engine::Vector3::Distance(view->position(), candidate->transform()->position()),
                                  AimError(aim, *view));
        if (score < best) {
            best = score;
            chosen = candidate;
        }
    }
    if (chosen)
        stone = chosen;
}

void AutoPlay::CheckForReload()
{
    GunController* gun = PlayerGun();
    // Any clip that isn't full is topped up, since this runs only while there is nothing to shoot
    // at.
    if (MainUIEvent* hud = Hud(); gun && gun->curBullet() < gun->clipSize && hud)
        hud->ReloadBtnOnClick();
}

void AutoPlay::RotateTowardsTarget()
{
    engine::Transform* view = PlayerView();
    if (!view)
        return;
    engine::Vector3 aim;
    // A stone takes precedence over a held zombie, which stays held and is turned to again once
    // the stone is gone.
    if (engine::GameObject* target = stone.Get())
        AimPoint(*target, aim);
    else if (ZombieBase* zombie = curtargetzombie.Get()) {
        if (!AimPoint(*zombie, aim))
            return;
    } else
        return;
    // This direction includes the crossbow's drop, while the search tested the straight one, so a
    // target that passed there can still be too steep here.
    const engine::Vector3 direction = Looking(aim, *view) - AimOrigin(*view);
    if (!WithinReach(direction)) {
        // A target that has moved straight above or below the view is dropped; the next step
        // chooses one the view can turn to.
        curtargetzombie = {};
        stone = {};
        PressFire(false);
        isShot = false;
        return;
    }
    const float error = AimError(aim, *view);
    if (error > kAimTolerance) {
        // At 50 frames a second the step is 0.75 × 0.02 = 0.015 radians, a little under 0.9
        // degrees. Fire that is already held isn't released while the view catches up with a
        // moving target.
        const engine::Vector3 forward =
            RotateTowards(view->forward(), direction, RotateSpeed * engine::Time::deltaTime());
        // Looking along the world's up has no defined roll, which is why steep directions are
        // turned away before this point.
        view->rotation(engine::Quaternion::LookRotation(forward, engine::Vector3::up()));
        return;
    }
    PressFire(true);
    // The press is repeated each frame, but the start time and the counter are set only on the
    // first, so the burst limit is measured from there.
    if (!isShot) {
        isShot = true;
        timestartshot = engine::Time::time();
        ++firePresses;
    }
}

// Fires only if the view already points at the given target: it neither turns the view nor touches
// isShot or the start time, so the burst limit doesn't apply to it. A stone takes precedence over
// the record.
void AutoPlay::AutoShotWhenRage(const ZombieSpawned* record, engine::GameObject* stoneTarget)
{
    engine::Transform* view = PlayerView();
    if (!view)
        return;
    engine::Vector3 aim;
    if (stoneTarget) {
        AimPoint(*stoneTarget, aim);
    } else if (record && record->zombieBase) {
        if (!AimPoint(*record->zombieBase.Get(), aim))
            return;
    } else {
        return;
    }
    // The limit itself is excluded here, whereas RotateTowardsTarget also fires at exactly 1
    // degree.
    if (AimError(aim, *view) < kAimTolerance)
        PressFire(true);
}
