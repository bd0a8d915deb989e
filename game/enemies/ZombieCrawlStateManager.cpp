/*
 * Drives the animation of a crawling zombie. Idle, Move, Attack, BeHit and Dead hand their
 * requests to the inherited Request helpers, and OnStateChanged reacts to the animator state that
 * is then entered. It records the state, puts published parameters such as AttackType back to 0,
 * and handles the end of an attack or a hit when the zombie returns to idle.
 */
#include "game/enemies/ZombieCrawlStateManager.h"

#include <string_view>

#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEquipment.h"

namespace {

bool InLayer(std::string_view name, std::string_view layer)
{
    // The dot after the layer name is required: "BeHitCrawl.Head" lies in "BeHitCrawl", while
    // "BeHitCrawl" alone and "BeHitCrawler.Head" do not.
    return name.size() > layer.size() && name.substr(0, layer.size()) == layer && name[layer.size()] == '.';
}

bool IsCrawlAttack(std::string_view name)
{
    return name == "CrawlAttack.LeftHand" || name == "CrawlAttack.RightHand";
}

} // namespace

void ZombieCrawlStateManager::InitCurrentLayer()
{
    currentStateManager = StateManagerID::Crawl;
    PublishCurrentLayer(false);
}

void ZombieCrawlStateManager::SetMoveSpeed(float speed)
{
    if (animManager)
        animManager->SetFloat("Speed", speed);
}

void ZombieCrawlStateManager::Idle()
{
    RequestPlain(ZombieState::Idle);
}

void ZombieCrawlStateManager::Move()
{
    RequestPlain(ZombieState::Move);
}

void ZombieCrawlStateManager::Attack(AnimAttackType atType)
{
    RequestAttack(ZombieState::Attack, atType);
}

void ZombieCrawlStateManager::BeHit(ZombiePart part, AnimSkill skill, bool /*isExplode*/)
{
    // A crawler has no leg left to lose: every hit is a plain one.
    RequestBeHit(part, skill);
}

void ZombieCrawlStateManager::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    RequestDead(part, skill, strength);
}

void ZombieCrawlStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current)
{
    currentAnimationInfo = current;
    const std::string_view name = current.stateName;
    if (name == "Crawl.Idle") {
        RecordState(ZombieState::Idle);
        // The state left behind tells what has just ended: after an attack the wait for its end
        // begins, after a hit the BeHitting lock is released.
        if (IsCrawlAttack(previous.stateName))
            WaitForAttackDone();
        else if (InLayer(previous.stateName, "BeHitCrawl"))
            UnLock(AnimLock::BeHitting);
    } else if (name == "Crawl.Move") {
        RecordState(ZombieState::Move);
    } else if (IsCrawlAttack(name)) {
        RecordState(ZombieState::Attack);
        Publish("AttackType", 0);
    } else if (InLayer(name, "BeHitCrawl")) {
        RecordState(ZombieState::BeHit);
        actionSkill = AnimSkill::None;
        // While a death is pending, the part and skill stay published, so the hit clip does not
        // wipe them; the DeadCrawl branch clears them once the death plays.
        if (!IsLock(AnimLock::BeingDead)) {
            actionPart = ZombiePart::None;
            Publish("ActionPart", 0);
            Publish("ActionSkill", 0);
        }
    } else if (InLayer(name, "DeadCrawl")) {
        RecordState(ZombieState::Dead);
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::None;
        Publish("ActionPart", 0);
        Publish("ActionSkill", 0);
        // Remove makes the hat and shield fall off through their normal destruction, so their
        // bonuses are taken back too.
        if (zombie && zombie->zombieEquipment) {
            zombie->zombieEquipment->Remove(EquipType::Hat);
            zombie->zombieEquipment->Remove(EquipType::Shield);
        }
    }
}
