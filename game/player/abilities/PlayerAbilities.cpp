// The player's special abilities, grenades and aid kits (PlayerController's operations).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/SoundManager.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkillSpAbEff.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/ProgressCounters.h"
#include "game/player/abilities/AutoAim.h"
#include "game/player/abilities/GrenadesController.h"
#include "game/player/abilities/SkillProjectiles.h"

using engine::Vector3;

namespace {

constexpr LastAction kGrenadeAction = static_cast<LastAction>(5);
// A layer index, not a mask: the wall ray shifts it into one, 1 << 14.
constexpr int32_t kWallLayer = 14;

void Count(std::string_view counter, int32_t amount)
{
    ProgressCounters::Count(counter, amount);
}

// A name that BoostKindOf doesn't know gives an empty optional and nothing is captured.
void CaptureTriggerBoost(std::string_view boost, int32_t n)
{
    if (auto kind = ProgressCounters::BoostKindOf(boost))
        GetSocialManager::Instance().CaptureTriggerBoost(*kind, n);
}

void Track(std::string_view event)
{
    ProgressCounters::Track(event);
}

// The test behind the Is...Ready queries. It asks for non-zero total damage as well as the Ready
// status and enough mana, while UseSpAb itself checks only the last two.
bool Ready(const SpAb* spAb, int32_t curMP)
{
    return spAb && spAb->fireSpABConfig().totalDam != 0 && spAb->status == SpAbStatus::Ready &&
           spAb->isEnoughMana(curMP);
}

// The battle camera's grenade-explosion shake.
void PlayCameraGrenadesExplosion(PlayerController& player)
{
    // The rig is looked up on first use and kept in the player, so later blasts skip the search.
    // If none is found, the next blast searches again.
    if (!player.cameraAnim)
        player.cameraAnim = engine::Ref<CameraAnim>(player.gameObject()->GetComponentInChildren<CameraAnim>(true));
    if (CameraAnim* rig = player.cameraAnim.Get())
        rig->PlayCamAnim(CameraAnim::PosCamAnim::GrenadesExplosion);
}

void PlayGrenadeSound()
{
    if (SoundManager* sounds = SoundManager::instance())
        sounds->PlayAudio2D(KUtil::GetPathEffByID(GrenadesController::kExplosionSoundId));
}

void SpawnEffectAt(const std::string& path, const Vector3& at)
{
    if (path.empty())
        return;
    if (EffectPoolManager* effects = EffectPoolManager::instance())
        if (engine::GameObject* go = effects->SpawnEff(path))
            go->transform()->position(at);
}

// Null when the player holds no gun or the gun has no HUD, so callers must check.
MainUIEvent* Hud(PlayerController& player)
{
    GunController* gun = player.gun.Get();
    return gun ? gun->mainUIEvent.Get() : nullptr;
}

} // namespace

// A mini-grenade's blast where the round struck: its sound, effect and camera shake, the fire
// ability's area, and the frost's when the skin freezes.
void PlayerController::UseMiniGrenades(const Vector3& position, bool freeze)
{
    PlayGrenadeSound();
    if (EffectPoolManager* effects = EffectPoolManager::instance(); effects && !strExplosionMiniGrenades.empty())
        if (engine::GameObject* go = effects->SpawnEff(strExplosionMiniGrenades))
            go->transform()->position(position);
    CameraGrenadesExplose();
    // The overload with a position checks neither status nor mana, so a round's blast isn't held
    // back by a cooldown.
    UseSpAb(spAbFireMiniGrenade.get(), position);
    if (freeze)
        UseSpAb(spAbIce.get(), position);
}

// --- ability objects

void PlayerController::CreateSpAbs()
{
    // Each assignment replaces the object held before, so calling this again drops the old
    // abilities along with their status and call-backs. Pointers to them must not be kept across
    // such a call.
    spAbFire = std::make_unique<SpAbArea>();
    spAbFire->Initialize(Skill_Type::Fire);
    spAbFireSpecal = std::make_unique<SpAbArea>();
    spAbFireSpecal->Initialize(Skill_Type::FireSpecal);
    spAbFireEnvir = std::make_unique<SpAbArea>();
    spAbFireEnvir->Initialize(Skill_Type::FireEnvir);
    spAbFireMiniGrenade = std::make_unique<SpAbArea>();
    spAbFireMiniGrenade->Initialize(Skill_Type::FireMiniGrenade);
    spAbIce = std::make_unique<SpAbIce>();
    spAbIce->Initialize(Skill_Type::Ice);
    spAbLight = std::make_unique<SpAbLightning>();
    spAbLight->Initialize();
}

void PlayerController::UpdateSpAbs(float deltaTime)
{
    // The casts give the differently typed pointers one common type for the list. Abilities not
    // yet created are null and are skipped.
    for (SpAb* spAb : {static_cast<SpAb*>(spAbFire.get()), static_cast<SpAb*>(spAbFireSpecal.get()),
                       static_cast<SpAb*>(spAbFireMiniGrenade.get()), static_cast<SpAb*>(spAbFireEnvir.get()),
                       static_cast<SpAb*>(spAbIce.get()), static_cast<SpAb*>(spAbLight.get())})
        if (spAb)
            spAb->OnUpdate(deltaTime);
}

bool PlayerController::IsFireSpAbReady() const
{
    return Ready(spAbFire.get(), curMP());
}

bool PlayerController::IsFireEnvirSpAbReady() const
{
    return Ready(spAbFireEnvir.get(), curMP());
}

bool PlayerController::IsNovaSpAbReady() const
{
    return Ready(spAbIce.get(), curMP());
}

bool PlayerController::IsLightningSpAbReady() const
{
    return Ready(spAbLight.get(), curMP());
}

// --- uses

void PlayerController::UseSpAb(SpAb* spAb)
{
    // This is the gated use, for a button press: a null ability, one that isn't Ready or a lack of
    // mana makes it do nothing, without a sound.
    if (!spAb || spAb->status != SpAbStatus::Ready || !spAb->isEnoughMana(curMP()))
        return;
    // Set before any effect starts, so a second press finds the ability on cooldown and is
    // refused.
    spAb->status = SpAbStatus::Cooldown;
    // A button use has no finished call-back of its own.
    spAb->onfinishedUserSpAb = nullptr;
    switch (spAb->skilltype) {
    // Fire doesn't strike at once. A new object with a ControlSkillBullet carries the ability and
    // the player, and the strike is left to it.
    case Skill_Type::Fire: {
        engine::GameObject* bullet = engine::GameObject::Create("aaaaaaaaaaaaa");
        bullet->AddComponent<ControlSkillBullet>()->FireSpAb(spAb, this);
        break;
    }
    // These two have no projectile and take effect immediately, with no target or position passed.
    case Skill_Type::Ice:
    case Skill_Type::Lightning:
        spAb->OnFirstHit();
        break;
    default:
        break;
    }
    if (SoundManager* sounds = SoundManager::instance())
        sounds->SkillShot(spAb->skilltype);
}

// The ungated use, for blasts whose place is already known. It leaves status alone and doesn't ask
// for mana, so it works during a cooldown.
void PlayerController::UseSpAb(SpAb* spAb, const Vector3& position, std::function<void()> onFinished)
{
    if (!spAb)
        return;
    // Kills of abilities used within two frames of each other count as one group.
    const int64_t frame = engine::Time::frameCount();
    if (MainUIEvent* hud = Hud(*this)) {
        // The stored frame is the end of the current group, and each use inside it pushes the end
        // on by 2. A use at frame 100 opens a group ending at 102; one at 101 moves the end to
        // 104, and one at 103 moves it to 106. A use at frame 106 or later would start a new
        // group, since the comparison is strict.
        if (frame < hud->countFrameCheckSkill) {
            hud->countFrameCheckSkill += 2;
        } else {
            hud->countFrameCheckSkill = frame + 2;
            if (Gameplay* battle = Gameplay::instance())
                battle->CountZBDeadAtOneSkill(0);
        }
    }
    // Assigned before OnFirstHit, so that a use finishing within that call already has its
    // call-back. The assignment also replaces the previous one, so a use without onFinished leaves
    // none behind from an earlier blast.
    spAb->onfinishedUserSpAb = std::move(onFinished);
    spAb->OnFirstHit(nullptr, position);
}

// Tests one stretch of a skill projectile's flight, fromPoint to toPoint, against zombie colliders
// and then walls. True means that something stopped it; false means the stretch was free.
bool PlayerController::UseSpAbCallBack(SpAb* spAb, const Vector3& fromPoint, const Vector3& toPoint)
{
    if (!spAb)
        return false;
    // Without a zombie pool the list stays empty, and the stretch is then tested with nothing but
    // walls to find.
    std::vector<FastCollider*> colliders;
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        colliders = pool->GetActiveFastColliders();
    Vector3 point;
    FastCollider* hitCollider = nullptr;
    const bool hit = KUtil::GetFirstColForSkill(transform()->position(), fromPoint, toPoint, colliders, radiusSkill,
                                                point, hitCollider);
    if (!hit || !hitCollider) {
        const Vector3 stretch = toPoint - fromPoint;
        engine::RaycastHit wall;
        // The length check comes first because a zero stretch has no direction to normalise. The
        // ray is as long as the stretch, so a wall beyond toPoint isn't reported.
        if (stretch.magnitude() > 0.0f &&
            engine::Physics::Raycast(fromPoint, stretch.normalized(), wall, stretch.magnitude(), 1 << kWallLayer)) {
            if (ConfigSkillSpAbEff* table = ConfigManager::instance().configSkillSpAbEff())
                SpawnEffectAt(table->GetSkillSpAbEff(static_cast<int32_t>(spAb->skilltype),
                                                     static_cast<int32_t>(StepSkill::Step3)),
                              wall.point);
            // No target is passed for a wall hit; the ability goes off at the point of impact.
            spAb->OnFirstHit(nullptr, wall.point);
            return true;
        }
        return false;
    }
    if (ZombiePartDetectOnHit* part = hitCollider->GetComponent<ZombiePartDetectOnHit>()) {
        ZombieBase* zombie = part->Zombie();
        // A dead zombie's collider doesn't set the ability off, yet the method still returns true.
        if (zombie && !zombie->isDead())
            spAb->OnFirstHit(zombie->gameObject(), point);
    } else if (engine::Transform* parent = hitCollider->transform()->parent()) {
        // An object a zombie threw takes the gun's damage.
        if (OBThrowByZombie* thrown = parent->gameObject()->GetComponent<OBThrowByZombie>()) {
            bool crit = false;
            // Without a gun the thrown object is still hit, with 0 damage and no crit.
            const int32_t dam = gun ? gun->GetDamage(crit) : 0;
            thrown->Behit(toPoint, dam, crit);
        }
    }
    return true;
}

void PlayerController::UseFireSpAb()
{
    UseSpAb(spAbFire.get());
}

void PlayerController::UseFireSpAb(const Vector3& position)
{
    UseSpAb(spAbFire.get(), position);
}

void PlayerController::UseNovaSpAb()
{
    UseSpAb(spAbIce.get());
}

void PlayerController::UseNovaSpAb(const Vector3& position)
{
    // The call-back is stored in spAbIce, which this player owns. It runs OnfinishedNova, which
    // reads the zombies reached from that same ability.
    UseSpAb(spAbIce.get(), position, [this] { OnfinishedNova(); });
}

void PlayerController::UseLightningSpAb()
{
    UseSpAb(spAbLight.get());
}

void PlayerController::UseFireEnvirSpAb()
{
    UseSpAb(spAbFireEnvir.get());
}

void PlayerController::UseFireEnvirSpAb(const Vector3& position)
{
    PlayCameraGrenadesExplosion(*this);
    UseSpAb(spAbFireEnvir.get(), position, [this] { OnfinishedFireEnvir(); });
}

void PlayerController::UseFireSpecial(const Vector3& position)
{
    UseSpAb(spAbFireSpecal.get(), position, [this] { OnfinishedFireSpecial(); });
}

// Grenades share spAbFire with the fire button, so both work on one list of affected zombies and
// one call-back slot. The call-back passed here is what gets the result counted as a grenade's; a
// button press clears it.
void PlayerController::UseFireSpAbForGrenades(const Vector3& position)
{
    UseSpAb(spAbFire.get(), position, [this] { OnfinishedGrenade(); });
}

void PlayerController::UseFireSpAbForMiniGrenades(const Vector3& position)
{
    UseSpAb(spAbFireMiniGrenade.get(), position);
}

// --- finished call-backs

namespace {

// The const_cast is there because the list is fetched through a non-const pointer. A missing
// ability counts as zero zombies.
int32_t Reached(const SpAb* spAb)
{
    return spAb ? static_cast<int32_t>(const_cast<SpAb*>(spAb)->GetListZombieAffected().size()) : 0;
}

} // namespace

// One blast feeds several counters with the same number. With 3 zombies reached, the four kill
// counters each get 3 while UseGrenade gets 1, and a blast that reaches nobody still reports that
// 1.
void PlayerController::OnfinishedGrenade()
{
    const int32_t n = Reached(spAbFire.get());
    Count("KillingFree_ByGrenades", n);
    Count("KillZombieConcByGenerades", n);
    Count("GrenadesKillXXX", n);
    Count("UseGrenade", 1);
    Count("KillZombieNoHeadshot", n);
    CaptureTriggerBoost("Grenade", n);
}

// Only the zombies reached are counted here; unlike the grenade's call-back, there is no counter
// for the use itself.
void PlayerController::OnfinishedFireEnvir()
{
    const int32_t n = Reached(spAbFireEnvir.get());
    Count("KillZombieByDrumExplosed", n);
    Count("KillZombieConcByDrumExplosed", n);
    Count("BurstZombie", n);
    Count("KillZombieNoHeadshot", n);
    CaptureTriggerBoost("Barel", n);
}

void PlayerController::OnfinishedNova()
{
    const int32_t n = Reached(spAbIce.get());
    Count("FreezeZombie", n);
    Count("FreezeZombieConc", n);
    Count("FreezeZombieDaily", n);
    CaptureTriggerBoost("Freeze", n);
}

// Leaves a log line and feeds no counters, so this ability's result doesn't advance any progress
// from here.
void PlayerController::OnfinishedFireSpecial()
{
    CDebug::LogWarning("OnfinishedFireSpecial");
}

// --- grenades

void PlayerController::ThrowGrenades(engine::GameObject* grenadeCountEffect)
{
    // Recorded before the checks, so a press with no grenades left still counts as the last
    // action.
    lastAct = kGrenadeAction;
    if (grenadesCount() <= 0)
        return;
    GunController* held = gun.Get();
    if (!held)
        return;
    // Read before the call because ThrowGrenades may change it; the comparison below needs the old
    // value.
    const TwoHandStatus before = held->handStatus;
    held->ThrowGrenades(grenadeCountEffect);
    // Reported only for a throw that started (the hands were idle), not for a refused press.
    if (held->handStatus != before || held->handStatus == TwoHandStatus::TakeGunDownThrowGrenades)
        Track("GrenadeUsed");
}

// The step in which the grenade leaves the hand: it takes one from the stock and spawns the
// object. ThrowGrenades only starts the gun's side of the throw and doesn't touch the count.
void PlayerController::OnThrowingGrenades()
{
    ++grenadesThrown;
    if (grenadesCount() < 1)
        return;
    grenadesCount(grenadesCount() - 1);
    std::shared_ptr<const engine::Template> prefab = engine::Template::Load(grenadesPrefab);
    if (!prefab) {
        CDebug::LogError("Missing grenade template " + grenadesPrefab);
        return;
    }
    // Without a grenadesPos the grenade starts from the player's own position and rotation.
    engine::Transform* at = grenadesPos ? grenadesPos->transform() : transform();
    engine::GameObject* grenade = engine::Instantiate(prefab, at->position(), at->rotation());
    if (!grenade)
        return;
    GrenadesController* controller = grenade->GetComponent<GrenadesController>();
    // The template may come without the controller, in which case one is added, since the throw
    // goes through it.
    if (!controller)
        controller = grenade->AddComponent<GrenadesController>();
    // Normalising first fixes the vector's length at 20, whatever the transform's forward
    // measures.
    controller->ThrowGrenades(grenade->transform()->forward().normalized() * 20.0f);
    Track("UseGrenade");
}

void PlayerController::UseGrenades(const Vector3& position)
{
    KSystem* system = KSystem::instance();
    // Only the sound is put off after an ad. The effect, the shake and the damage below aren't
    // delayed.
    if (system && system->needDelayAudioAfterCompleteAds)
        StartRoutine(KSystem::DelayPlaySound([] { PlayGrenadeSound(); }));
    else
        PlayGrenadeSound();
    SpawnEffectAt(strExplosionMiniGrenades, position);
    CameraGrenadesExplose();
    UseFireSpAbForGrenades(position);
}

void PlayerController::CameraGrenadesExplose()
{
    PlayCameraGrenadesExplosion(*this);
}

// --- aid kits

void PlayerController::UseAidKid(engine::GameObject* /*aidCountEffect*/, engine::GameObject* /*tweealphRestoreHPOB*/)
{
    // Refused at full health as well as with no kits, so a kit isn't spent for nothing. With 2
    // kits and 30 of 100 health, the use leaves 1 kit and 100 health.
    if (aidKitCount() < 1 || curHP() >= maxHP())
        return;
    aidKitCount(aidKitCount() - 1);
    curHP(maxHP());
    Count("UseAID", 1);
    Track("AidKitUsed");
    Count("RestoreHealth", 1);
    Track("UseAidKit");
    // The kit has no zombies to report, so the amount is 0.
    CaptureTriggerBoost("Aid", 0);
}
