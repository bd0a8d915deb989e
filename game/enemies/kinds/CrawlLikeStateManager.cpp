/*
 * Forwards action requests to the base manager's Request methods and, when the animation reports a
 * new state, works out from the state's name what the zombie is now doing. Its comparisons go
 * through the table from names(), so a subclass supplies just its own names. OnStateChanged is
 * also where action parameters are reset and the follow-up of attacks and hits is started.
 */
#include "game/enemies/kinds/CrawlLikeStateManager.h"

#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/anim/AnimationStateMachine.h"

// The dot has to follow the layer name directly: "BeHitCC.Left" is in layer "BeHitCC", while
// "BeHitCC" alone and "BeHitCCX.Left" are not. The size test comes first so that the index stays
// in range.
bool CrawlLikeStateManager::InLayer(std::string_view name, std::string_view layer)
{
    return name.size() > layer.size() && name.substr(0, layer.size()) == layer && name[layer.size()] == '.';
}

bool CrawlLikeStateManager::IsAttackName(std::string_view name) const
{
    for (std::string_view a : names().attacks) {
        if (a == name)
            return true;
    }
    return false;
}

// names() is pure virtual in this class, so this must not be called from its constructor.
void CrawlLikeStateManager::InitCurrentLayer()
{
    currentStateManager = names().id;
    PublishCurrentLayer(false);
}

void CrawlLikeStateManager::SetMoveSpeed(float speed)
{
    if (animManager)
        animManager->SetFloat("Speed", speed);
}

void CrawlLikeStateManager::Idle()
{
    RequestPlain(ZombieState::Idle);
}

void CrawlLikeStateManager::Move()
{
    RequestPlain(ZombieState::Move);
}

void CrawlLikeStateManager::Attack(AnimAttackType atType)
{
    RequestAttack(ZombieState::Attack, atType);
}

void CrawlLikeStateManager::BeHit(ZombiePart part, AnimSkill skill, bool /*isExplode*/)
{
    RequestBeHit(part, skill);
}

void CrawlLikeStateManager::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    RequestDead(part, skill, strength);
}

// A name that fits no branch only updates currentAnimationInfo and leaves the recorded state as it
// was.
void CrawlLikeStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current)
{
    currentAnimationInfo = current;
    const Names& n = names();
    const std::string_view name = current.stateName;
    if (name == n.idle) {
        RecordState(ZombieState::Idle);
        // What idle means depends on the state just left: after an attack the attack is wound up,
        // after a hit the BeHitting lock is released.
        if (IsAttackName(previous.stateName))
            WaitForAttackDone();
        else if (InLayer(previous.stateName, n.hitLayer))
            UnLock(AnimLock::BeHitting);
    } else if (name == n.move) {
        RecordState(ZombieState::Move);
    } else if (IsAttackName(name)) {
        RecordState(ZombieState::Attack);
        // The parameter returns to 0 on entering the attack state, not at its end.
        Publish("AttackType", 0);
    } else if (InLayer(name, n.hitLayer)) {
        RecordState(ZombieState::BeHit);
        actionSkill = AnimSkill::None;
        // While the BeingDead lock is held, the part and both published parameters stay untouched,
        // so a hit state entered late does not wipe them before the death state, which clears them
        // itself.
        if (!IsLock(AnimLock::BeingDead)) {
            actionPart = ZombiePart::None;
            Publish("ActionPart", 0);
            Publish("ActionSkill", 0);
        }
    } else if (InLayer(name, n.deadLayer)) {
        RecordState(ZombieState::Dead);
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::None;
        Publish("ActionPart", 0);
        Publish("ActionSkill", 0);
        if (zombie && zombie->zombieEquipment) {
            zombie->zombieEquipment->Remove(EquipType::Hat);
            zombie->zombieEquipment->Remove(EquipType::Shield);
        }
    }
}

const CrawlLikeStateManager::Names& ZombieCeilingStateManager::names() const
{
    // Built on the first call and shared by all instances; the views point at string literals, so
    // they stay valid.
    static const Names n{StateManagerID::CrawlCeiling,
                         AnimGlobalState::CrawlCeiling,
                         "CrawlCeiling.Idle",
                         "CrawlCeiling.Move",
                         {"CrawlCeiling.Attack"},
                         "BeHitCC",
                         "DeadCC"};
    return n;
}

const CrawlLikeStateManager::Names& ZombieDesmodusStateManager::names() const
{
    static const Names n{StateManagerID::Desmodus,
                         AnimGlobalState::Desmodus,
                         "Desmodus.Idle",
                         "Desmodus.Move",
                         {"Desmodus.Attack"},
                         "BeHitCC",
                         "DeadCC"};
    return n;
}
