/*
 * Passes requests from zombie code on to the battle, the player, the gun in hand, the effect and
 * sound managers and the results. The functions keep no state of their own: those that need an
 * owner look it up again on each call, test the pointer, and then either make the call or fall
 * back to a fixed value. Helpers in the unnamed namespace turn popup names and body parts into the
 * enum values those owners take, and find or add the objects that several functions share.
 */
#include "game/enemies/ZombieBattle.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/SpawnPool.h"
#include "game/battle/Combo.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/ShotPopup.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/ObjTube.h"
#include "game/battle/fx/ObjWindow.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/player/hud/ShotPopupController.h"
#include "game/player/BulletHit.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/Arrow.h"
#include "game/player/abilities/ProgressCounters.h"
#include "game/player/abilities/Projectiles.h"
#include "game/player/abilities/SkillProjectiles.h"
#include "game/profile/EventStatics.h"
#include "game/results/ControlResult.h"
#include "game/results/Gift.h"
#include "game/results/ResultAmounts.h"
#include "game/ui/GuiManager.h"

namespace {

// The popup kind the zombies name ("Fatal", "HeadShort10", ...); Count for a name of no kind.
ePopup PopupNamed(std::string_view name)
{
    // The position in this table is the enum value that is returned, so the order has to match
    // ePopup: "Fatal" stands at index 2 and comes back as static_cast<ePopup>(2). The array is
    // sized by ePopup::Count, so one name too many does not compile, while a missing one leaves an
    // empty entry at the end.
    static constexpr std::array<std::string_view, static_cast<size_t>(ePopup::Count)> names = {
        "HeadShort10",      "HeadShort20",       "Fatal",    "MultiKill", "MegaKill",   "SubMoney",    "ShotOffHat",
        "ShotOffShield",    "ArmShot",           "LegShot",  "BodyShot",  "ForcedDead", "SubGold",     "HeadKill",
        "HeadKillWorldOps", "MultiKillWorldOps", "AddMoney", "AddGold",   "ShotPVP",    "HeadShotPVP", "KillPVP",
        "HeadKillPVP",
    };
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<ePopup>(i);
    return ePopup::Count;
}

// Looks for the combo display in two ways: first through the controller that GuiManager holds,
// filling that reference when it is empty, then by searching the scene for a Combo. Once the
// controller is known its search is skipped, but the search for Combo runs again on each call for
// which the first way gives nothing.
Combo* KillCombo()
{
    GuiManager* gui = GuiManager::Existing();
    if (gui && !gui->comboController)
        gui->comboController = engine::FindObjectOfType<ComboController>(true);
    ComboController* controller = gui ? gui->comboController.Get() : nullptr;
    if (Combo* combo = controller ? controller->combo.Get() : nullptr)
        return combo;
    return engine::FindObjectOfType<Combo>(true);
}

// The loose limb model of a severed part.
Zombie5Part LimbOf(ZombiePart part)
{
    // Both halves of an arm or leg share one loose model, so LeftArmUpper and LeftArmBelow both
    // give HandL. Parts that cannot come off as a limb, such as the body, the hat or the shield,
    // give End, which DropLimb takes as nothing to throw.
    switch (part) {
    case ZombiePart::Head:
        return Zombie5Part::Head;
    case ZombiePart::LeftArmUpper:
    case ZombiePart::LeftArmBelow:
        return Zombie5Part::HandL;
    case ZombiePart::RightArmUpper:
    case ZombiePart::RightArmBelow:
        return Zombie5Part::HandR;
    case ZombiePart::LeftLegUpper:
    case ZombiePart::LeftLegBelow:
        return Zombie5Part::LegL;
    case ZombiePart::RightLegUpper:
    case ZombiePart::RightLegBelow:
        return Zombie5Part::LegR;
    default:
        return Zombie5Part::End;
    }
}

// The holder of a body part's ability particles, put on the part on first use.
EffectSkillOnPart& HolderOn(engine::GameObject& part)
{
    EffectSkillOnPart* holder = part.GetComponent<EffectSkillOnPart>();
    // OnFirstFrame is called by hand so that its setup has run before the caller plays an effect
    // on the new holder within this same call.
    if (!holder) {
        holder = part.AddComponent<EffectSkillOnPart>();
        holder->OnFirstFrame();
    }
    return *holder;
}

} // namespace

namespace zombiebattle {

void ReallyDead(ZombieBase& z)
{
    if (Gameplay* battle = Gameplay::Find())
        battle->ReallyDead(z.gameObject());
}

void ZombieDestroyed(ZombieBase& z)
{
    if (Gameplay* battle = Gameplay::Find())
        battle->ZombieDestroyed(z.gameObject());
}

int32_t MaxZombieSpawnInBattle(ZombieModel model)
{
    const Gameplay* battle = Gameplay::Find();
    return battle ? battle->MaxZombieSpawnInBattle(static_cast<int32_t>(model)) : 0;
}

bool KeepCorpse(ZombieBase& z)
{
    Gameplay* battle = Gameplay::Find();
    if (!battle)
        return false;
    // The record is a local that lasts for this call and is filled from the zombie as it is now,
    // so zombieConfig must already be set. The boss flag travels beside it as a separate argument.
    ZombieSpawned record;
    record.zombieTrans = z.gameObject();
    record.zombieBase = &z;
    record.zombieId = z.zombieConfig.zombieId;
    record.zombieType = static_cast<int32_t>(z.ZOMBIE_TYPE());
    return battle->KeepCorpse(record, z.IsBoss());
}

int32_t PlayingLastShotSniperStep()
{
    const Gameplay* battle = Gameplay::Find();
    return battle ? battle->playingLastShotSniperStep : -1;
}

// Together with CurrentTimePow the fallbacks read as 0 elapsed out of a length of 5, so a caller
// that divides the two gets 0 and never divides by zero for want of a battle.
float TimePow()
{
    const Gameplay* battle = Gameplay::Find();
    return battle ? battle->timePow : 5.0f;
}

float CurrentTimePow()
{
    const Gameplay* battle = Gameplay::Find();
    return battle ? battle->currentTimePow : 0.0f;
}

bool IsActionPhase()
{
    const KSystem* system = KSystem::instance();
    // A missing KSystem counts as being in action; false needs a system that exists and is in some
    // other state.
    return !system || system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE;
}

void CountKill(bool bySkill, bool byHead)
{
    Gameplay* battle = Gameplay::Find();
    if (!battle)
        return;
    // The tally is read, raised and written back through the overload that takes a value, since it
    // is not a plain field. The sum is cast back to 16 bits, so 65535 plus one is stored as 0.
    if (bySkill)
        battle->CountZBDeadAtOneSkill(static_cast<uint16_t>(battle->CountZBDeadAtOneSkill() + 1));
    else
        battle->CountZBDeadAtOneShot(static_cast<uint16_t>(battle->CountZBDeadAtOneShot() + 1));
    // Kills by skill and by shot both count toward the reload, and each kill then goes to exactly
    // one of the body and head tallies. CountKill(true, false) raises the skill, reload and body
    // counts by one each.
    ++battle->CountZBDeadAtOneReload;
    if (!byHead)
        ++battle->deadByShotBody;
    else
        ++battle->headShotKillsPerBattle;
}

// Independent of CountKill: a head shot that also kills has to be reported through both calls to
// raise both tallies.
void CountHeadShotAtOneShot()
{
    if (Gameplay* battle = Gameplay::Find())
        battle->CountZBHeadShotAtOneShot(static_cast<uint16_t>(battle->CountZBHeadShotAtOneShot() + 1));
}

bool IsPlayerLowHP()
{
    const Gameplay* battle = Gameplay::Find();
    return battle && battle->isPlayerLowHP;
}

void PlusCombo()
{
    if (Combo* combo = KillCombo())
        combo->PlusCombo();
}

bool EventZombieHaveEquip(ZombieModel model)
{
    // The list holds model numbers, so the enum is compared by its value. An empty list gives
    // false for every model.
    for (int32_t kind : EventStatics::zombieHaveEquip)
        if (kind == static_cast<int32_t>(model))
            return true;
    return false;
}

void HitPlayer(int32_t damage, ZombieModel model, ZombieBase& attacker)
{
    if (PlayerController* player = Player())
        player->BeHit(damage, model, &attacker);
}

bool IsPlayerPow()
{
    const PlayerController* player = Player();
    return player && player->IsPow();
}

bool IsForcedDead(ZombiePart part)
{
    GunController* gun = Gun();
    return gun && gun->IsForcedDead(static_cast<int32_t>(part));
}

int32_t CurrentGunType()
{
    const GunController* gun = Gun();
    // A gun whose gunConfig is not set gives 0 just as no gun does, so a caller cannot tell the
    // two apart by this result.
    return gun && gun->gunConfig ? static_cast<int32_t>(gun->gunConfig->gunType) : 0;
}

int32_t CurrentGunId()
{
    const GunController* gun = Gun();
    return gun ? gun->gunID : 0;
}

uint8_t SkinFreezeTime()
{
    const GunController* gun = Gun();
    // The gun's id selects the freeze time, not its type.
    return gun ? ProgressCounters::FreezeTime(gun->gunID) : 0;
}

std::pair<float, float> TurningLimits()
{
    const PlayerController* player = Player();
    return player ? std::pair<float, float>{player->minimumX, player->maximumX} : std::pair<float, float>{-60.0f, 60.0f};
}

void ShotPopup(const std::string& popup, int32_t number)
{
    const ePopup kind = PopupNamed(popup);
    // PopupNamed gives Count for an unknown name; it is not a kind that can be drawn, so the
    // request ends here.
    if (kind == ePopup::Count)
        return;
    // The leading :: picks the global class. Without it the name would find this function, which
    // is also called ShotPopup.
    if (::ShotPopup* layer = ShotPopupController::Running())
        layer->CreateShotEffect(kind, engine::Vector3{}, number);
}

void ZombieAttackSound(engine::GameObject* obstacleObject, ZombieModel model)
{
    // The result of instance() is used without a null test, so IsInstanceValid has to be asked
    // first. ShowHPBar follows the same order.
    if (SoundManager::IsInstanceValid())
        SoundManager::instance()->ZombieAttack(obstacleObject, model);
}

void ShowHPBar(ZombieBase& z, float value, ShowHPType type)
{
    if (EffectPoolManager::IsInstanceValid())
        EffectPoolManager::instance()->ShowHPBarZB(z.gameObject(), value, type);
}

void AddSkillEffectHolder(engine::GameObject& part, bool isCanEffIce)
{
    EffectSkillOnPart& holder = HolderOn(part);
    // The flag can be switched on here but not off: once it is true, a later call that passes
    // false leaves it true. PlaySkillEffect merges it in the same way.
    holder.isCanEffIce = holder.isCanEffIce || isCanEffIce;
}

void PlaySkillEffect(engine::GameObject& part, int32_t skillType, float size, bool isCanEffIce)
{
    EffectSkillOnPart& holder = HolderOn(part);
    holder.isCanEffIce = holder.isCanEffIce || isCanEffIce;
    holder.PlayEffect(static_cast<Skill_Type>(skillType), size);
}

void StopSkillEffect(engine::GameObject& part, int32_t skillType)
{
    // Asks for the component directly instead of through HolderOn, so stopping effects on a part
    // that never had any does not add a holder to it.
    EffectSkillOnPart* holder = part.GetComponent<EffectSkillOnPart>();
    if (!holder)
        return;
    if (skillType == 0)
        holder->StopEffect();
    else
        holder->StopEffect(static_cast<Skill_Type>(skillType));
}

// No impact effect, the zombie's arrow scale.
void CreateArrowInPart(engine::GameObject* arrow, const engine::Vector3& hitPoint, engine::Transform* part)
{
    Arrow::CreateArrowInEnv(arrow, nullptr, hitPoint, part, false, engine::Vector3{0.00333f, 0.00333f, 0.00333f}, true);
}

void RemoveArrowsInPart(engine::Transform* part)
{
    engine::SpawnPool* pool = EffectPoolManager::FindPool();
    Arrow::RemoveAllArrowInEnv(part, pool ? pool->transform() : nullptr);
}

// A null flame is accepted and counts nothing; ShockWaveKill treats a null wave the same way.
void FlameKill(Flame* flame)
{
    if (flame)
        flame->AddKill();
}

void ShockWaveKill(ShockWave* wave)
{
    if (wave)
        wave->AddKill();
}

// A shield takes the shot on its own capsules before the zombie's.
bool ShieldShotTest(ZombieBase& z, const engine::Vector3& from, const engine::Vector3& to, float radius,
                    std::vector<BulletHit>& hits)
{
    // The zombie must have equipment, wear something in the shield slot, and that item must be a
    // ShieldEquipment; a plain Equipment fails the cast and stops no shot. Whenever the result is
    // false, hits is left as it was.
    ZombieEquipment* equipment = z.zombieEquipment.Get();
    auto* shield = equipment ? dynamic_cast<ShieldEquipment*>(equipment->ShieldEquip()) : nullptr;
    return shield && shield->IsBulletHit(from, to, radius, hits);
}

void DropLimb(ZombieBase& z, ZombiePart part, const engine::Vector3& velocity)
{
    const Zombie5Part limb = LimbOf(part);
    if (limb == Zombie5Part::End)
        return;
    // LoadModel hands its object back through this pointer. It starts as null so that a limb
    // without a model is noticed below and nothing is thrown.
    engine::GameObject* loose = nullptr;
    ZombiePartModelData::LoadModel(z.ZOMBIE_TYPE(), limb, &z, loose);
    if (loose)
        z.RigibodyDropPart(loose, velocity);
}

engine::Component* FindObstacle(engine::GameObject& object)
{
    // Handed out as a plain engine::Component, so callers need no definition of ObstacleBase;
    // ObstacleStuck casts it back.
    return object.GetComponent<ObstacleBase>();
}

void ObstacleStuck(engine::Component& obstacle, ZombieBase& z, bool add)
{
    auto* barrier = dynamic_cast<ObstacleBase*>(&obstacle);
    if (!barrier)
        return;
    if (add)
        barrier->AddToStuckList(&z);
    else
        barrier->RemoveFromStuckList(&z);
}

void WindowTouched(engine::GameObject& window, ZombieBase& z)
{
    // The window is tried first, so an object carrying both components breaks as a window and its
    // tube is not touched.
    if (ObjWindow* glass = window.GetComponent<ObjWindow>())
        glass->Broken(z.transform());
    else if (ObjTube* tube = window.GetComponent<ObjTube>())
        tube->Broken(z.transform(), 0.5f);
}

void AddHeadShotsCash(int32_t gold)
{
    // The cash grows by the amount, the streak by one per call: two calls with 5 add 10 to the
    // first and 2 to the second.
    ControlResult::headShots = results::SaturatingAdd(ControlResult::headShots, gold);
    ++ControlResult::headShotContinuously;
}

void AddZombieKilled()
{
    ++ControlResult::zombieKilled;
}

void DropGift(const ConfigGiftRewardRecord& drop, const engine::Vector3& at, bool forceonground)
{
    // Without a gift layer the drop is not kept for later; no gift is created.
    if (Gift* gifts = GiftController::Layer())
        gifts->CreateGift(drop, at, forceonground);
}

} // namespace zombiebattle
