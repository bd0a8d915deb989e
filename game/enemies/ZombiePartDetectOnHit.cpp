/*
 * Carries a hit on one body part from the gun's damage roll to the loss of the limb. BeHit applies
 * the damage at once through CallMyPartHit, then starts DoSomethingWithMyPart, which waits for the
 * end of the frame and reads the health the zombie has left. A destroyed limb is written into the
 * zombie's misspart; the parts read those shared bits to switch off their capsules, and
 * CalReloadModel turns them into a body state. OnFirstFrame finds the zombie and subscribes the
 * part to its events; without a known zombie a hit changes nothing.
 */
#include "game/enemies/ZombiePartDetectOnHit.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/SoundManager.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/player/BulletHit.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/profile/Guns.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/ui/GuiManager.h"

namespace {

// Counter numbers of the quest (ZombieArms, ZombieLegs), daily-task (KillZombieArm, KillZombieLeg)
// and achievement (CollectXXXArm, CollectXXXLeg) tables.
constexpr QuestType kQuestZombieArms = static_cast<QuestType>(16);
constexpr QuestType kQuestZombieLegs = static_cast<QuestType>(17);
constexpr int kDailyKillZombieLeg = 4;
constexpr int kDailyKillZombieArm = 5;
constexpr int32_t kAchievementCollectArm = 22;
constexpr int32_t kAchievementCollectLeg = 23;

// Each mask joins the two segments of one limb, so that a hit on either half can be treated as a
// hit on the whole limb.
constexpr ZombiePart kLeftArm = ZombiePart::LeftArmUpper | ZombiePart::LeftArmBelow;
constexpr ZombiePart kRightArm = ZombiePart::RightArmUpper | ZombiePart::RightArmBelow;
constexpr ZombiePart kLeftLeg = ZombiePart::LeftLegUpper | ZombiePart::LeftLegBelow;
constexpr ZombiePart kRightLeg = ZombiePart::RightLegUpper | ZombiePart::RightLegBelow;
constexpr ZombiePart kTrunk = ZombiePart::BodyUpper | ZombiePart::BodyBelow;

// Step 1 holds back the delayed routines below; step 2 sets off the impact effects at the end of
// DoSomethingWithMyPart.
int32_t SniperStep()
{
    return zombiebattle::PlayingLastShotSniperStep();
}

// Null when the system, the player or the gun is absent, so callers have to test the result.
GunController* CurrentGun()
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    return player ? player->gun.Get() : nullptr;
}

bool InBattle()
{
    return zombiebattle::IsActionPhase();
}

// A limb is lost when exactly one of its two segment bits is set.
bool Lost(ZombiePart misspart, ZombiePart limb)
{
    // With one segment set, bits is neither 0 nor the full mask and the limb is lost; with both
    // set it equals the mask and is not. Upper or lower makes no difference to the result.
    const int32_t bits = static_cast<int32_t>(misspart) & static_cast<int32_t>(limb);
    return bits != 0 && bits != static_cast<int32_t>(limb);
}

} // namespace

// The root, the capsule set and the subscriptions start empty: the subscribed lambdas hold the
// address of the part that made them, so they cannot be carried over to a copy.
ZombiePartDetectOnHit::ZombiePartDetectOnHit(const ZombiePartDetectOnHit& other)
    : engine::Component(other), part(other.part), temp(other.temp)
{}

ZombieBase* ZombiePartDetectOnHit::Zombie() const
{
    engine::GameObject* root = zombieRoot.Get();
    return root ? root->GetComponent<ZombieBase>() : nullptr;
}

// Widens a segment to its whole limb. The first match wins, and a part outside the limbs and the
// trunk, such as the head, comes back unchanged.
ZombiePart ZombiePartDetectOnHit::LimbBits(ZombiePart p)
{
    if (HasPart(p, kLeftArm))
        return kLeftArm;
    if (HasPart(p, kRightArm))
        return kRightArm;
    if (HasPart(p, kLeftLeg))
        return kLeftLeg;
    if (HasPart(p, kRightLeg))
        return kRightLeg;
    if (HasPart(p, kTrunk))
        return kTrunk;
    return p;
}

void ZombiePartDetectOnHit::Init()
{
    fastCollider = GetComponent<FastCollider>();
}

void ZombiePartDetectOnHit::OnFirstFrame()
{
    fastCollider = GetComponent<FastCollider>();
    // A thrown object's part is its own (shots reach the object, never the thrower holding it).
    if (part == ZombiePart::Stone)
        return;
    // The search starts at the parent unless a root was already set, so a ZombieBase on this very
    // object is found only through a preset zombieRoot.
    if (!zombieRoot && transform()->parent())
        zombieRoot = transform()->parent()->gameObject();
    // Climbs until an object carries a ZombieBase or has no parent. In the second case zombieRoot
    // ends on the topmost object, Zombie() gives null and the part stays unsubscribed.
    while (zombieRoot && !zombieRoot->GetComponent<ZombieBase>() && zombieRoot->transform()->parent())
        zombieRoot = zombieRoot->transform()->parent()->gameObject();
    ZombieBase* z = Zombie();
    if (!z)
        return;
    if (part == ZombiePart::BodyUpper)
        z->bodyPart = this;
    else if (part == ZombiePart::Head)
        z->headPart = this;
    Subscribe(*z);
}

// Both lambdas capture this part by address, so it must not be destroyed while they can still be
// called.
void ZombiePartDetectOnHit::Subscribe(ZombieBase& z)
{
    initSub_ = z.OnZombieInit.Subscribe([this] { OnZombieInit(); });
    missSub_ = z.OnMissPartChange.Subscribe([this] { OnMissPartChange(); });
}

// Does not look at misspart: OnZombieInit comes through here and switches the capsules on whatever
// was lost before.
void ZombiePartDetectOnHit::EnableDetect()
{
    if (FastCollider* set = fastCollider.Get())
        set->isActive = true;
}

void ZombiePartDetectOnHit::DisableDetect()
{
    if (FastCollider* set = fastCollider.Get())
        set->isActive = false;
}

// Losing one half takes the whole limb out of detection. For an upper left arm with the lower one
// missing, the first test passes, LimbBits widens the part to the full arm, and the second test
// finds the missing half.
bool ZombiePartDetectOnHit::NeedDetectWithMissPart(ZombiePart misspart) const
{
    if (HasPart(misspart, part))
        return false;
    const ZombiePart limb = LimbBits(part);
    if (limb != part && HasPart(misspart, limb))
        return false;
    return true;
}

// Only ever switches detection off; a limb that is whole again is hit again after OnZombieInit or
// ResetDetect.
void ZombiePartDetectOnHit::OnMissPartChange()
{
    ZombieBase* z = Zombie();
    if (z && !NeedDetectWithMissPart(z->misspart) && fastCollider && fastCollider->isActive)
        DisableDetect();
}

// Health is changed before this returns, while the consequences for the limb follow in a routine.
// A dead or immune zombie takes no damage and starts no routine.
bool ZombiePartDetectOnHit::BeHit(engine::Vector3 pointHit, engine::Vector3 dir, bool freezeBySkin)
{
    ZombieBase* z = Zombie();
    if (!z)
        return true;
    if (!z->isDead() && !z->isImmune()) {
        CallMyPartHit(pointHit, dir, freezeBySkin);
        // A worn item shot off by this hit has left the zombie: it has no part to lose.
        if (gameObject()->activeInHierarchy())
            StartRoutine(DoSomethingWithMyPart(dir));
    }
    // Read after the hit: without immunity the result is true, even for a corpse, and with
    // immunity it is true only for a dead zombie.
    return z->isImmune() ? z->isDead() : true;
}

void ZombiePartDetectOnHit::CallMyPartHit(engine::Vector3 pointHit, engine::Vector3 dir, bool freezeBySkin)
{
    ZombieBase* z = Zombie();
    if (!z)
        return;
    // Decided before the damage is applied, because BeHit needs the answer as an argument.
    const bool forced = zombiebattle::IsForcedDead(part);
    int32_t damage = 0;
    bool crit = false;
    // Without a gun the damage stays 0 and uncritical, but the hit is still passed on, so a forced
    // kill still reaches the zombie.
    if (GunController* gun = Gun())
        damage = gun->GetDamage(crit);
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowDamage(damage, crit, pointHit);
    if (crit)
        StartRoutine(CriticalDelay(temp));
    if (forced)
        StartRoutine(ForcedDeadDelay(engine::Vector3{}));
    // The event reports the health really lost, not the damage rolled: a total going from 100 to
    // 70 reports 30, whatever number was shown on screen.
    const int32_t before = z->curTotalHP();
    z->BeHit(damage, part, pointHit, dir, crit, forced, false, freezeBySkin);
    z->ThrowZombiePartHitEvent(this, before - z->curTotalHP());
}

engine::Routine ZombiePartDetectOnHit::CriticalDelay(engine::Vector3 /*pos*/)
{
    co_await engine::EndOfFrame();
    // Holds the popup back while the last-shot sequence is at step 1. The battle phase is tested
    // after the wait because it may have changed meanwhile.
    while (SniperStep() == 1)
        co_await engine::NextFrame();
    if (InBattle())
        zombiebattle::ShotPopup("Fatal", 0);
}

engine::Routine ZombiePartDetectOnHit::ForcedDeadDelay(engine::Vector3 /*pos*/)
{
    co_await engine::EndOfFrame();
    if (InBattle())
        zombiebattle::ShotPopup("ForcedDead", 0);
}

engine::Routine ZombiePartDetectOnHit::DoSomethingWithMyPart(engine::Vector3 dir)
{
    // By the end of the frame the other hits of the same frame have lowered the health too, so the
    // tests below see their sum.
    co_await engine::EndOfFrame();
    while (SniperStep() == 1)
        co_await engine::NextFrame();
    if (!InBattle())
        co_return;
    // Looked up again after the waits, since the zombie may be gone by now; each use below allows
    // for null.
    ZombieBase* z = Zombie();
    int32_t gunEffect = 0;
    if (KSystem* system = KSystem::instance()) {
        if (const UpgradeWeaponRecord* gun = GetCurEquipedGun(*system, 0))
            gunEffect = gun->gunEffect;
    }
    // Effects 3 and 5 throw the limb off, 4 and 6 burst it. With another value the limb is still
    // marked, counted and removed from the model, but nothing flies or bursts.
    const bool drops = gunEffect == 3 || gunEffect == 5;
    const bool bursts = gunEffect == 4 || gunEffect == 6;
    const engine::Vector3 at = transform()->position();

    // Several pellets of one shot may destroy the same limb: it is lost, thrown and counted once.
    if (z && IsPartDead(part, *z) && NeedDetectWithMissPart(z->misspart)) {
        // The bit has to be set before the notification and the model change, as both work from
        // misspart. It also makes NeedDetectWithMissPart fail for the routines of further hits on
        // this limb.
        z->misspart |= part;
        z->CallOnMissPartChange();
        CalReloadModel(z->misspart, zombieRoot.Get());
        if (drops)
            z->DropPart(part, dir);
        else if (bursts)
            ZombieEffect::instance().PlayEffectZombiePartDead(at);
        if (SoundManager::IsInstanceValid())
            SoundManager::instance()->ZombieExplosivePart(part);
        if (HasPart(part, kLeftArm | kRightArm)) {
            QuestManager::Counter(kQuestZombieArms);
            DailyQuestManager::Counter(kDailyKillZombieArm, 1);
            KAchievementManager::Counter(kAchievementCollectArm, 1);
        } else if (HasPart(part, kLeftLeg | kRightLeg)) {
            QuestManager::Counter(kQuestZombieLegs);
            DailyQuestManager::Counter(kDailyKillZombieLeg, 1);
            KAchievementManager::Counter(kAchievementCollectLeg, 1);
        }
    }
    // The trunk is handled apart from the limbs: IsPartDead is false for it, so it never enters
    // misspart here. The isDeadImmediate test keeps a second hit in the same frame from killing
    // the zombie again.
    if (z && HasPart(part, kTrunk) && z->curBodyHP == 0 && !z->isDeadImmediate) {
        if (drops)
            z->DropPart(part, dir);
        if (drops || bursts)
            ZombieEffect::instance().PlayEffectZombiePartDead(at);
        z->DeadImmediate(at, part);
    }
    // The last-shot sniper sequence at its impact: the gun marks this part and plays the blood
    // pool, and the head-shot effect on a destroyed head or the sniper blood elsewhere.
    if (SniperStep() == 2)
        if (GunController* gun = CurrentGun()) {
            gun->lastHitZombiePart = engine::Ref<engine::Transform>(transform());
            gun->PlayEffectBloodPool(at, 2.5f);
            if (z) {
                if (part == ZombiePart::Head && z->isExplore(ZombiePart::Head))
                    gun->PlayEffectHeadShotSniper(at);
                else
                    gun->SpawnBloodSniper(at);
            }
        }
}

// Both segments of a limb share one health value, so either half reports the limb destroyed as
// soon as that value falls below 1.
bool ZombiePartDetectOnHit::IsPartDead(ZombiePart part, const ZombieBase& z)
{
    if (part == ZombiePart::Head)
        return z.curHeadHP < 1;
    if (HasPart(part, kLeftArm))
        return z.curLArmHP < 1;
    if (HasPart(part, kRightArm))
        return z.curRArmHP < 1;
    if (HasPart(part, kLeftLeg))
        return z.curLLegHP < 1;
    if (HasPart(part, kRightLeg))
        return z.curRLegHP < 1;
    return false;
}

// Reduces the bits to five flags and looks for the row that equals them exactly. Head with
// LeftArmUpper gives head and left arm, hence LeftHand_Head. On false, status is left untouched;
// that covers an unharmed body and combinations without a row, such as both arms and both legs.
bool ZombiePartDetectOnHit::ModelStatusFor(ZombiePart misspart, ModelStatus& status)
{
    const bool head = HasPart(misspart, ZombiePart::Head);
    const bool la = Lost(misspart, kLeftArm);
    const bool ra = Lost(misspart, kRightArm);
    const bool ll = Lost(misspart, kLeftLeg);
    const bool rl = Lost(misspart, kRightLeg);
    using S = ModelStatus;
    struct Row
    {
        bool h, la, ra, ll, rl;
        S status;
    };
    static constexpr Row rows[] = {
        {true, false, false, false, false, S::Head},
        {false, true, false, false, false, S::LeftHand},
        {true, true, false, false, false, S::LeftHand_Head},
        {false, false, true, false, false, S::RightHand},
        {true, false, true, false, false, S::RightHand_Head},
        {false, true, true, false, false, S::Hands},
        {true, true, true, false, false, S::Hands_Head},
        {false, false, false, true, false, S::LeftLeg},
        {true, false, false, true, false, S::LeftLeg_Head},
        {false, true, false, true, false, S::LeftLeg_LeftHand},
        {true, true, false, true, false, S::LeftLeg_LeftHand_Head},
        {false, false, true, true, false, S::LeftLeg_RightHand},
        {true, false, true, true, false, S::LeftLeg_RightHand_Head},
        {false, true, true, true, false, S::LeftLeg_Hands},
        {false, false, false, false, true, S::RightLeg},
        {true, false, false, false, true, S::RightLeg_Head},
        {false, true, false, false, true, S::RightLeg_LeftHand},
        {true, true, false, false, true, S::RightLeg_LeftHand_Head},
        {false, false, true, false, true, S::RightLeg_RightHand},
        {true, false, true, false, true, S::RightLeg_RightHand_Head},
        {false, true, true, false, true, S::RightLeg_Hands},
        {false, false, false, true, true, S::Legs},
        {true, false, false, true, true, S::Legs_Head},
        {false, true, false, true, true, S::Legs_LeftHand},
        {false, false, true, true, true, S::Legs_RightHand},
    };
    for (const Row& row : rows) {
        if (row.h == head && row.la == la && row.ra == ra && row.ll == ll && row.rl == rl) {
            status = row.status;
            return true;
        }
    }
    // Trunk bits take no part in the match, so they alone also end here.
    return false;
}

void ZombiePartDetectOnHit::CalReloadModel(ZombiePart misspart, engine::GameObject* root)
{
    ZombieBase* z = root ? root->GetComponent<ZombieBase>() : nullptr;
    if (!z)
        return;
    const ZombieModel model = z->ZOMBIE_TYPE();
    // Only these three models change their meshes; for others the lost limb is still recorded by
    // the caller.
    if (model != ZombieModel::Homeless && model != ZombieModel::Machinist && model != ZombieModel::Policeman)
        return;
    ModelStatus status = ModelStatus::Full;
    // Without a matching row the meshes shown so far stay. Full is just a starting value and is
    // not activated from here, since no row yields it.
    if (ModelStatusFor(misspart, status))
        ZombieModelData::ActivateModel(model, status, z);
}

// The arrow is attached to this part's transform, which is also where RemoveAllArrow looks for it;
// a null arrow is ignored.
void ZombiePartDetectOnHit::CreateArrow(engine::Transform* arrow, const BulletHit& bulletHit)
{
    if (!arrow)
        return;
    zombiebattle::CreateArrowInPart(arrow->gameObject(), bulletHit.hitPosition, transform());
}

void ZombiePartDetectOnHit::RemoveAllArrow()
{
    zombiebattle::RemoveArrowsInPart(transform());
}

// The part kind is the one field listed here; the zombie and the capsule set are looked up at run
// time.
SP_REGISTER_COMPONENT(ZombiePartDetectOnHit, "ZombiePartDetectOnHit",
                      engine::Field("part", &ZombiePartDetectOnHit::part));
