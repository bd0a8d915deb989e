/*
 * Turns bullets, flames and skills into lost health, rewards, reactions and death. BeHit takes the
 * damage off at once but stores the point, direction and parts; BeHitDelay later plays the
 * reactions or the death for them, while BeHitSkill and ReduceHPBySkill do everything in one call.
 * Damage may first be raised by WeakPoints or swallowed by the Protector. Each limb, the head and
 * the body have health of their own beside the shared total. The remaining code throws severed
 * limbs, finds the hit zones that carry arrows, and shows head-shot effects once a sniper bullet
 * has landed.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/SoundManager.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigLuckyMissionGift.h"
#include "game/data/ConfigSkillSpAb.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/enemies/RagdollEffect.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieCrawlStateManager.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieSbApEffControl.h"
#include "game/enemies/ZombieShieldStateManager.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/ZombieWalkStateManager.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/events/EventZombieDress.h"
#include "game/map/SkillTotals.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/ProgressCounters.h"
#include "game/profile/EventStatics.h"
#include "game/profile/Guns.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/results/ControlResult.h"
#include "game/ui/GuiManager.h"

namespace {

// Counter numbers of the quest (Headshot, HeadshotZBByGunId, ShotOffShield, ShotOffHat), daily-task
// (Headshot, KillZombieNoHeadshot) and achievement (Headshot, HeadshotContinuously) tables that the
// hits feed.
constexpr QuestType kQuestHeadshot = static_cast<QuestType>(13);
constexpr QuestType kQuestHeadshotZBByGunId = static_cast<QuestType>(37);
constexpr QuestType kQuestShotOffShield = static_cast<QuestType>(48);
constexpr QuestType kQuestShotOffHat = static_cast<QuestType>(49);
constexpr int kDailyHeadshot = 48;
constexpr int kDailyKillZombieNoHeadshot = 3;
constexpr int32_t kAchievementHeadshot = 5;
constexpr int32_t kAchievementHeadshotContinuously = 8;
// The head shots of the battle: a rank-quest property (HeadshotPerBattle) and an achievement
// property (HeadShotXXXIn1Battle).
constexpr QuestType kQuestHeadshotPerBattle = static_cast<QuestType>(38);
constexpr int32_t kAchievementHeadShotXXXIn1Battle = 21;

// These skill kinds steer BeHitSkill: the first sets survivors on fire, the second makes them
// react as to a gun hit on a random part.
constexpr int32_t kSkillFireEnvir = 4;
constexpr int32_t kSkillFireMiniGrenade = 5;
// The share of a flame's hit that each burn tick deals (Flame.DAMAGE_PERCENT_ONFIRE).
constexpr float kFlameOnFirePercent = 0.4f;

bool IsAR()
{
    const KSystem* system = KSystem::instance();
    return system && system->missiontype == MissionType::AR;
}

// Converts damage to a whole number and drops the fraction, so 7 times 1.5 gives 10. Casting a
// float outside the 32-bit range is undefined, so both ends are held. The tests are written as
// negations so that a NaN takes the first branch, and callers then discard it as damage below 1.
int32_t WholePart(float value)
{
    if (!(value > static_cast<float>(INT32_MIN)))
        return INT32_MIN;
    if (!(value < static_cast<float>(INT32_MAX)))
        return INT32_MAX;
    return static_cast<int32_t>(value);
}

// A limb or head group loses damage; reaching below 1 it holds at 1 while `hold`, else 0 (and
// counts as destroyed for the limbs).
void LoseGroup(int32_t& hp, int32_t damage, bool hold, int32_t* deadParts)
{
    if (hp <= 0)
        return;
    hp = hp > INT32_MIN + damage ? hp - damage : INT32_MIN;
    // With 30 left and 50 damage the group ends at 0, or at 1 while held. A group that is already
    // at 0 returned above, so its loss is counted once.
    if (hp < 1) {
        if (hold) {
            hp = 1;
        } else {
            hp = 0;
            if (deadParts)
                ++*deadParts;
        }
    }
}

// The damage is 64 bits wide because a head shot passes one and a half times a 32-bit value. The
// total stops at 0, and the upper bound keeps the cast in range if a negative damage raises it.
void LoseTotal(int32_t& total, int64_t damage)
{
    const int64_t left = static_cast<int64_t>(total) - damage;
    total = left < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
}

ZombiePart RandomBodyPart()
{
    // Picks one part bit at random. The shift starts at 1, so the part with the value 1 is never
    // chosen.
    return static_cast<ZombiePart>(1 << engine::Random::Range(1, 11));
}

// Returns false without touching pos when there is no player, so callers must check the result
// before using it.
bool PlayerPos(engine::Vector3& pos)
{
    const KSystem* system = KSystem::instance();
    if (!system || !system->player)
        return false;
    pos = system->player->transform()->position();
    return true;
}

} // namespace

// --- A hit on one part

void ZombieBase::FreezeBySkin(engine::Vector3 pointHit)
{
    // The strength comes from the player's ice skill and the duration from the gun's skin. Both
    // shown callers use this only for a zombie that survived the hit.
    ZombieSbApEffControl* effects = zombieSbApEffControl.Get();
    KSystem* system = KSystem::instance();
    if (!effects || !system)
        return;
    const uint8_t seconds = zombiebattle::SkinFreezeTime();
    effects->InitializeSpAb(GetTotalIceSkill(*system), pointHit, static_cast<Skill_Type>(2), true, seconds);
}

// Applies one hit to one part. The damage is settled in a fixed order: the weak-point factor, then
// the armour, then the check for less than 1. A hit of 40 on a weak point with factor 1.5 becomes
// 60, and intact armour with 100 left swallows it, so nothing below runs. Reactions and most
// deaths wait for BeHitDelay.
void ZombieBase::BeHit(int32_t damage, ZombiePart beHitPart, engine::Vector3 pointHit, engine::Vector3 dir,
                       bool /*isCrit*/, bool isForcedDead, bool byFlameThrower, bool freezeBySkin)
{
    if (isDead() || isImmune() || (IsAR() && isARBonus && immortal_Timer > 0.0f))
        return;
    if (isForcedDead)
        damage = totalHP;
    if (weakpoints.HasWeak(beHitPart))
        damage = WholePart(static_cast<float>(damage) * weakpoints.weakPointMulti);
    if (Protector* p = protector.get())
        damage = WholePart(p->Take(static_cast<float>(damage), beHitPart));
    if (damage < 1)
        return;

    // While this holds, a limb or the body stops at 1 instead of 0, so no limb is lost. The total
    // still falls, so the zombie can die all the same.
    const bool hold = isSpecicalState() || hitByArrow();
    // An arm or a leg: its group loses the hit (a lost limb counts once) and so does the total.
    auto HitLimb = [&](int32_t& limbHP, const char* sniperEffect) {
        ControlResult::headShotContinuously = 0;
        LoseGroup(limbHP, damage, hold, &numOfDeadPart);
        LoseTotal(_curTotalHP, damage);
        AddShotEffectForSniper(sniperEffect);
    };
    bool headKill = false;
    ShowHPType barType = ShowHPType::Total;
    switch (beHitPart) {
    case ZombiePart::Head:
        // SubHeadHP takes the damage off both the head and the total and pays the reward, so
        // nothing more is subtracted here.
        headKill = SubHeadHP(damage, false);
        if (CountsForEventQuests())
            EventQuestManager::Counter(EventQuestType::HeadshotEventZombies, 1, -1);
        break;
    case ZombiePart::BodyUpper:
    case ZombiePart::BodyBelow:
        ControlResult::headShotContinuously = 0;
        LoseGroup(curBodyHP, damage, hold, nullptr);
        LoseTotal(_curTotalHP, damage);
        AddShotEffectForSniper("BodyShot");
        break;
    case ZombiePart::LeftArmUpper:
    case ZombiePart::LeftArmBelow:
        HitLimb(curLArmHP, "ArmShot");
        break;
    case ZombiePart::RightArmUpper:
    case ZombiePart::RightArmBelow:
        HitLimb(curRArmHP, "ArmShot");
        break;
    case ZombiePart::LeftLegUpper:
    case ZombiePart::LeftLegBelow:
        HitLimb(curLLegHP, "LegShot");
        break;
    case ZombiePart::RightLegUpper:
    case ZombiePart::RightLegBelow:
        HitLimb(curRLegHP, "LegShot");
        break;
    case ZombiePart::Shield:
        // A shield hit ends the head-shot streak, as body and limb hits do. A hit on the hat
        // leaves the streak as it is.
        ControlResult::headShotContinuously = 0;
        if (ZombieEquipment* equipment = zombieEquipment.Get()) {
            equipment->BeHit(damage, EquipType::Shield);
            if (equipment->hasShield()) {
                // The divisor is held at 1 or more so that an item without hit points cannot cause
                // a division by zero. Setting the bar type keeps BeHitDelay from drawing the total
                // bar over this one.
                QueueHPBar(static_cast<float>(equipment->ShieldEquip()->curHP) /
                               static_cast<float>(std::max(1, equipment->ShieldEquip()->totalHp)),
                           ShowHPType::Shield);
                barType = ShowHPType::Shield;
            } else {
                QuestManager::Counter(kQuestShotOffShield);
            }
        }
        break;
    case ZombiePart::Hat:
        if (ZombieEquipment* equipment = zombieEquipment.Get()) {
            equipment->BeHit(damage, EquipType::Hat);
            if (equipment->hasHat()) {
                QueueHPBar(static_cast<float>(equipment->HatEquip()->curHP) /
                               static_cast<float>(std::max(1, equipment->HatEquip()->totalHp)),
                           ShowHPType::Hat);
                barType = ShowHPType::Hat;
            } else {
                QuestManager::Counter(kQuestShotOffHat);
            }
        }
        break;
    default:
        break;
    }

    OnHpDecreased.Invoke(beHitPart, damage);
    if (headKill && isDead() && gameObject()->activeInHierarchy())
        StartRoutine(SoundHeadshotDelay());

    // Several hits can arrive before BeHitDelay runs. The point, direction and bar type are those
    // of the last hit, while the parts add up. Shield, hat and flame hits are not queued, so they
    // cause no part reaction.
    _pointHit = pointHit;
    _dir = dir;
    _showHpType = barType;
    if (beHitPart != ZombiePart::Shield && beHitPart != ZombiePart::Hat && !byFlameThrower)
        _beHitPart.push_back(beHitPart);

    if (isDead()) {
        // A frozen zombie bursts at once instead of waiting for BeHitDelay. The flag makes
        // BeHitDelay skip its own death branch, which would otherwise prepare a ragdoll for a body
        // that has already shattered.
        if (beingFrozen) {
            isDeadByIceExplosion = true;
            if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
                effects->DeActiveEffect();
            ZombieEffect::instance().PlayEffectIceExplosionZombie(transform()->position());
            Dead(_beHitPart.empty() ? beHitPart : _beHitPart.back(), AnimSkill::None, AnimStrength::Normal);
        }
        if (!isHeadshot)
            DailyQuestManager::Counter(kDailyKillZombieNoHeadshot, 1);
    } else if (byFlameThrower) {
        // Each flame hit starts the 5 seconds again and replaces the burn damage instead of adding
        // to it. A hit of 25 leaves 10 per tick.
        beingFire = true;
        onFireTime = 5.0f;
        onFireDamage = static_cast<int32_t>(std::nearbyint(static_cast<float>(damage) * kFlameOnFirePercent));
        if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
            effects->ActiveEffect(static_cast<Skill_Type>(kSkillFireEnvir));
    } else if (freezeBySkin) {
        FreezeBySkin(pointHit);
    }
}

// Pays the head-shot reward, then lowers the head and the total. Rewards are given only while the
// zombie lives, and the result is true when this hit killed it; for one that was already dead it
// just returns deadByHead.
bool ZombieBase::SubHeadHP(int32_t damage, bool deadByHead)
{
    const bool wasDead = isDead();
    if (!wasDead) {
        // The reward is worked out in 32 bits and held at the largest value: a large bonus times
        // the battle's multiplier must not wrap into a small or negative reward.
        const KSystem* system = KSystem::instance();
        // The rank's head-shot cash plus the bonus of the gun's worn skin and glove.
        const int64_t base = (system ? system->headShotPlusGold : 0) +
                             ProgressCounters::HeadShotCashBonus(zombiebattle::CurrentGunId());
        // Without a battle the multiplier is 1 and neither the reward row nor the per-battle count
        // is written, but the cash and the quest counters are still handled.
        Gameplay* battle = Gameplay::Find();
        const int64_t bias = battle ? std::clamp(battle->GetBiasReward(), 1, 65535) : 1;
        // A base of 20 with a multiplier of 2 gives 40. The product is formed in 64 bits and then
        // held between 0 and the largest 32-bit value.
        const int64_t product = base * bias;
        const int32_t gold = product > INT32_MAX ? INT32_MAX : static_cast<int32_t>(product < 0 ? 0 : product);
        // The head shot's gold is a cash row of the battle's rewards, which the results grant.
        if (battle)
            battle->AddTotalReward(ConfigLuckyMissionGiftRecord(eTypeLuckyGift::GameMoney, 0, gold));
        KAchievementManager::Counter(kAchievementHeadshot, 1);
        // The streak of the results goes up with the head shot's cash below.
        const int32_t streak = ControlResult::headShotContinuously + 1;
        if (streak > 1)
            KAchievementManager::CheckProperty(kAchievementHeadshotContinuously, streak);
        QuestManager::Counter(kQuestHeadshot);
        DailyQuestManager::Counter(kDailyHeadshot, 1);
        if (battle) {
            const int32_t inBattle = ++battle->CounterHeadShotPerBattle;
            QuestManager::CheckProperty(kQuestHeadshotPerBattle, inBattle);
            KAchievementManager::CheckProperty(kAchievementHeadShotXXXIn1Battle, inBattle);
        }
        QuestManager::Counter(kQuestHeadshotZBByGunId, zombiebattle::CurrentGunId());
        // The popup's name depends on whether a multiplier is at work. A routine is started only
        // on an active object, as elsewhere in this code.
        if (gameObject()->activeInHierarchy())
            StartRoutine(HeadshotEffectDelay(bias != 1 ? "HeadShort20" : "HeadShort10", engine::Vector3{}, gold));
        zombiebattle::AddHeadShotsCash(gold);
    }
    // A head that is already gone is skipped, so the worn item's effect starts only on the hit
    // that destroys it. In the special state the head stays at 1 and the effect does not start.
    if (curHeadHP > 0) {
        curHeadHP = curHeadHP > INT32_MIN + damage ? curHeadHP - damage : INT32_MIN;
        if (curHeadHP < 1) {
            curHeadHP = isSpecicalState() ? 1 : 0;
            if (curHeadHP == 0 && gameObject()->activeInHierarchy())
                StartRoutine(HeadShotEquipmentDelay());
        }
    }
    // A head shot costs the total one and a half times the damage: 100 takes 150, and 5 takes 7
    // because the division drops the half.
    LoseTotal(_curTotalHP, static_cast<int64_t>(damage) * 3 / 2);
    if (wasDead)
        return deadByHead;
    return isDead() || deadByHead;
}

// Tells whether a part is destroyed. Upper and lower halves share one health value, so both report
// the same answer. A zombie without a shield counts its shield as destroyed, and parts not listed,
// the hat among them, never do.
bool ZombieBase::isExplore(ZombiePart part) const
{
    switch (part) {
    case ZombiePart::Head:
        return curHeadHP < 1;
    case ZombiePart::BodyUpper:
    case ZombiePart::BodyBelow:
        return curBodyHP < 1;
    case ZombiePart::LeftArmUpper:
    case ZombiePart::LeftArmBelow:
        return curLArmHP < 1;
    case ZombiePart::RightArmUpper:
    case ZombiePart::RightArmBelow:
        return curRArmHP < 1;
    case ZombiePart::LeftLegUpper:
    case ZombiePart::LeftLegBelow:
        return curLLegHP < 1;
    case ZombiePart::RightLegUpper:
    case ZombiePart::RightLegBelow:
        return curRLegHP < 1;
    case ZombiePart::Shield:
        return !zombieEquipment || !zombieEquipment->hasShield();
    default:
        return false;
    }
}

void ZombieBase::ThrowZombiePartHitEvent(ZombiePartDetectOnHit* part, int32_t dam)
{
    OnZombiePartHit.Invoke(part, dam);
}

void ZombieBase::AddShotEffectForSniper(const std::string& ep)
{
    // The popup is only for gun id 17 and waits until the sniper bullet's flight is over.
    if (zombiebattle::CurrentGunId() == 17 && gameObject()->activeInHierarchy())
        StartRoutine(ShotEffectDelay(ep));
}

// --- The queued hits of a frame

void ZombieBase::BeHitDelay(engine::Vector3 pointHit, engine::Vector3& dir, ShowHPType showHpType,
                            std::vector<ZombiePart>& beHitPart)
{
    // Plays what BeHit stored. A living zombie reacts once for every queued part and shows its
    // health bar; a dead one gets its ragdoll effect chosen and then dies. Nothing is subtracted
    // here, since BeHit has already done it.
    ++behitCount;
    if (!isDead()) {
        // A frozen zombie does not react to hits. The exception below is a walking one that has
        // just lost a leg: it is thawed, because its leg reaction has to play.
        bool play = !beingFrozen;
        if (beingFrozen && dynamic_cast<ZombieWalkStateManager*>(stateManager()) &&
            !dynamic_cast<ZombieCrawlStateManager*>(stateManager())) {
            for (ZombiePart part : beHitPart) {
                if (HasPart(part, ZombiePart::LeftLegUpper | ZombiePart::LeftLegBelow | ZombiePart::RightLegUpper |
                                      ZombiePart::RightLegBelow) &&
                    isExplore(part)) {
                    play = true;
                    if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
                        effects->DeActiveEffect();
                    UnfreezeZombie();
                    break;
                }
            }
        }
        if (play) {
            // The list is taken whole and its room handed back after, unless a reaction queued
            // new hits meanwhile: a hit copies no list.
            std::vector<ZombiePart> parts;
            parts.swap(beHitPart);
            for (ZombiePart part : parts) {
                if (ZombieStateManager* m = stateManager())
                    m->BeHit(part, AnimSkill::None, isExplore(part));
            }
            if (beHitPart.empty()) {
                parts.clear();
                beHitPart.swap(parts);
            }
        }
        if (showHpType == ShowHPType::Total)
            QueueHPBar(totalHP > 0 ? static_cast<float>(_curTotalHP) / static_cast<float>(totalHP) : 0.0f,
                       ShowHPType::Total);
    } else if (!isDeadByIceExplosion) {
        if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
            effects->DeActiveEffect();
        const bool slowed = beingSlow;
        if (HasRagdoll(myRagdollState, RagdollState::DeadSpecialState) && isSpecicalState()) {
            // In the special state the body gets an effect without force, so it drops instead of
            // being thrown.
            myRagdollEff.Renew();
            myRagdollEff->SetForceEffect(engine::Vector3{}, pointHit);
        } else {
            // Two ways to throw the body are tried in order: the gun's own ragdoll, then the
            // normal one. The second also serves when the chance, the gun type or the distance
            // rules out the first.
            bool chosen = false;
            const int32_t gunType = zombiebattle::CurrentGunType();
            const KSystem* system = KSystem::instance();
            const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*const_cast<KSystem*>(system), 0) : nullptr;
            if (gun && ApplyRagdollForGun(static_cast<GunType>(gunType)) &&
                engine::Random::Range(0, 100) < gun->ragdollPercent &&
                HasRagdoll(myRagdollState, RagdollState::DeadByShortGun)) {
                engine::Vector3 player;
                const bool hasPlayer = PlayerPos(player);
                if (hasPlayer && engine::Vector3::Distance(player, transform()->position()) <= gun->ragdollDistance) {
                    // A hit without a direction pushes the zombie straight away from the player.
                    // The parameter is a reference, so the caller's value changes too.
                    if (dir == engine::Vector3{})
                        dir = transform()->position() - player;
                    // In slow motion the force is a hundredth: a gun force of 5000 becomes 50. The
                    // normal throw below keeps the same relation with 3000 and 30.
                    const float force = gun->ragdollForce / (slowed ? 100.0f : 1.0f);
                    myRagdollEff.Renew();
                    myRagdollEff->SetForceEffect(dir.normalized() * force, pointHit);
                    chosen = true;
                }
            }
            if (!chosen && HasRagdoll(myRagdollState, RagdollState::DeadNormally)) {
                myRagdollEff.Renew();
                myRagdollEff->SetForceEffect(dir.normalized() * (slowed ? 30.0f : 3000.0f), pointHit);
            }
        }
        if (showHpType == ShowHPType::Total && !isDeadAlready)
            QueueHPBar(0.0f, ShowHPType::Total);
        // The last part is read before the list is emptied, and the list is emptied before Dead,
        // so nothing queued remains for the zombie's next life.
        const ZombiePart last = beHitPart.empty() ? ZombiePart::None : beHitPart.back();
        beHitPart.clear();
        Dead(last, AnimSkill::None, AnimStrength::Normal);
    }
    // This comes after Dead on purpose: Dead compares the value from before this hit with the full
    // total to recognise a kill with one shot.
    saveOldHPBulletHit = _curTotalHP;
}

// --- Skill hits

void ZombieBase::BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, engine::Vector3 pointHit,
                            engine::Vector3 dir, Skill_Type _Skill_Type, bool isRagdoll, ShockWave* shockWave,
                            Flame* flame, Arrow* /*arrow*/, bool freezeBySkin)
{
    // Handles a skill hit from damage to death in one call, without the queue. Unlike BeHit it
    // ignores weak points and the hit part's own group, but the armour still takes the damage
    // first.
    if ((IsAR() && isARBonus && immortal_Timer > 0.0f) || isImmune())
        return;
    if (Protector* p = protector.get())
        damage = WholePart(p->Take(static_cast<float>(damage), part));
    if (damage < 1)
        return;
    const int32_t skillType = static_cast<int32_t>(_Skill_Type);
    const bool wasDead = isDead();

    if (GuiManager* gui = GuiManager::Existing()) {
        const engine::Vector3 at = headPart ? headPart->transform()->position() : transform()->position();
        if (skillType == kSkillFireMiniGrenade && !shockWave && !flame) {
            if (GunController* gun = Gun()) {
                bool crit = false;
                const int32_t rolled = gun->GetDamage(crit);
                gui->ShowDamage(rolled, crit, at);
            }
        } else {
            gui->ShowDamage(damage, false, at);
        }
    }
    currentflame = flame;

    // A flame hurts only the body and the total. Other skills hit every group: with 50 damage the
    // head, each limb and the body lose 50 apiece, while the total loses 50 just once.
    if (!flame) {
        if (curHeadHP > 0)
            curHeadHP = std::max(0, curHeadHP - damage);
        for (int32_t* limb : {&curLArmHP, &curRArmHP, &curLLegHP, &curRLegHP}) {
            // Both values are above 0 here, so the subtraction cannot overflow. Limbs already at 0
            // are skipped, which keeps numOfDeadPart from counting them again.
            if (*limb > 0) {
                *limb -= damage;
                if (*limb <= 0) {
                    *limb = 0;
                    ++numOfDeadPart;
                }
            }
        }
    }
    curBodyHP = std::max(0, curBodyHP - damage);
    LoseTotal(_curTotalHP, damage);

    if (isDead()) {
        if (!flame) {
            if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
                effects->DeActiveEffect();
        }
        const bool slowed = beingSlow;
        if (HasRagdoll(myRagdollState, RagdollState::DeadSpecialState) && isSpecicalState()) {
            myRagdollEff.Renew();
            myRagdollEff->SetForceEffect(engine::Vector3{}, pointHit);
        } else if (HasRagdoll(myRagdollState, RagdollState::DeadBySkill) && isRagdoll) {
            myRagdollEff.Renew();
            myRagdollEff->SetMixEffect(dir.normalized() * (slowed ? 15.0f : 1500.0f), pointHit, 8000.0f, pointHit,
                                       100.0f);
        }
        if (!isDeadAlready)
            QueueHPBar(0.0f, ShowHPType::Total);
        // This has to be read before Dead, which sets isDeadAlready. The four-argument Dead gives
        // no gifts, so they are dropped below, once, together with the credit for the shock wave
        // or flame.
        const bool firstDeath = !isDeadAlready;
        if (isRagdoll)
            Dead(ZombiePart::None, skill, AnimStrength::Normal, _Skill_Type);
        else
            Dead(flame ? ZombiePart::BodyBelow : RandomBodyPart(), AnimSkill::None, AnimStrength::Normal, _Skill_Type);
        if (firstDeath && !wasDead) {
            DropGifts(false);
            if (shockWave)
                zombiebattle::ShockWaveKill(shockWave);
            if (flame)
                zombiebattle::FlameKill(flame);
        }
        return;
    }
    // A frozen zombie loses health and shows it, but neither reacts, catches fire nor is frozen
    // again. Freezing by the gun's skin goes before burning and before the reaction.
    if (!beingFrozen) {
        if (freezeBySkin) {
            FreezeBySkin(pointHit);
        } else {
            if (skillType == kSkillFireEnvir) {
                beingFire = true;
                onFireTime = 5.0f;
                onFireDamage = static_cast<int32_t>(std::nearbyint(static_cast<float>(damage) * kFlameOnFirePercent));
            }
            if (ZombieStateManager* m = stateManager()) {
                if (skillType == kSkillFireMiniGrenade)
                    m->BeHit(RandomBodyPart(), AnimSkill::None, false);
                else
                    m->BeHit(part, skill, false);
            }
        }
    }
    QueueHPBar(totalHP > 0 ? static_cast<float>(_curTotalHP) / static_cast<float>(totalHP) : 0.0f, ShowHPType::Total);
}

// A plain loss of health that passes by the armour, the immunity test and the weak points. A hat
// takes the head's share while it is worn. The zombie plays no hit reaction, but if the total runs
// out it dies here through the Dead that also drops gifts.
void ZombieBase::ReduceHPBySkill(AnimSkill skill, int32_t damage)
{
    if (zombieEquipment && zombieEquipment->hasHat())
        zombieEquipment->BeHit(damage, EquipType::Hat);
    else
        curHeadHP = std::max(0, curHeadHP - damage);
    curBodyHP = std::max(0, curBodyHP - damage);
    for (int32_t* limb : {&curLArmHP, &curRArmHP, &curLLegHP, &curRLegHP}) {
        if (*limb > 0) {
            *limb -= damage;
            if (*limb <= 0) {
                *limb = 0;
                ++numOfDeadPart;
            }
        }
    }
    LoseTotal(_curTotalHP, damage);
    if (!isDead())
        return;
    if (ZombieSbApEffControl* effects = zombieSbApEffControl.Get())
        effects->DeActiveEffect();
    if (HasRagdoll(myRagdollState, RagdollState::DeadSpecialState) && isSpecicalState()) {
        myRagdollEff.Renew();
        myRagdollEff->SetForceEffect(engine::Vector3{}, transform()->position());
    } else if (myRagdollState != RagdollState::None) {
        // Outside the special state an effect left by an earlier hit is discarded, so ApplyRagdoll
        // does nothing and the death is played by animation.
        myRagdollEff.Drop();
    }
    Dead(ZombiePart::None, skill, AnimStrength::Normal);
}

// --- Severed limbs

float ZombieBase::DropPartSpeed(int32_t dameTaken, float distance)
{
    // A zombie at the player's feet or a gun that deals nothing would give an endless or empty
    // ratio: the ratio is held at 1 or more and the speed at 0 or more.
    const float ratio = distance > 0.0f ? static_cast<float>(dameTaken) / distance * 100.0f : 1.0f;
    // The speed grows with the logarithm, so it rises slowly with damage. Damage 50 at distance 5
    // gives a ratio of 1000 and a speed of 30; without a distance the ratio is 1 and the speed 0.
    const float speed = 10.0f * std::log10(std::max(1.0f, std::isfinite(ratio) ? ratio : 1.0f));
    return std::max(0.0f, speed);
}

void ZombieBase::DropPart(ZombiePart part, engine::Vector3 dir)
{
    KSystem* system = KSystem::instance();
    const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*system, 0) : nullptr;
    engine::Vector3 player;
    const float distance = PlayerPos(player) ? engine::Vector3::Distance(player, transform()->position()) : 0.0f;
    const engine::Vector3 velocity = dir.normalized() * DropPartSpeed(gun ? gun->dameTaken : 0, distance);
    const ZombieModel model = ZOMBIE_TYPE();
    // Only these three models throw limbs. For the others the method does no more than refresh the
    // colliders at the end.
    const bool human =
        model == ZombieModel::Homeless || model == ZombieModel::Machinist || model == ZombieModel::Policeman;
    const auto throwLimb = [&](ZombiePart limb) {
        if (human)
            zombiebattle::DropLimb(*this, limb, velocity);
    };
    switch (part) {
    case ZombiePart::Head:
    case ZombiePart::LeftArmUpper:
    case ZombiePart::LeftArmBelow:
    case ZombiePart::RightArmUpper:
    case ZombiePart::RightArmBelow:
    case ZombiePart::LeftLegUpper:
    case ZombiePart::LeftLegBelow:
    case ZombiePart::RightLegUpper:
    case ZombiePart::RightLegBelow:
        throwLimb(part);
        break;
    case ZombiePart::BodyUpper:
    case ZombiePart::BodyBelow:
        // When the body bursts, everything still attached flies off. A limb with either half
        // already missing is left out, so it is not thrown a second time.
        if (!HasPart(misspart, ZombiePart::LeftArmUpper | ZombiePart::LeftArmBelow))
            throwLimb(ZombiePart::LeftArmUpper);
        if (!HasPart(misspart, ZombiePart::RightArmUpper | ZombiePart::RightArmBelow))
            throwLimb(ZombiePart::RightArmUpper);
        if (!HasPart(misspart, ZombiePart::Head))
            throwLimb(ZombiePart::Head);
        if (!HasPart(misspart, ZombiePart::LeftLegUpper | ZombiePart::LeftLegBelow))
            throwLimb(ZombiePart::LeftLegUpper);
        if (!HasPart(misspart, ZombiePart::RightLegUpper | ZombiePart::RightLegBelow))
            throwLimb(ZombiePart::RightLegUpper);
        break;
    default:
        break;
    }
    // The limbs that can be hit have changed, so the pool's collider list is built again whichever
    // part was given.
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        pool->CacheActiveColliders();
}

void ZombieBase::RigibodyDropPart(engine::GameObject* partObj, engine::Vector3 vel)
{
    if (!partObj)
        return;
    // An existing rigidbody is used again, and one is added only when the limb has none.
    engine::Rigidbody* body = partObj->GetComponent<engine::Rigidbody>();
    if (!body)
        body = partObj->AddComponent<engine::Rigidbody>();
    if (body)
        body->velocity(vel);
}

void ZombieBase::CallOnMissPartChange()
{
    OnMissPartChange.Invoke();
    // A stick fighter that loses its right arm or a leg stops counting as wearing the event item.
    // This also affects CountsForEventQuests and the effects that depend on hasPumpkin.
    if (CanAttackByStick() && (curRArmHP < 1 || curLLegHP < 1 || curRLegHP < 1))
        hasPumpkin = false;
}

// --- Arrows

void ZombieBase::CreateArrow(ZombiePartDetectOnHit* part, engine::Transform* arrow, const BulletHit& bulletHit)
{
    if (part)
        part->CreateArrow(arrow, bulletHit);
}

const std::vector<engine::Ref<ZombiePartDetectOnHit>>& ZombieBase::HitZones()
{
    // The object tree is walked only after the list was marked stale; otherwise the kept one is
    // returned. Code that adds or removes zones must set the flag, or the new ones are not found.
    // Callers still check each entry, since a zone may be gone.
    if (hitZonesStale_) {
        hitZonesStale_ = false;
        // What GetComponentsInChildren<ZombiePartDetectOnHit>(true) finds, in the same order,
        // straight into the kept list, sized on a first pass (a new copy's list has no room yet).
        hitZones_.clear();
        size_t zones = 0;
        // The lambda gets itself as its first argument so that it can call itself for the
        // children. Inactive objects are included, which is why ActiveHitZone checks for activity
        // itself.
        const auto collect = [this, &zones](const auto& self, const engine::GameObject& go, bool add) -> void {
            go.ForEachComponent([this, &zones, add](engine::Component* c) {
                if (auto* zone = dynamic_cast<ZombiePartDetectOnHit*>(c)) {
                    if (add)
                        hitZones_.emplace_back(zone);
                    else
                        ++zones;
                }
            });
            for (const engine::Transform* child : go.transform()->children())
                self(self, *child->gameObject(), add);
        };
        collect(collect, *gameObject(), false);
        hitZones_.reserve(zones);
        collect(collect, *gameObject(), true);
    }
    return hitZones_;
}

// Returns the first zone in tree order whose part matches exactly and which is active, or null if
// there is none.
ZombiePartDetectOnHit* ZombieBase::ActiveHitZone(ZombiePart part)
{
    for (const engine::Ref<ZombiePartDetectOnHit>& ref : HitZones()) {
        ZombiePartDetectOnHit* zone = ref.Get();
        if (zone && zone->part == part && zone->gameObject()->activeInHierarchy())
            return zone;
    }
    return nullptr;
}

// The zones are walked by index: taking arrows out may change what the zombie wears, and the
// list is walked again on its next use.
void ZombieBase::RemoveAllArrow()
{
    const std::vector<engine::Ref<ZombiePartDetectOnHit>>& zones = HitZones();
    for (size_t i = 0; i < zones.size(); ++i)
        if (ZombiePartDetectOnHit* zone = zones[i].Get())
            zone->RemoveAllArrow();
}

void ZombieBase::RemoveAllArrowOnPart(ZombiePart part)
{
    // A limb is cleared as a whole: arrows in the lower left arm also come out of the upper one.
    // For the head, the body or an item only zones with exactly that part are cleared.
    ZombiePart bits = part;
    if (HasPart(part, ZombiePart::LeftArmUpper | ZombiePart::LeftArmBelow))
        bits = ZombiePart::LeftArmUpper | ZombiePart::LeftArmBelow;
    else if (HasPart(part, ZombiePart::RightArmUpper | ZombiePart::RightArmBelow))
        bits = ZombiePart::RightArmUpper | ZombiePart::RightArmBelow;
    else if (HasPart(part, ZombiePart::LeftLegUpper | ZombiePart::LeftLegBelow))
        bits = ZombiePart::LeftLegUpper | ZombiePart::LeftLegBelow;
    else if (HasPart(part, ZombiePart::RightLegUpper | ZombiePart::RightLegBelow))
        bits = ZombiePart::RightLegUpper | ZombiePart::RightLegBelow;
    const std::vector<engine::Ref<ZombiePartDetectOnHit>>& zones = HitZones();
    for (size_t i = 0; i < zones.size(); ++i) {
        ZombiePartDetectOnHit* detector = zones[i].Get();
        if (detector && (bits == part ? detector->part == part : HasPart(bits, detector->part)))
            detector->RemoveAllArrow();
    }
}

// --- Regenerating armour

ZombieBase::Protector::Protector(ZombieBase* zombie, float hp, float kd, bool autoRegen)
    : curHp(hp), curKd(0.0f), autoRegen(autoRegen), maxHp(hp), kooldown(kd), zombie(zombie)
{
    // Entering the protect state fills the armour to its maximum, so a new one is ready at once.
    Switch(STATE_PROTECT);
}

// Leaves the old state with phase 2 and enters the new one with phase 0; phase 1 is the tick from
// Update. state_ is set before the entry step runs, so that step already sees the new state.
void ZombieBase::Protector::Switch(int32_t state)
{
    if (state_ == STATE_PROTECT)
        StateProtect(2);
    else if (state_ == STATE_REGEN)
        StateRegen(2, 0.0f);
    else if (state_ == STATE_BROKEN)
        StateBroken(2);
    state_ = state;
    if (state == STATE_PROTECT)
        StateProtect(0);
    else if (state == STATE_REGEN)
        StateRegen(0, 0.0f);
    else
        StateBroken(0);
}

// Returns the damage that gets through. With 100 armour a hit of 60 leaves 40, and a following 70
// breaks it but is still swallowed whole. From then on hits pass in full until the armour is back.
float ZombieBase::Protector::Take(float dam, ZombiePart /*part*/)
{
    if (state_ != STATE_PROTECT)
        return dam;
    curHp -= dam;
    if (curHp > 0.0f)
        return 0.0f;
    curHp = 0.0f;
    if (zombie && zombie->stateManager())
        zombie->stateManager()->BeHit(ZombiePart::None, AnimSkill::RunOutAmor, false);
    Switch(STATE_BROKEN);
    return 0.0f;
}

void ZombieBase::Protector::setMaxArmor(float max)
{
    // An armour made with no hit points has no share to keep: it starts full at the new maximum.
    curHp = maxHp > 0.0f ? std::trunc(max / maxHp * curHp) : max;
    // The old maximum is needed for the share worked out above, so it is replaced last. Going from
    // 100 to 200 with 50 left gives 100.
    maxHp = max;
}

// Skips any wait and fills the armour from whatever state it is in.
void ZombieBase::Protector::RegenImmediate()
{
    curKd = 0.0f;
    Switch(STATE_PROTECT);
}

// Starts the wait by hand for armour that does not regenerate by itself. It does nothing while the
// armour is intact or already waiting.
void ZombieBase::Protector::StartRegen()
{
    if (state_ == STATE_BROKEN)
        Switch(STATE_REGEN);
}

void ZombieBase::Protector::Update(float deltaTime)
{
    // One state is served per call. Broken armour with autoRegen moves to the waiting state in one
    // update, and its countdown begins with the next. Intact armour needs no tick.
    if (state_ == STATE_REGEN)
        StateRegen(1, deltaTime);
    else if (state_ == STATE_BROKEN)
        StateBroken(1);
}

void ZombieBase::Protector::StateProtect(int32_t phase)
{
    if (phase == 0)
        curHp = maxHp;
}

void ZombieBase::Protector::StateRegen(int32_t phase, float deltaTime)
{
    if (phase == 0) {
        // The wait starts at the full cooldown each time the state is entered. With a cooldown of
        // 5 and steps of 0.5 the armour returns on the tenth update, at full strength.
        curKd = kooldown;
    } else if (phase == 1) {
        curKd -= deltaTime;
        if (curKd <= 0.0f)
            Switch(STATE_PROTECT);
    }
}

void ZombieBase::Protector::StateBroken(int32_t phase)
{
    // Without autoRegen the armour stays broken until StartRegen or RegenImmediate is called.
    if (phase == 1 && autoRegen)
        Switch(STATE_REGEN);
}

// --- Weak points

void ZombieBase::WeakPoints::SetDisplay(engine::Transform* t, ZombieBase* z)
{
    weakpoint_indicator = t;
    zombie = z;
}

// A factor of 1 would change nothing, so it clears the list. This is how weak points are switched
// off, and Update then hides the marker.
void ZombieBase::WeakPoints::SetWeakPoints(float mul, const std::vector<ZombiePart>& parts)
{
    weakPoints = parts;
    weakPointMulti = mul;
    if (mul == 1.0f)
        weakPoints.clear();
}

bool ZombieBase::WeakPoints::HasWeak(ZombiePart part) const
{
    for (ZombiePart weak : weakPoints) {
        if (weak == part)
            return true;
    }
    return false;
}

// Keeps the marker on one weak zone. The zone found is remembered and looked for again only when
// it is gone or its part is no longer weak, so the zones are not searched on every call.
void ZombieBase::WeakPoints::Update()
{
    ZombieBase* owner = zombie.Get();
    engine::Transform* marker = weakpoint_indicator.Get();
    if (!owner || !marker)
        return;
    if (weakPoints.empty()) {
        marker->gameObject()->SetActive(false);
        return;
    }
    marker->gameObject()->SetActive(true);
    if (hit && !HasWeak(hit->part))
        hit = {};
    if (!hit) {
        for (const engine::Ref<ZombiePartDetectOnHit>& ref : owner->HitZones()) {
            ZombiePartDetectOnHit* part = ref.Get();
            if (part && HasWeak(part->part) && part->gameObject()->activeInHierarchy()) {
                hit = part;
                break;
            }
        }
    }
    // Without dynamic_position the marker is shown but not moved from here.
    if (hit && dynamic_position)
        marker->position(hit->transform()->position());
}

// --- Delayed head-shot effects

namespace {

// The delayed effects below wait while this is true, so that sound and popup do not come before
// the bullet arrives.
bool SniperBulletFlying()
{
    return zombiebattle::PlayingLastShotSniperStep() == 1;
}

bool InBattleState()
{
    return zombiebattle::IsActionPhase();
}

} // namespace

// The text is taken by value because the routine goes on after its caller has returned, when a
// reference to the caller's string would no longer be valid.
engine::Routine ZombieBase::ShotEffectDelay(std::string ep)
{
    co_await engine::EndOfFrame();
    while (SniperBulletFlying())
        co_await engine::NextFrame();
    if (InBattleState())
        zombiebattle::ShotPopup(ep, 0);
}

engine::Routine ZombieBase::SoundHeadshotDelay()
{
    co_await engine::EndOfFrame();
    while (SniperBulletFlying())
        co_await engine::NextFrame();
    // The battle phase is checked after the wait, not before it, since the battle may have ended
    // while the bullet was in flight.
    if (InBattleState() && SoundManager::IsInstanceValid())
        SoundManager::instance()->PlayHeadShotSound();
}

engine::Routine ZombieBase::HeadshotEffectDelay(std::string popup, engine::Vector3 /*pos*/, int32_t gold)
{
    co_await engine::EndOfFrame();
    while (SniperBulletFlying())
        co_await engine::NextFrame();
    if (InBattleState())
        zombiebattle::ShotPopup(popup, gold);
}

engine::Routine ZombieBase::HeadShotEquipmentDelay()
{
    co_await engine::EndOfFrame();
    while (SniperBulletFlying())
        co_await engine::NextFrame();
    // The equipment is looked up only after the wait, because the zombie may have lost it by then.
    // Which effect plays depends on the id of the event item.
    ZombieEquipment* equipment = zombieEquipment.Get();
    if (!InBattleState() || !equipment)
        co_return;
    switch (equipment->EventEquiptId()) {
    case 9:
        ShowEffDeadPumpkin();
        break;
    case 14:
        ShowEffDeadHeadshotNoelHat();
        break;
    case 10:
    case 11:
        // The worn item drops off the head.
        if (hasPumpkin)
            equipment->Remove(EquipType::Pumpkin);
        break;
    default:
        break;
    }
}

void ZombieBase::ShowEffDeadPumpkin()
{
    if (isInitPumpkin && hasPumpkin)
        ZombieEffect::instance().PlayEffectZombiePumpkin(transform()->position());
}

void ZombieBase::ShowEffDeadHeadshotNoelHat()
{
    if (isInitPumpkin && hasPumpkin)
        ZombieEffect::instance().PlayEffectSnowHeadShot(transform()->position());
}

// A zombie with the Frankenstein skin is refused first, whatever its model; for the others the
// battle decides by model.
bool ZombieBase::canAttachPumpkinHead() const
{
    if (EventZombieDress::HasFrankensteinSkin(zombieConfig.zombieId))
        return false;
    return zombiebattle::EventZombieHaveEquip(ZOMBIE_TYPE());
}
