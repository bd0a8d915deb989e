// Gameplay: the frame step with the rage and its auto-aim, the troll's servants, the AR planes,
// and the crossbow target battles.
#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleScene.h"
#include "game/battle/DeathKeys.h"
#include "game/battle/Gameplay.h"
#include "game/player/FastCollider.h"
#include "game/enemies/BattleZombies.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/fx/ControlEffectObject.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigCrossbowMission.h"
#include "game/data/ConfigCrossbowObject.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/event_modes/TargetObject.h"
#include "game/player/hud/BattleHud.h"
#include "game/player/BattlePlayer.h"
#include "game/tutorial/AutoPlay.h"

namespace {

constexpr int32_t kRocky = 9, kButcher = 21;
// Compared with the state number in ZombieInfo, so they must stay in step with the zombies' own
// state values.
constexpr int32_t kStateAppear = 7, kStateThrow = 11;
constexpr int32_t kCrossbow = 18;

using battlezombies::Info;

// Null for an empty handle as well as for an object without a ZombieBase, so callers need one
// check.
ZombieBase* ZombieOn(const engine::Ref<engine::GameObject>& zombie)
{
    return zombie ? zombie->GetComponent<ZombieBase>() : nullptr;
}

engine::Vector3 PlayerPosition()
{
    return battleplayer::Position();
}

// The crossbow is aimed from a point the scene supplies, other guns from the player's position.
// AimAt and the target tracking in AutoFindTarget both use this, so the turn and the tracking
// agree on the direction.
engine::Vector3 AimOrigin()
{
    if (battleplayer::GunId() == kCrossbow)
        return battlescene::AimOrigin();
    return PlayerPosition();
}

} // namespace

// Runs one frame of the battle. Nothing advances before the game has started or during a cutscene,
// so the rage and servant timers stand still then. The crossbow target modes run their own step
// and skip everything else.
void Gameplay::FrameUpdate()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isGameStarted)
        return;
    if (CutSceneManager::isPlayingCutScene)
        return;
    const MissionType kind = system->missiontype;
    if (kind == MissionType::CrossbowEventTrialTarget || kind == MissionType::CrossbowEventTrialBullseye) {
        UpdateSpawnTargetObject();
        return;
    }
    const float dt = engine::Time::deltaTime();

    // Rage.
    GPWave* wave = CurrentWave();
    // The rage moves at most one state per frame: BeginSlow, SlowMotion, Nomal, None. While the
    // current wave has no zombie records it stays in its present state.
    if (wave && !wave->zombieList.empty()) {
        switch (zombiesState) {
        case eZombiesState::BeginSlow:
            // Clears what the last rage left behind. A kept target would be followed instead of a
            // new one being chosen, and a kept stone would take priority over the target.
            target.reset();
            stone = {};
            tweener1.reset();
            battleplayer::Immortal();
            battleplayer::Pow();
            currentTimePow = 0.0f;
            zombiesState = eZombiesState::SlowMotion;
            SlowMotionZombie();
            CutSceneManager::SetCameraAnimSpeed(0.02f);
            break;
        case eZombiesState::SlowMotion:
            currentTimePow += dt;
            // When the time is up the state changes at once, but the aim below still runs for this
            // frame. The zombies get their speed back in the next frame's Nomal step.
            if (timePow <= currentTimePow) {
                currentTimePow = 0.0f;
                zombiesState = eZombiesState::Nomal;
                battleplayer::ResetArrowVelocity();
            }
            // With nothing left to aim at, the timer is filled up so that the next SlowMotion step
            // ends the rage early. If the rage has just ended anyway, the Nomal step sets the
            // timer back to zero.
            if (!AutoFindTarget())
                currentTimePow = timePow;
            break;
        case eZombiesState::Nomal:
            for (const ZombieSpawned& z : wave->zombieList)
                if (ZombieBase* zombie = ZombieOn(z.zombieTrans))
                    zombie->ResumeSlowMotion();
            // The boss is kept apart from zombieList, so the loop above does not reach it.
            if (ZombieBase* boss = IsBossBattle() ? ZombieOn(wave->zombileBoss.zombieTrans) : nullptr)
                boss->ResumeSlowMotion();
            battleplayer::UnPow();
            currentTimePow = 0.0f;
            battlehud::BeginDisableFireEffect();
            zombiesState = eZombiesState::None;
            CutSceneManager::SetCameraAnimSpeed(1.0f);
            break;
        case eZombiesState::None:
            break;
        }
    }

    // Servants.
    switch (currentZombieServantState) {
    // The troll's call runs over several frames: kill the servants, wait two seconds, send out the
    // next wave's. The pause leaves time between the deaths and the new arrivals.
    case ZombieServant::KillAllZombieServant:
        KillAllZombieServant();
        currentZombieServantState = ZombieServant::WaitingForZombieServantDead;
        timeDead = 0.0f;
        break;
    case ZombieServant::WaitingForZombieServantDead:
        timeDead += dt;
        // The spawn itself happens on the following frame, when the new state is read.
        if (timeDead >= 2.0f)
            currentZombieServantState = ZombieServant::SpawnZombieServant;
        break;
    case ZombieServant::SpawnZombieServant:
        SpawnZombieServant();
        currentZombieServantState = ZombieServant::None;
        break;
    case ZombieServant::None:
        break;
    }

    if (kind == MissionType::Challenge || UseChallenge)
        UpdateChallengeObjective();

    // AR planes.
    if (kind == MissionType::AR) {
        // Pairs the zombie waiting longest with the plane found first and uses each plane once.
        // With three zombies and two planes, two pairs start and the third zombie stays queued
        // until another plane arrives.
        while (!ARZombieQueue.empty() && !ARPlanes.empty()) {
            const ZombieIndexTime entry = ARZombieQueue.front();
            engine::Ref<engine::GameObject> plane = ARPlanes.front();
            // entry and plane are copies taken above, so they stay valid once their places in the
            // containers are removed.
            ARZombieQueue.pop_front();
            ARPlanes.erase(ARPlanes.begin());
            StartRoutine(SpawnZombieDelay(3.0f, currWaveBattle, entry.index, plane));
            if (engine::GameObject* go = plane.Get())
                if (engine::Transform* portal = go->transform()->Find("GroundPortal"))
                    portal->gameObject()->SetActive(true);
        }
        if (battlehud::TakePlaneOvertime()) {
            battlehud::ActiveAlert(3.0f, "Bonus zombies have escaped", 15, "FF0000", 100);
            StartRoutine(EndWaveNormalByTime(4.0f));
        }
    }
}

// Asks for the rage; the slowing itself starts in the next FrameUpdate that reaches it. A call
// while a rage is running is ignored, so it neither restarts nor lengthens it.
void Gameplay::SlowMotionZombies()
{
    if (zombiesState == eZombiesState::None)
        zombiesState = eZombiesState::BeginSlow;
}

// Slows the current wave to a fiftieth of normal speed, the same factor FrameUpdate gives the
// camera animation. The boss needs its own call because it is not in zombieList.
void Gameplay::SlowMotionZombie()
{
    GPWave* wave = CurrentWave();
    if (!wave)
        return;
    for (const ZombieSpawned& z : wave->zombieList)
        if (z.zombieTrans)
            battlezombies::SetSlowMotion(z.zombieTrans, 0.02f);
    if (IsBossBattle() && wave->zombileBoss.zombieTrans)
        battlezombies::SetSlowMotion(wave->zombileBoss.zombieTrans, 0.02f);
}

// A target must be set up, alive and still have its head, since the head is what the rage aims at.
// One behind a wall qualifies only if the caller honours armour piercing and the current gun has
// it.
bool Gameplay::IsEligible(const ZombieSpawned& z, bool honourArmourPiercing) const
{
    if (!z.zombieTrans)
        return false;
    const battlezombies::ZombieInfo info = Info(z.zombieTrans);
    if (!info.exists || !info.initialized || info.dead || !info.hasHead)
        return false;
    if (!info.behindWall)
        return true;
    if (!honourArmourPiercing)
        return false;
    return battleplayer::GunPiercesArmour();
}

// Starts a turn of the view towards the point, lasting timeChangeTarget, and keeps it in tweener1
// so AutoFindTarget can tell when it is over.
void Gameplay::AimAt(const engine::Vector3& point)
{
    const engine::Vector3 direction = (point - AimOrigin()).normalized();
    const engine::Vector3 from = battleplayer::Forward();
    // The starting direction is captured by value, so the turn does not read back the view it is
    // changing. Each step is normalized because a blend of two unit vectors is shorter than one:
    // halfway between (1,0,0) and (0,0,1) is (0.5,0,0.5), about 0.71 long.
    auto turn = engine::Tweens::To<engine::Vector3>(
        [from] { return from; }, [](const engine::Vector3& v) { battleplayer::SetForward(v.normalized()); },
        direction, timeChangeTarget);
    turn->SetEase(engine::Ease::Linear);
    tweener1 = turn;
}

// Keeps the rage on a target and returns whether anything is left to aim at; false makes
// FrameUpdate end the rage early. It chooses when there is no target or the target is a boss, and
// otherwise follows the one it has.
bool Gameplay::AutoFindTarget()
{
    GPWave* wave = CurrentWave();
    if (!wave)
        return false;
    const engine::Vector3 player = PlayerPosition();
    // A boss is chosen afresh on each call, so a stone or servant that comes nearer can take the
    // aim from it. An ordinary zombie is kept until it is dropped below.
    const bool targetIsBoss = target && Info(target->zombieTrans).isBoss;
    if (!target || targetIsBoss) {
        float best = std::numeric_limits<float>::max();
        target.reset();
        if (!IsBossBattle()) {
            for (const ZombieSpawned& z : wave->zombieList) {
                if (!IsEligible(z, true))
                    continue;
                const float d = (Info(z.zombieTrans).headPoint - player).magnitude();
                if (d < best) {
                    best = d;
                    target = z;
                }
            }
        } else {
            const ZombieSpawned& boss = wave->zombileBoss;
            const battlezombies::ZombieInfo bossInfo = Info(boss.zombieTrans);
            if (bossInfo.exists && !bossInfo.dead) {
                // The boss's distance is the mark to beat. With the boss at 20, a stone at 12 and
                // a servant at 9, best goes from 20 to 12 to 9 and the servant is chosen.
                best = (bossInfo.rootPosition - player).magnitude();
                target = boss;
                const bool rocky = bossInfo.model == kRocky;
                if (rocky || bossInfo.model == kButcher) {
                    stone = {};
                    // While this model is in its throwing state its projectiles are ignored and
                    // the aim stays on the boss or a nearer servant.
                    if (!(rocky && bossInfo.state == kStateThrow)) {
                        for (const engine::Ref<engine::GameObject>& projectile : bossInfo.projectiles) {
                            engine::GameObject* go = projectile.Get();
                            if (!go || !go->activeInHierarchy())
                                continue;
                            const float d = (go->transform()->position() - player).magnitude();
                            if (d < best) {
                                best = d;
                                stone = projectile;
                            }
                        }
                    }
                }
            }
            for (const ZombieSpawned& z : wave->zombieList) {
                if (!IsEligible(z, true))
                    continue;
                const float d = (Info(z.zombieTrans).rootPosition - player).magnitude();
                if (d < best) {
                    best = d;
                    target = z;
                    // The stone has to be dropped here, because the aiming step below prefers a
                    // stone to the target.
                    stone = {};
                }
            }
        }
        // The old turn is brought to its end before a new one starts. Two running at once would
        // both set the view's direction, and the new one would begin from a moving one.
        if (tweener1) {
            tweener1->Complete();
            tweener1.reset();
        }
        if (engine::GameObject* go = stone.Get()) {
            // At the middle of the stone's first capsule, where a shot meets it.
            const FastCollider* capsules = go->GetComponent<FastCollider>();
            AimAt(capsules && !capsules->colliderNodes.empty() ? capsules->colliderNodes.front().GetWorldCenter()
                                                               : go->transform()->position());
        }
        else if (target)
            AimAt(Info(target->zombieTrans).headPoint);
    } else {
        const battlezombies::ZombieInfo info = Info(target->zombieTrans);
        // Drops a target that is gone, not set up or dead, or that is still appearing with headHP
        // at 1. The next call then chooses another.
        if ((info.exists && !info.initialized) || info.dead || (info.state == kStateAppear && info.headHP == 1) ||
            !info.exists) {
            target.reset();
        } else if (!tweener1 || !tweener1->IsPlaying()) {
            // While a turn is playing it controls the view. Once it is over, the view is put
            // straight onto the head each frame, so it follows a moving target.
            battleplayer::SetForward((info.headPoint - AimOrigin()).normalized());
        }
    }
    // The rage turns the view; the automatic player pulls the trigger once it is on the target.
    if (KSystem* system = KSystem::instance(); system && system->autoPlay()->isAutoPlayBattle)
        system->autoPlay()->AutoShotWhenRage(target ? &*target : nullptr, stone.Get());
    if (target || stone)
        return true;
    // Having dropped a target does not end the rage if others remain. Zombies behind a wall do not
    // count here, even with a piercing gun, so they cannot keep it going by themselves.
    for (const ZombieSpawned& z : wave->zombieList)
        if (IsEligible(z, false))
            return true;
    if (IsBossBattle()) {
        const battlezombies::ZombieInfo bossInfo = Info(wave->zombileBoss.zombieTrans);
        if (bossInfo.exists && !bossInfo.dead)
            return true;
    }
    return false;
}

// Just sets the state; FrameUpdate does the work. A call in the middle of a cycle starts it again
// from the kill step.
void Gameplay::TrollCallServant()
{
    currentZombieServantState = ZombieServant::KillAllZombieServant;
}

void Gameplay::KillAllZombieServant()
{
    // Spawning stops first, so no servant is released while the others are being removed.
    StopAllSpawnZombieCoroutine();
    if (GPWave* wave = CurrentWave()) {
        // Copy the handles: removing a servant reports back and may touch the wave's records.
        std::vector<engine::Ref<engine::GameObject>> servants;
        for (const ZombieSpawned& z : wave->zombieList) {
            const battlezombies::ZombieInfo info = Info(z.zombieTrans);
            // Servants that have not begun acting are left alone; SpawnZombieServant deals with
            // their records when their wave comes round again.
            if (z.zombieTrans && info.startedAction && !info.isBoss)
                servants.push_back(z.zombieTrans);
        }
        // A servant dies at once (body-below hit), its death effect plays and it is removed by force.
        for (const engine::Ref<engine::GameObject>& servant : servants) {
            if (ZombieBase* z = ZombieOn(servant)) {
                const engine::Vector3 at = z->transform()->position();
                z->DeadImmediate(at, ZombiePart::BodyBelow);
                if (ControlEffectObject* effects = ControlEffectObject::instance())
                    effects->ZombieServantDead(at);
                z->Despawn(true);
            }
        }
    }
    // Set after the loop because each removal reports back and lowers the counters. The one that
    // remains is the boss.
    currZombieActive = 1;
    currZombieAlive = 1;
}

void Gameplay::SpawnZombieServant()
{
    // Without waves there is nothing to take in turn.
    if (numberWaveBattle <= 0 || gamePlayWaves.empty())
        return;
    // Goes round the waves: with three of them the index runs 0, 1, 2 and back to 0, so the troll
    // can keep calling.
    currWaveBattle = (currWaveBattle + 1) % numberWaveBattle;
    GPWave* wave = CurrentWave();
    if (!wave)
        return;
    for (ZombieSpawned& z : wave->zombieList) {
        ZombieBase* again = ZombieOn(z.zombieTrans);
        if (again && again->isDespawned && !again->gameObject()->activeSelf()) {
            // A servant removed in an earlier turn went back to the pool, where nothing runs it:
            // set up again there it would be released and counted, yet never come out. It takes
            // a pooled instance anew, in place of the one it gave back.
            ZombieSpawned pooled = SpawnInitZombieType(z.zombieId, z.zombieType);
            z.zombieTrans = pooled.zombieTrans;
            z.zombieBase = pooled.zombieBase;
        } else if (!z.zombieTrans) {
            ZombieSpawned pooled = SpawnInitZombieType(z.zombieId, z.zombieType);
            z.zombieTrans = pooled.zombieTrans;
            z.zombieBase = pooled.zombieBase;
            // Raised in this branch alone, where the record held no instance before. The other two
            // replace or restart one it already had.
            ++curSpawnedZombie[z.zombieType];
        } else if (again) {
            // Back into the pool's spawned list with a fresh start.
            again->Init(z.zombieId, currBattle ? currBattle->biasHealthZombie : 1.0f);
            if (ZombiePoolManager* pool = ZombiePoolManager::Current()) {
                const auto listed =
                    std::find_if(pool->zombiesSpawned.begin(), pool->zombiesSpawned.end(),
                                 [again](const engine::Ref<ZombieBase>& r) { return r.Get() == again; });
                // Added only when missing, because an instance that was not removed is still in
                // the list and a second entry would repeat it.
                if (listed == pool->zombiesSpawned.end())
                    pool->zombiesSpawned.push_back(again);
            }
        }
        if (z.zombieTrans)
            deathkeys::Erase(deadReported_, DeathKey(z.zombieTrans));
    }
    // Comes last, so the records have their instances before the release is planned from them.
    CalculateSpawnZombie(0.0f, currWaveBattle);
}

void Gameplay::AddARPlane(engine::GameObject* plane)
{
    StartRoutine(AddARPlaneDelay(3.0f, plane));
    battlehud::HighlightScanningProgressBar();
}

// The plane is taken as a handle by value, so the routine keeps its own copy over the wait.
// FrameUpdate can pair the plane with a zombie once it is in ARPlanes, three seconds after it was
// found.
engine::Routine Gameplay::AddARPlaneDelay(float seconds, engine::Ref<engine::GameObject> plane)
{
    co_await engine::WaitSeconds(seconds);
    ARPlanes.push_back(plane);
    battlehud::StopDetectPlane();
    battlehud::ResetScanningProgressBar();
}

// --- crossbow target battles

namespace {

// Builds the battle's targets from the rows of its mission. The old list is cleared before the
// checks, so a missing table or battle leaves it empty. Rows whose object or prefab cannot be
// found are skipped, so there can be fewer targets than rows.
void PlaceTargets(Gameplay& battle, ConfigCrossbowMission* table)
{
    battle.targetObjects.clear();
    if (!table || !battle.currBattle)
        return;
    engine::World* world = engine::World::Current();
    if (!world)
        return;
    engine::GameObject* parent = world->CreateObject("Target");
    ConfigCrossbowObject* objects = ConfigManager::instance().configCrossbowObject();
    for (const ConfigCrossbowMissionRecord* row : table->GetRecordsByMission(battle.currBattle->missionID)) {
        const ConfigCrossbowObjectRecord* object = objects ? objects->GetRecordsById(row->ObjectId) : nullptr;
        if (!object)
            continue;
        auto source = engine::Template::Load("Prefab/Item/" + object->ObjectName);
        if (!source)
            continue;
        engine::GameObject* go = engine::Instantiate(source, parent->transform());
        if (!go)
            continue;
        // The component may sit on a child of the prefab. One is added to the root when there is
        // none, so that every listed target can be set up and counted.
        TargetObject* targetObject = go->GetComponentInChildren<TargetObject>(true);
        if (!targetObject)
            targetObject = go->AddComponent<TargetObject>();
        targetObject->SetUp(*row);
        battle.targetObjects.push_back(targetObject);
    }
}

// A target still appearing counts as up, so the next one is not hurried while it comes out.
bool IsUp(const TargetObject& t)
{
    return t.status == TargetObject::ObjectState::Appear || t.status == TargetObject::ObjectState::Active;
}

} // namespace

void Gameplay::InitForSpecialWeaponTrial1()
{
    PlaceTargets(*this, ConfigManager::instance().configMissionCrossbowTrialTarget());
}

void Gameplay::InitForSpecialWeaponTrial4()
{
    PlaceTargets(*this, ConfigManager::instance().configMissionCrossbowTrialBullseye());
}

// Shows the targets due at time zero straight away, without waiting for the countdown in
// UpdateSpawnTargetObject.
void Gameplay::CallActiveObjectImmediately()
{
    for (const engine::Ref<TargetObject>& ref : targetObjects)
        if (TargetObject* t = ref.Get(); t && t->startfrom == 0.0f && t->status == TargetObject::ObjectState::InActive)
            t->Active();
}

void Gameplay::UpdateSpawnTargetObject()
{
    const float dt = engine::Time::deltaTime();
    for (const engine::Ref<TargetObject>& ref : targetObjects) {
        TargetObject* t = ref.Get();
        if (!t || t->status != TargetObject::ObjectState::InActive)
            continue;
        // startfrom is the time left and runs down only while the target is inactive. A target at
        // 1.5 with frames of 0.5 seconds comes out on the third frame.
        t->startfrom -= dt;
        if (t->startfrom <= 0.0f)
            t->Active();
    }
}

bool Gameplay::HaveActiveObject() const
{
    for (const engine::Ref<TargetObject>& ref : targetObjects)
        if (const TargetObject* t = ref.Get(); t && IsUp(*t))
            return true;
    return false;
}

// Does nothing while a target is up. Otherwise it shortens the wait for the next one, or wins the
// battle when none is left waiting.
void Gameplay::CheckSpawnNextObject()
{
    if (HaveActiveObject())
        return;
    float m = 1000.0f;
    bool waiting = false;
    for (const engine::Ref<TargetObject>& ref : targetObjects) {
        const TargetObject* t = ref.Get();
        if (t && t->status == TargetObject::ObjectState::InActive) {
            waiting = true;
            m = std::min(m, t->startfrom);
        }
    }
    if (waiting) {
        // Moves the waiting targets forward by the same amount, so the first is two seconds away
        // and the gaps stay. Waits of 5 and 8 give m = 5, each loses 3, and they become 2 and 5. A
        // first wait of two seconds or less is left as it is.
        if (m > 2.0f)
            for (const engine::Ref<TargetObject>& ref : targetObjects)
                if (TargetObject* t = ref.Get(); t && t->status == TargetObject::ObjectState::InActive)
                    t->startfrom -= m - 2.0f;
        return;
    }
    // Set before Win, which reads the flag for the win video.
    if (KSystem* system = KSystem::instance())
        system->IsWin(true);
    Win();
}

void Gameplay::DisableAllObject()
{
    // ForceHide reports back, which may win the battle; take the handles first.
    const std::vector<engine::Ref<TargetObject>> targets = targetObjects;
    // Goes through the copy, so targets are hidden whatever their status, and handles whose target
    // is gone are skipped.
    for (const engine::Ref<TargetObject>& ref : targets)
        if (TargetObject* t = ref.Get())
            t->ForceHide();
}
