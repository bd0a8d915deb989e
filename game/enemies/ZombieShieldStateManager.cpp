/*
 * Handles the animation of a zombie that walks behind a shield, up to the point where it loses the
 * shield or a leg. Requests pass through the base helpers, which check the lock bits and write the
 * controller variables. OnStateChanged later records the state that really plays, clears the
 * variables it has used up and plays the matching shield clip. An explosion only asks for a change
 * clip; the new manager takes over when that clip's last state is reported, and from then on no
 * member here may be used.
 */
#include "game/enemies/ZombieShieldStateManager.h"

#include <string_view>

#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieCrawlStateManager.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieWalkStateManager.h"

namespace {

// The dot must follow at once: "BeHitBS.Left" is in layer "BeHitBS", but "BeHitBSX.Left" and the
// bare "BeHitBS" are not.
bool InLayer(std::string_view name, std::string_view layer)
{
    return name.size() > layer.size() && name.substr(0, layer.size()) == layer && name[layer.size()] == '.';
}

bool IsLegHalf(ZombiePart part)
{
    return part == ZombiePart::LeftLegUpper || part == ZombiePart::LeftLegBelow || part == ZombiePart::RightLegUpper ||
           part == ZombiePart::RightLegBelow;
}

// Attacking and BeHitting are left out, so a switch may cut short a blow or a hit clip.
constexpr AnimLock kSwitchBlockers =
    AnimLock::BeingDead | AnimLock::ChangingState | AnimLock::Disappear | AnimLock::Appear;

} // namespace

void ZombieShieldStateManager::InitCurrentLayer()
{
    // Set before publishing, because PublishCurrentLayer writes this id out as CurrentState.
    currentStateManager = StateManagerID::BringShield;
    PublishCurrentLayer(false);
}

void ZombieShieldStateManager::SetMoveSpeed(float speed)
{
    if (animManager)
        animManager->SetFloat("Speed", speed);
}

void ZombieShieldStateManager::Idle()
{
    RequestPlain(ZombieState::Idle);
}

void ZombieShieldStateManager::Move()
{
    RequestPlain(ZombieState::Move);
}

void ZombieShieldStateManager::Attack(AnimAttackType atType)
{
    RequestAttack(ZombieState::Attack, atType);
}

void ZombieShieldStateManager::BeHit(ZombiePart part, AnimSkill skill, bool isExplode)
{
    const bool toWalk = part == ZombiePart::Shield && isExplode;
    const bool toCrawl = IsLegHalf(part) && isExplode;
    // When a switch is blocked nothing plays: a shield hit returns below, and RequestBeHit refuses
    // a leg hit under the same four locks.
    if ((toWalk || toCrawl) && !IsLock(kSwitchBlockers)) {
        nextState = ZombieState::ChangeState;
        nextStateManager = toWalk ? StateManagerID::Normal : StateManagerID::Crawl;
        UnLock(AnimLock::Attacking);
        SetLock(AnimLock::ChangingState);
        // Needs nextStateManager already set, since the ChangeState case writes it out as
        // NextState.
        UpdateState();
        return;
    }
    // The shield takes a plain hit without a body animation.
    if (part == ZombiePart::Shield)
        return;
    RequestBeHit(part, skill);
}

void ZombieShieldStateManager::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    RequestDead(part, skill, strength);
}

void ZombieShieldStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current)
{
    currentAnimationInfo = current;
    const std::string_view name = current.stateName;
    auto shieldClip = [&](ShieldAnimation clip) {
        if (zombie)
            zombie->PlayShieldAnimation(clip, current.speed);
    };
    auto removeGear = [this] {
        if (zombie && zombie->zombieEquipment) {
            zombie->zombieEquipment->Remove(EquipType::Hat);
            zombie->zombieEquipment->Remove(EquipType::Shield);
        }
    };
    if (name == "BringShield.Idle") {
        RecordState(ZombieState::Idle);
        shieldClip(ShieldAnimation::AnimIdle);
        // Attacking stays locked for the attack period after the clip has ended, which spaces the
        // blows. A finished hit frees its lock at once.
        if (previous.stateName == "BringShield.Attack")
            WaitForAttackDone();
        else if (InLayer(previous.stateName, "BeHitBS"))
            UnLock(AnimLock::BeHitting);
    } else if (name == "BringShield.Move") {
        RecordState(ZombieState::Move);
        shieldClip(ShieldAnimation::AnimMove);
    } else if (name == "BringShield.Attack") {
        RecordState(ZombieState::Attack);
        shieldClip(ShieldAnimation::AnimAttack);
        Publish("AttackType", 0);
    } else if (InLayer(name, "BeHitBS")) {
        RecordState(ZombieState::BeHit);
        actionSkill = AnimSkill::None;
        shieldClip(ShieldAnimation::AnimBehit);
        // A death request made meanwhile has already stored its part and skill in these same
        // variables; clearing them would wipe the choice of death clip.
        if (!IsLock(AnimLock::BeingDead)) {
            actionPart = ZombiePart::None;
            Publish("ActionPart", 0);
            Publish("ActionSkill", 0);
        }
    } else if (InLayer(name, "DeadBS")) {
        RecordState(ZombieState::Dead);
        shieldClip(ShieldAnimation::AnimDead);
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::None;
        Publish("ActionPart", 0);
        Publish("ActionSkill", 0);
        removeGear();
    } else if (name == "BringShield.BeforeCrawl") {
        // ChangingState stays locked here and is freed only at CrawlIde.
        RecordState(ZombieState::ChangeState);
        nextStateManager = StateManagerID::None;
        Publish("NextState", 0);
    } else if (name == "BringShield.NormalIde") {
        nextStateManager = StateManagerID::None;
        Publish("NextState", 0);
        // A dying zombie keeps this manager, because a new one would start with its locks cleared
        // and forget the death.
        if (!IsLock(AnimLock::BeingDead) && zombie) {
            UnLock(AnimLock::ChangingState);
            ChangeStateManager<ZombieWalkStateManager>();
            // This manager is retired from here on.
        }
    } else if (name == "BringShield.CrawlIde") {
        if (!IsLock(AnimLock::BeingDead) && zombie) {
            UnLock(AnimLock::ChangingState);
            // Copied out first, because the member belongs to the manager being replaced.
            ZombieBase* z = zombie;
            ChangeStateManager<ZombieCrawlStateManager>();
            // This manager is retired from here on; only the zombie is touched.
            z->SlowDown();
            if (z->zombieEquipment)
                z->zombieEquipment->Remove(EquipType::Shield);
        }
    }
}
