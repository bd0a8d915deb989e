// The behaviour scripts of ZombieBase, its speed model, slow motion, freezing and burning.

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/battle/Gameplay.h"
#include "game/data/ConfigBehaviorTrigger.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigZombieBehavior.h"
#include "game/data/ConfigZombieTargetPos.h"
#include "game/enemies/Victim.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/ZombieWalkingBase.h"
#include "game/player/FastCollider.h"
#include "game/ui/GuiManager.h"

namespace {

// Reads ids separated by semicolons, keeping their order and any duplicates. A piece counts only
// if the whole of it is a number that fits, so "3;;12a;7" gives 3 and 7.
std::vector<int32_t> ParseIds(std::string_view text)
{
    std::vector<int32_t> ids;
    while (!text.empty()) {
        const size_t cut = text.find(';');
        const std::string_view piece = text.substr(0, cut);
        int32_t value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (ec == std::errc{} && end == piece.data() + piece.size() && !piece.empty())
            ids.push_back(value);
        if (cut == std::string_view::npos)
            break;
        text.remove_prefix(cut + 1);
    }
    return ids;
}

// Unlike ParseIds this keeps empty pieces: "A||B" gives three names, the middle one empty. The
// result has at least one element, even for empty text, so a target without a bar comes back as a
// single name.
std::vector<std::string> SplitNames(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t cut = text.find('|', start);
        out.push_back(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos)
            break;
        start = cut + 1;
    }
    return out;
}

// Null when the table is not loaded or has no such name, so callers test the row before using it.
const ConfigZombieTargetPosRecord* TargetPos(const std::string& name)
{
    const ConfigZombieTargetPos* table = ConfigManager::instance().configZombieTargetPos();
    return table ? table->GetRecordByName(name) : nullptr;
}

engine::Vector3 PosOf(const ConfigZombieTargetPosRecord& row)
{
    return engine::Vector3{row.PosX, row.PosY, row.PosZ};
}

const ConfigBehaviorTriggerRecord* Trigger(int32_t id)
{
    const ConfigBehaviorTrigger* table = ConfigManager::instance().configBehaviorTrigger();
    return table ? table->GetRecordById(id) : nullptr;
}

} // namespace

// Clears the state of the previous script before reading the new one; empty text or "0" leaves the
// zombie without a script. The ids are only queued here, and the first one starts when
// ApplyNextBehavior runs.
void ZombieBase::SetAction(const std::string& strAction)
{
    curBehavior = ZombieBehavior::None;
    listActionId.clear();
    curTriggerId.clear();
    timemovetonextpos = 0.0f;
    curVictim = {};
    timeStartBehavior = 0.0f;
    hearShotCount = 0;
    behitCount = 0;
    hasEscape = false;
    loopPos.clear();
    if (strAction.empty() || strAction == "0")
        return;
    listActionId = ParseIds(strAction);
}

// Starts the entry at the front of the queue and removes its id, so listActionId holds only the
// entries still to come. Ids without a table row are skipped. A completed teleport goes straight
// on to the next entry, while attack and move return and stay current until a trigger fires.
void ZombieBase::ApplyNextBehavior()
{
    const ConfigZombieBehavior* table = ConfigManager::instance().configZombieBehavior();
    while (true) {
        if (listActionId.empty()) {
            curBehavior = ZombieBehavior::None;
            return;
        }
        // The clock and both counters restart with each entry, so its triggers measure from its
        // own start and not from the start of the script.
        timeStartBehavior = engine::Time::time();
        hearShotCount = 0;
        behitCount = 0;
        curVictim = {};
        curBehaviorDetail = table ? table->GetRecordById(listActionId.front()) : nullptr;
        if (!curBehaviorDetail) {
            listActionId.erase(listActionId.begin());
            continue;
        }
        curBehavior = static_cast<ZombieBehavior>(curBehaviorDetail->Behavior);
        curTriggerId = curBehaviorDetail->GetTriggerIds();
        const std::string& target = curBehaviorDetail->Target;
        switch (curBehavior) {
        case ZombieBehavior::Teleport: {
            const ConfigZombieTargetPosRecord* row = TargetPos(target);
            listActionId.erase(listActionId.begin());
            if (!row)
                return;
            // A point of the disc around the place, on the ground: x and z.
            const float angle = engine::Random::Range(0.0f, 6.28318531f);
            // The square root spreads the points evenly over the disc. With a radius of 4, a draw
            // of 0.25 gives 2, and the circle of radius 2 holds just a quarter of the area;
            // without the root, points would crowd the centre.
            const float r = row->Radius * std::sqrt(engine::Random::Range(0.0f, 1.0f));
            const engine::Vector3 at = PosOf(*row) + engine::Vector3{r * std::cos(angle), 0.0f, r * std::sin(angle)};
            Teleport(at);
            Idle();
            continue;
        }
        case ZombieBehavior::Attack: {
            Gameplay* battle = Gameplay::Find();
            curVictim = battle ? battle->FindVictim(target) : engine::Ref<Victim>{};
            if (Victim* victim = curVictim.Get()) {
                CurTargetPos = victim->transform()->position();
                curTargetPosRadius = victim->Radius;
            } else {
                // With no such victim in the battle, the zombie takes the general walking target
                // instead.
                ZombieWalkingBase::TargetPoint(CurTargetPos, curTargetPosRadius);
            }
            ChangeDestination();
            Idle();
            listActionId.erase(listActionId.begin());
            return;
        }
        case ZombieBehavior::Move: {
            loopPos.clear();
            if (target == "Player") {
                ZombieWalkingBase::TargetPoint(CurTargetPos, curTargetPosRadius);
            } else if (target == "NPC") {
                Gameplay* battle = Gameplay::Find();
                const engine::Ref<Victim> npc = battle ? battle->FindVictim("NPC") : engine::Ref<Victim>{};
                if (const Victim* victim = npc.Get()) {
                    CurTargetPos = victim->transform()->position();
                    curTargetPosRadius = victim->Radius;
                }
            } else {
                const std::vector<std::string> names = SplitNames(target);
                if (names.size() == 1) {
                    if (const ConfigZombieTargetPosRecord* row = TargetPos(names.front())) {
                        CurTargetPos = PosOf(*row);
                        curTargetPosRadius = row->Radius;
                    }
                } else {
                    for (const std::string& name : names) {
                        // Names without a row are dropped here, which is why the row looked up
                        // below can be used without a null test.
                        if (TargetPos(name))
                            loopPos.push_back(name);
                    }
                    if (loopPos.size() > 1) {
                        const ConfigZombieTargetPosRecord* row = TargetPos(loopPos.front());
                        CurTargetPos = PosOf(*row);
                        curTargetPosRadius = row->Radius;
                        // The place being walked to moves to the back, so the front is always the
                        // next stop: for "A|B|C" the zombie heads for A and the list becomes B, C,
                        // A, from which MoveNextPos takes B.
                        loopPos.push_back(loopPos.front());
                        loopPos.erase(loopPos.begin());
                    }
                }
            }
            if (curBehaviorDetail->Param > 0.0f) {
                // The base speed changes too, because the slowing methods scale from it: after a
                // Param of 2, SlowDown gives 0.6. A Param of 0 keeps the present speed.
                originalSpeed = curBehaviorDetail->Param;
                SetMoveSpeed(curBehaviorDetail->Param);
            }
            ChangeDestination();
            Idle();
            listActionId.erase(listActionId.begin());
            return;
        }
        default:
            listActionId.erase(listActionId.begin());
            return;
        }
    }
}

bool ZombieBase::HaveBehaviorTrigger(TriggerBehavior condition) const
{
    for (int32_t id : curTriggerId) {
        const ConfigBehaviorTriggerRecord* row = Trigger(id);
        if (row && row->Condition == static_cast<int32_t>(condition))
            return true;
    }
    return false;
}

// Returns the parameter of the first matching trigger, or 0 if there is none. As 0 would satisfy
// the hit and shot comparisons at once, callers check HaveBehaviorTrigger first.
float ZombieBase::GetConditionParam(TriggerBehavior condition) const
{
    for (int32_t id : curTriggerId) {
        const ConfigBehaviorTriggerRecord* row = Trigger(id);
        if (row && row->Condition == static_cast<int32_t>(condition))
            return row->Param;
    }
    return 0.0f;
}

// A trigger ends the current entry by starting the next, so nothing is checked once the queue is
// empty. Each ApplyNextBehavior may empty it, hence the repeated tests. Later checks read the
// triggers of the entry just started, so one call can advance more than once.
void ZombieBase::UpdateChangeBehavior()
{
    if (listActionId.empty())
        return;
    const float now = engine::Time::time();
    if (HaveBehaviorTrigger(TriggerBehavior::Time) &&
        now >= timeStartBehavior + GetConditionParam(TriggerBehavior::Time))
        ApplyNextBehavior();
    if (listActionId.empty())
        return;
    if (HaveBehaviorTrigger(TriggerBehavior::Behit) &&
        GetConditionParam(TriggerBehavior::Behit) <= static_cast<float>(behitCount))
        ApplyNextBehavior();
    if (listActionId.empty())
        return;
    // Compares percentages: with 100 of 400 hit points left the value is 25, so a parameter of 25
    // or more fires. The totalHP test avoids dividing by zero.
    if (HaveBehaviorTrigger(TriggerBehavior::HPZombie) && totalHP > 0 &&
        GetConditionParam(TriggerBehavior::HPZombie) >=
            static_cast<float>(curTotalHP()) * 100.0f / static_cast<float>(totalHP))
        ApplyNextBehavior();
}

// The shot is counted first, so a parameter of 1 fires on the first shot heard during the entry.
void ZombieBase::HearShot()
{
    ++hearShotCount;
    if (!listActionId.empty() && HaveBehaviorTrigger(TriggerBehavior::PlayerShot) &&
        GetConditionParam(TriggerBehavior::PlayerShot) <= static_cast<float>(hearShotCount))
        ApplyNextBehavior();
}

// Takes the next stop of a patrol and rotates the list. Without a patrol, CurTargetPos is kept and
// the walk to it starts again.
void ZombieBase::MoveNextPos()
{
    if (!loopPos.empty()) {
        if (const ConfigZombieTargetPosRecord* row = TargetPos(loopPos.front())) {
            CurTargetPos = PosOf(*row);
            curTargetPosRadius = row->Radius;
        }
        loopPos.push_back(loopPos.front());
        loopPos.erase(loopPos.begin());
    }
    ChangeDestination();
    Idle();
}

// Applies only when the last entry has been started, and hasEscape lets the ending happen once
// until SetAction clears it. Only Escape reports to the battle.
void ZombieBase::EndActionEffect()
{
    if (!curBehaviorDetail || !listActionId.empty() || hasEscape)
        return;
    switch (static_cast<EndAction>(curBehaviorDetail->EndAction)) {
    case EndAction::Disappear:
        hasEscape = true;
        Despawn(false);
        ShowHeadPumpkin(false, true);
        break;
    case EndAction::Escape:
        hasEscape = true;
        if (Gameplay* battle = Gameplay::Find())
            battle->ZombieEscape();
        Despawn(true);
        break;
    case EndAction::None:
        break;
    }
}

// --- Speed

void ZombieBase::SetMoveSpeed(float newSpeed)
{
    // Ignored until initialisation has finished and after despawning; in those cases the state
    // manager and the listeners of OnSpeedChanged hear nothing.
    if (isDespawned || initZombieState != InitState::INIT_END)
        return;
    moveSpeed = newSpeed;
    if (stateManager())
        stateManager()->SetMoveSpeed(newSpeed);
    OnSpeedChanged.Invoke();
}

// Scales the base speed, not the current one, so repeated calls do not build on each other.
void ZombieBase::SetMoveSpeedFactor(float factor)
{
    SetMoveSpeed(originalSpeed * factor);
}

void ZombieBase::SlowDown()
{
    SetMoveSpeed(originalSpeed * 0.3f);
}

void ZombieBase::SetAnimationSpeed(float animSp)
{
    moveSpeed = originalSpeed * animSp;
    SetMoveSpeed(moveSpeed);
    if (stateManager())
        stateManager()->SetAnimationSpeed(animSp);
}

void ZombieBase::SetSlowMotion(float animSp)
{
    beingSlow = true;
    SetAnimationSpeed(animSp);
    // For a body already being removed, each call adds to the removal time and starts the removal
    // again with the new total.
    if (isDestroying) {
        timeDestroying += zombiebattle::TimePow();
        StartRemoval(timeDestroying);
    }
}

// Slow motion and freezing overlap, so normal speed returns only when neither is left. If a slowed
// zombie is frozen, ending the slow motion changes no speed, and UnfreezeZombie then restores it.
void ZombieBase::ResumeSlowMotion()
{
    if (!beingFrozen)
        SetAnimationSpeed(1.0f);
    beingSlow = false;
}

// Uses a hundredth of normal speed, and leaves the speed alone if slow motion has already set one.
void ZombieBase::FreezeZombie()
{
    if (!beingSlow)
        SetAnimationSpeed(0.01f);
    beingFrozen = true;
}

void ZombieBase::UnfreezeZombie()
{
    beingFrozen = false;
    if (!beingSlow)
        SetAnimationSpeed(1.0f);
}

// --- Burning

void ZombieBase::UpdateBurning(float deltaTime)
{
    if (!beingFire)
        return;
    if (onFireTime <= 0.0f && !isDead()) {
        beingFire = false;
        if (stateManager())
            stateManager()->BeHitByFire = false;
        return;
    }
    onFireTime -= deltaTime;
    // A dead zombie's fire time still runs down, but it takes no more damage.
    if (isDeadAlready)
        return;
    if (onFireTakeDamageDelay > 0.0f) {
        onFireTakeDamageDelay -= deltaTime;
        return;
    }
    // Damage comes at most once per 0.2 seconds, and on a frame after the delay has run out. With
    // frames of 0.125 seconds the delay goes to 0.075, then -0.05, and the third frame deals the
    // next damage.
    onFireTakeDamageDelay = 0.2f;
    if (GuiManager* gui = GuiManager::Existing()) {
        const ZombiePartDetectOnHit* head = headPart.Get();
        gui->ShowDamage(onFireDamage, false, head ? head->transform()->position() : transform()->position());
    }
    _curTotalHP -= onFireDamage;
    if (_curTotalHP < 0) {
        _curTotalHP = 0;
        const engine::Vector3 at = transform()->position();
        BeHitSkill(ZombiePart::None, AnimSkill::Fire, onFireDamage, at, at, static_cast<Skill_Type>(0), false, nullptr,
                   currentflame, nullptr, false);
    } else {
        QueueHPBar(totalHP > 0 ? static_cast<float>(_curTotalHP) / static_cast<float>(totalHP) : 0.0f,
                   ShowHPType::Total);
    }
}

// --- Geometry

void ZombieBase::RotateTowards(engine::Vector3 dir, float rot_speed, float minAngle)
{
    // A zero vector gives no direction to look in, so the present rotation is kept.
    if (dir.sqrMagnitude() == 0.0f)
        return;
    const engine::Quaternion target = engine::Quaternion::LookRotation(dir);
    const engine::Quaternion current = transform()->rotation();
    if (engine::Quaternion::Angle(current, target) < minAngle)
        return;
    // Turns by a share of the remaining angle, so the turn eases out: a step of 0.02 with
    // rot_speed 5 covers a tenth each time.
    const engine::Quaternion turned =
        engine::Quaternion::Slerp(current, target, engine::Time::fixedDeltaTime() * rot_speed);
    // Only the yaw is kept, so a target higher or lower does not tilt the zombie.
    transform()->rotation(engine::Quaternion::Euler(0.0f, turned.eulerAngles().y, 0.0f));
}

// Without a head collider there is nothing to aim at and the zombie counts as hidden. Otherwise a
// ray from the eye to the head, limited to the ground layer and to that distance, looks for
// something in between; objects on other layers do not block the view.
bool ZombieBase::isBehindWall(const engine::Transform& eye) const
{
    const FastCollider* head = headCollider.Get();
    if (!head)
        return true;
    const engine::Vector3 from = eye.position();
    const engine::Vector3 to = head->transform()->position();
    const engine::Vector3 d = to - from;
    const float distance = d.magnitude();
    if (distance <= 0.0f)
        return false;
    engine::RaycastHit hit;
    constexpr int kGroundLayer = 14;
    if (!engine::Physics::Raycast(from, d * (1.0f / distance), hit, distance, 1 << kGroundLayer))
        return false;
    return hit.distance < distance;
}
