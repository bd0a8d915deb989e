/*
 * Holds the player's battle statistics and drives the player from battle start through each frame,
 * rage, firing and scene effects. Init resets the player for a battle or a replay, and FrameUpdate
 * then advances immortality, automatic play, regeneration and abilities. Statistics changes raise
 * isChange flags that the HUD polls, so code writing a private counter directly must raise the
 * flag itself. currentPlayerState links this code to the hit code: a hit or a revive sets it, and
 * FrameUpdate moves it on. Rage uses two flags, pow while it runs and powed once it has been
 * spent.
 */
#include "game/map/SkillTotals.h"
#include "game/player/PlayerController.h"
#include "game/profile/BoostItems.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ImageEffects.h"
#include "engine/fx/Light.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/DeviceInfo.h"
#include "game/core/KSystem.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPlayerPosition.h"
#include "game/data/ConfigSkillSpAb.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/ArmorController.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/ReviveUI.h"
#include "game/player/ReviveUIController.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"
#include "game/server/ServerConfigManager.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"

namespace {

// Answers false when KSystem does not exist yet, so callers then take their ordinary, non-mission
// branch: Init, for example, starts the turning routine as it would outside AR.
bool InMission(MissionType kind)
{
    KSystem* system = KSystem::instance();
    return system && system->missiontype == kind;
}

// Gives the automatic player if it exists and is switched on for battles, otherwise null, so
// FrameUpdate needs a single test.
AutoPlay* AutoPlayer()
{
    KSystem* system = KSystem::instance();
    AutoPlay* autoPlay = system ? system->autoPlay() : nullptr;
    return autoPlay && autoPlay->isAutoPlayBattle ? autoPlay : nullptr;
}

} // namespace

const std::map<BoostItems, std::string>& PlayerController::BoostHints()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Look boosts up with find, because at() throws for one that has no entry.
    static const std::map<BoostItems, std::string> hints = {
        {BoostItems::NoLimitBullet, "NO NEED TO BUY BULLET, FOREVER!"},
        {BoostItems::NeverReload, "NO NEED TO RELOAD IN BATTLE"},
        {BoostItems::IncreaseDamage50, "ADD MORE DAMAGE IN 1 BATTLE"},
        {BoostItems::IncreaseFireSpeed30, "SHOOT FASTER IN 1 BATTLE"},
        {BoostItems::DoubleGold, "DOUBLE ALL YOUR CASH EARN"},
        {BoostItems::DoubleFatalRate, "X2 CRITICAL RATE IN 1 BATTLE"},
        {BoostItems::NeverRepair, "NO NEED TO REPAIR GUN ANYMORE"},
    };
    return hints;
}

// ---- statistics ---------------------------------------------------------------------------

void PlayerController::maxHP(int32_t value)
{
    maxHP_ = value;
    // Raised without comparing old and new values, so writing the same number again still counts
    // as a change.
    isChangeHP = true;
}

// Stores the value unclamped; keeping it in range is the caller's job. BeHit relies on this: it
// may store a negative remainder here before PlayerDead turns it into 0.
void PlayerController::curHP(int32_t value)
{
    curHP_ = value;
    isChangeHP = true;
}

// The amount FrameUpdate adds at a regeneration tick; 0 switches health regeneration off.
void PlayerController::regHP(int32_t value)
{
    regHP_ = value;
    isChangeHP = true;
}

void PlayerController::maxMP(int32_t value)
{
    maxMP_ = value;
    isChangeMP = true;
}

void PlayerController::curMP(int32_t value)
{
    curMP_ = value;
    isChangeMP = true;
}

void PlayerController::regMP(int32_t value)
{
    regMP_ = value;
    isChangeMP = true;
}

// The count lives in KSystem, not in the player, so it outlasts this component. Without a system
// it reads as 0.
int32_t PlayerController::grenadesCount() const
{
    KSystem* system = KSystem::instance();
    return system ? system->grenadesCount() : 0;
}

void PlayerController::grenadesCount(int32_t value)
{
    if (KSystem* system = KSystem::instance())
        system->grenadesCount(value);
    // Raised even when there was no system to store the count.
    isChangeGrenadesCount = true;
}

int32_t PlayerController::aidKitCount() const
{
    KSystem* system = KSystem::instance();
    return system ? system->aidKitCount() : 0;
}

void PlayerController::aidKitCount(int32_t value)
{
    if (KSystem* system = KSystem::instance())
        system->aidKitCount(value);
    isChangeAidKitCount = true;
}

// Shared by Init and Revive. Maximum and current health both come from the skill total, so the
// player starts full; with no KSystem both become 0, which isDead() reports as dead. Maximum mana
// and its regeneration are left as they were.
void PlayerController::RefreshHpAndMp()
{
    int32_t hp = 0;
    if (KSystem* system = KSystem::instance())
        hp = GetTotalSkill(*system).HP;
    maxHP(hp);
    curHP(hp);
    regHP_ = 0;
    curMP_ = 25;
    isChangeHP = true;
    isChangeMP = true;
    // Clearing this makes rage available again, which is why a revive gives a new chance at it.
    powed = false;
}

void PlayerController::PlusHeath(int32_t value)
{
    // The sum is made in 64 bits so that a huge bonus cannot overflow before the cap applies. With
    // 90 of 100 health, adding 30 gives min(120, 100) = 100.
    curHP_ = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(curHP_) + value, maxHP_));
    isChangeHP = true;
}

// ---- set-up and frame ---------------------------------------------------------------------

void PlayerController::OnFirstFrame()
{
    // In AR the camera sits on the player's own object; elsewhere the scene's main camera is used.
    // PlayerPow later puts its grey effect on whichever was chosen here.
    if (InMission(MissionType::AR))
        mainCamera = engine::Ref<engine::Camera>(gameObject()->GetComponent<engine::Camera>());
    else
        mainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>())
        body->freezeRotation = true;
    if (!gun)
        gun = engine::Ref<GunController>(gameObject()->GetComponentInChildren<GunController>(true));
    // spAbFire stands for the whole set of abilities: if it exists, they are not created a second
    // time.
    if (!spAbFire)
        CreateSpAbs();
    // The absolute value matters because pow of a negative base with a fractional exponent is NaN.
    // blX0 must not be 0, or all three constants become infinite. The default 10 gives about
    // 0.316, 0.1 and 0.178.
    const float x0 = std::fabs(blX0);
    smoothConst = {std::pow(x0, -0.5f), 1.0f / x0, std::pow(x0, -0.75f)};
    // Starting the target at the present rotation means no turn is pending.
    destinationRot = transform()->localRotation();
}

void PlayerController::Init()
{
    ++inits;
    if (EffectPoolManager::IsInstanceValid())
        EffectPoolManager::instance()->InitEff(strExplosionMiniGrenades, 5);

    KSystem* system = KSystem::instance();
    if (system) {
        ConfigPlayerPosition* table = ConfigManager::instance().configPlayerPos();
        const ConfigPlayerPositionRecord* row =
            table ? table->GetConfigBySceneId(static_cast<int32_t>(system->curSceneID), system->GetPlayerPosIndex())
                  : nullptr;
        // Without a row for this scene and stand, the view bounds and heading keep the values they
        // already had.
        if (row) {
            minimumX = row->RotateMinX;
            maximumX = row->RotateMaxX;
            minimumY = row->RotateMinY;
            maximumY = row->RotateMaxY;
            // This must come before destinationRot is read further down, or the turn target would
            // still hold the old heading.
            transform()->rotation(engine::Quaternion::Euler(0.0f, row->PlayerY, 0.0f));
            PlayerRotationDefaltY = row->PlayerY;
        }
    }
    RefreshHpAndMp();
    if (!gun)
        gun = engine::Ref<GunController>(gameObject()->GetComponentInChildren<GunController>(true));
    if (GunController* held = gun.Get())
        held->Init(DataPlayerDefault::Default_SlotEqui1, true);
    if (!armor)
        armor = engine::Ref<ArmorController>(gameObject()->GetComponent<ArmorController>());
    if (ArmorController* worn = armor.Get())
        worn->Init();
    regTimeCounter = 0.0f;
    FindPointStandOnScene();
    // Detached from the player, so that turning the view does not carry the sky effect along.
    if (engine::ParticleSystem* sky = lightningShow.Get())
        sky->transform()->SetParent(nullptr, true);
    dameTake = 0;
    pow = false;
    powed = false;
    canBeRotated = true;
    destinationRot = transform()->localRotation();
    currentPlayerState = ePlayerState::Nomal;
    currentTimeImmortal = 0.0f;
    // These flags are static and would otherwise carry over from the previous battle.
    DailyQuestManager::ShootBeforeRage = false;
    DailyQuestManager::ShootWhileRage = false;
    if (DeviceInfo::instance().performanceLevel == DeviceInfo::PerformanceLevel::Low)
        if (engine::Transform* hands = hand.Get())
            if (auto* renderer = hands->gameObject()->GetComponent<engine::Renderer>())
                if (engine::Material* material = renderer->material())
                    material->shader = "Mobile/Diffuse";
    if (!InMission(MissionType::AR)) {
        // Init runs again on a replay; stopping the earlier routine first keeps two of them from
        // turning the same transform.
        StopRoutine(rotateRoutine_);
        rotateRoutine_ = StartRoutine(AlwaysRotateObject());
    }
    // The server's value replaces whatever the field was set to before, including its registered
    // value.
    timeImmortal = ServerConfigManager::respawnTimeImmortal;
    // Each battle, and each replay of one, offers revives afresh. The battle's player carries
    // its own revive dialog controller; the screen manager opens that one.
    if (GuiManager* gui = GuiManager::Existing()) {
        // Fills the slot just when it is empty, so a controller that is already registered stays
        // in use.
        if (!gui->reviveUIController)
            if (auto* own = gameObject()->GetComponentInChildren<ReviveUIController>(true))
                gui->reviveUIController = engine::Ref<ReviveUIController>(own);
        if (ReviveUIController* controller = gui->reviveUIController.Get())
            if (ReviveUI* dialog = controller->reviveUI.Get())
                dialog->ResetForBattle();
    }
}

void PlayerController::FrameUpdate()
{
    const float dt = engine::Time::deltaTime();
    switch (currentPlayerState) {
    // This state lasts one frame. It restarts the timer, so a new period gets its full length even
    // if an earlier one was cut short.
    case ePlayerState::BeginImmortal:
        currentTimeImmortal = 0.0f;
        currentPlayerState = ePlayerState::Immortal;
        break;
    case ePlayerState::Immortal:
        currentTimeImmortal += dt;
        // With timeImmortal at 8 and frames of 0.5 seconds, the sixteenth frame spent in Immortal
        // ends it. The HUD effect stopped here is the one Revive started.
        if (currentTimeImmortal >= timeImmortal) {
            currentPlayerState = ePlayerState::Nomal;
            if (MainUIEvent* hud = MainUIController::RunningHud())
                hud->StopImmortalEffect();
        }
        break;
    case ePlayerState::Nomal:
        // Automatic play pauses during rage and tutorial slow motion, and it does not run while
        // the player is immortal or dead.
        if (AutoPlay* autoPlay = AutoPlayer(); autoPlay && !pow && !KTutorialManager::isSlowMotion)
            autoPlay->UpdateAutoInBattle();
        break;
    case ePlayerState::Dead:
        break;
    }

    // A tick a game second: the battle's clock, so a paused or slowed battle regenerates in step
    // with it, and a long frame still gives one tick and not several.
    regTimeCounter += dt;
    // The counter restarts from 0 and drops the excess: a frame of 3.5 seconds gives one tick, and
    // the other 2.5 seconds are not carried over.
    if (regTimeCounter > 1.0f) {
        if (curHP_ < maxHP_ && regHP_ > 0) {
            curHP_ = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(curHP_) + regHP_, maxHP_));
            isChangeHP = true;
        }
        // Testing for room first keeps the changed flag down while mana is full.
        if (curMP_ < maxMP_) {
            curMP_ = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(curMP_) + regMP_, maxMP_));
            isChangeMP = true;
        }
        regTimeCounter = 0.0f;
    }

    // Outside the switch on purpose of order: abilities advance in every player state, after this
    // frame's regeneration.
    UpdateSpAbs(dt);
}

void PlayerController::UnLoad()
{
    canBeRotated = false;
    if (GunController* held = gun.Get())
        held->UnLoad();
}

// ---- rage ---------------------------------------------------------------------------------

void PlayerController::PlayerPow()
{
    // pow holds while rage lasts; powed stays set afterwards to mark it as spent.
    pow = true;
    powed = true;
    if (engine::Camera* camera = mainCamera.Get()) {
        // Call this once per rage. grayScaleEffect remembers a single effect, so a second call
        // before PlayerUnPow would leave the first one on the camera.
        auto* effect = camera->gameObject()->AddComponent<engine::GrayscaleEffect>();
        effect->enabled(true);
        effect->shader = shaderGrayScaleEffect;
        grayScaleEffect = engine::Ref<engine::GrayscaleEffect>(effect);
    }
}

void PlayerController::PlayerUnPow()
{
    pow = false;
    // Rage comes once a life, except in endless battles, where it re-arms at once.
    if (InMission(MissionType::Endless))
        powed = false;
    dameTake = 0;
    if (grayScaleEffect)
        engine::Component::Destroy(grayScaleEffect);
    grayScaleEffect = nullptr;
    // Makes the present heading the turn target, dropping a turn still under way when rage ends.
    SetPlayerRotation(transform()->rotation());
    // Init clears this flag and Fire sets it during rage, so the task advances by 1 when the rage
    // ends without a shot.
    if (!DailyQuestManager::ShootWhileRage)
        DailyQuestManager::Counter(static_cast<int>(DailyQuestType::NoShootWhileRage), 1);
}

// ---- firing -------------------------------------------------------------------------------

void PlayerController::Fire(bool isFirstTime, std::function<void()> callbackEvent)
{
    if (currentPlayerState != ePlayerState::Dead)
        if (GunController* held = gun.Get())
            held->Fire(isFirstTime, std::move(callbackEvent));
    if (!pow)
        DailyQuestManager::ShootBeforeRage = true;
    else
        DailyQuestManager::ShootWhileRage = true;
}

// Goes straight to the gun, without Fire's test for death and without marking the daily task
// flags.
void PlayerController::SimulateFire()
{
    if (GunController* held = gun.Get())
        held->SimulateFire();
}

// ---- scene presentation -------------------------------------------------------------------

void PlayerController::SetFogEffect(float density)
{
    engine::RenderSettings& scene = engine::RenderSettings::Current();
    scene.fog = true;
    scene.fogColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    // In this mode density alone shapes the fog: visibility falls as exp(-(density * distance)^2),
    // so density 0.05 leaves about 37% at distance 20. The start and end distances matter to
    // linear fog.
    scene.fogMode = engine::FogMode::ExponentialSquared;
    scene.fogDensity = density;
    scene.fogStartDistance = 0.0f;
    scene.fogEndDistance = 100.0f;
}

void PlayerController::UnsetFogEffect()
{
    // Leaves colour, mode and density in place; SetFogEffect writes them all again when fog
    // returns.
    engine::RenderSettings::Current().fog = false;
}

void PlayerController::PlayLightingShow()
{
    engine::ParticleSystem* sky = lightningShow.Get();
    if (!sky)
        return;
    sky->Play();
    // Cancels the stop still pending from an earlier show. With shows at 0 and 1.5 seconds, the
    // old routine would end the second at 2.0 instead of 3.5.
    StopRoutine(lightningRoutine_);
    // The effect is passed as a parameter, not captured: parameters are copied into the
    // coroutine's frame, while the lambda object and its captures are gone once this statement
    // ends. The reference is tested again after the wait because the effect may have been
    // destroyed meanwhile.
    lightningRoutine_ = StartRoutine([](engine::Ref<engine::ParticleSystem> effect) -> engine::Routine {
        co_await engine::WaitSeconds(2.0f);
        if (engine::ParticleSystem* live = effect.Get())
            live->Stop();
    }(lightningShow));
}

// The strings are registered separately from the C++ names, so renaming a member does not change
// its registered name. Running state such as pow and the private statistics is left out.
SP_REGISTER_COMPONENT(
    PlayerController, "PlayerController", engine::Field("gun", &PlayerController::gun),
    engine::Field("armor", &PlayerController::armor), engine::Field("cameraAnim", &PlayerController::cameraAnim),
    engine::Field("lightningShow", &PlayerController::lightningShow), engine::Field("hand", &PlayerController::hand),
    engine::Field("indicator", &PlayerController::indicator),
    engine::Field("grenadesPos", &PlayerController::grenadesPos),
    engine::Field("grenadesPrefab", &PlayerController::grenadesPrefab),
    engine::Field("strExplosionMiniGrenades", &PlayerController::strExplosionMiniGrenades),
    engine::Field("shaderGrayScaleEffect", &PlayerController::shaderGrayScaleEffect),
    engine::Field("timeImmortal", &PlayerController::timeImmortal),
    engine::Field("speedSkill", &PlayerController::speedSkill),
    engine::Field("rangeSkill", &PlayerController::rangeSkill), engine::Field("radius", &PlayerController::radius),
    engine::Field("angle", &PlayerController::angle), engine::Field("minimumX", &PlayerController::minimumX),
    engine::Field("maximumX", &PlayerController::maximumX), engine::Field("minimumY", &PlayerController::minimumY),
    engine::Field("maximumY", &PlayerController::maximumY),
    engine::Field("speedPlayerMove", &PlayerController::speedPlayerMove),
    engine::Field("blX0", &PlayerController::blX0), engine::Field("radiusSkill", &PlayerController::radiusSkill));
