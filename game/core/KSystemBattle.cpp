// KSystem's battle set-up: the player and the pools of a battle scene, the player's stand
// position, and the wait for a screen change on narrow screens.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/TargetPositionZombie.h"
#include "game/core/KSystem.h"
#include "game/player/hud/BattleHud.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigGunTrainBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPlayerPosition.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/map/Missions.h"
#include "game/player/PlayerController.h"

namespace {

// The player stands this far above the zombies' target point (eye height).
constexpr float kEyeHeight = 1.7f;

} // namespace

void KSystem::Init()
{
    // 1. The player of this battle.
    const char* path = missiontype == MissionType::AR ? "Prefab/Player/PlayerAR" : "Prefab/Player/Player";
    engine::GameObject* playerGO = nullptr;
    if (auto source = engine::Template::Load(path))
        playerGO = engine::Instantiate(source);
    if (!playerGO) {
        engine::Log::Error("KSystem.Init: the player template {} does not load", path);
        player = {};
    } else {
        PlayerController* controller = playerGO->GetComponentInChildren<PlayerController>(true);
        if (!controller)
            controller = playerGO->AddComponent<PlayerController>();
        player = controller;
    }
    // 2. Zombies find their way with the explorer.
    explorerPrefab = "Prefab/Zombie/Explorer";
    // 3. The player's eyes above the point the zombies walk to.
    if (playerGO) {
        const engine::Vector3 target = TargetPositionZombie::instance()->GetPos();
        playerGO->transform()->position(engine::Vector3{target.x, target.y + kEyeHeight, target.z});
    }
    // 4. The scene's zombie pool.
    if (!zombilePool)
        zombilePool = ZombiePoolManager::FindInScene();
    // 5. The battle camera keeps the screen's shape of the first frame.
    if (playerGO) {
        if (engine::Camera* camera = playerGO->GetComponentInChildren<engine::Camera>(true))
            camera->aspect(orginalAspect);
    }
    // 6. The battle screens: main, cut scene, hit overlay, shot popup, combo, gifts, radar.
    battlehud::ShowBattleScreens();
    // 7.
    if (TrackingManager* tracking = trackingManager.Get())
        tracking->LogStartGameplay();
}

uint16_t KSystem::GetPlayerPosIndex() const
{
    if (missiontype == MissionType::Endless || missiontype == MissionType::AR)
        return 1;
    const int32_t battleId = GetCurMissionSelect(*this).battleInfoID;
    ConfigManager& config = ConfigManager::instance();
    const BattleConfig* row = nullptr;
    switch (missiontype) {
    case MissionType::Trial:
        if (ConfigGunTrainBattle* table = config.configGunTrainBattle())
            row = table->GetConfigByID(battleId);
        break;
    case MissionType::Challenge:
        if (ConfigBattle* table = config.configBattleChallengeMode())
            row = table->GetConfigByID(battleId);
        break;
    case MissionType::Sniper:
        if (ConfigBattle* table = config.configBattleSniper())
            row = table->GetConfigByID(battleId);
        break;
    case MissionType::CrossbowEventTrialTarget:
        if (ConfigBattle* table = config.configBattleCrossbowTrialTarget())
            row = table->GetConfigByID(battleId);
        break;
    case MissionType::CrossbowEventTrialZombie:
        if (ConfigBattle* table = config.configBattleCrossbowTrialZombie())
            row = table->GetConfigByID(battleId);
        break;
    case MissionType::CrossbowEventTrialBullseye:
        if (ConfigBattle* table = config.configBattleCrossbowTrialBullseye())
            row = table->GetConfigByID(battleId);
        break;
    case MissionType::Frankenstein:
        // The boss event's battle table is held by the event controller only while the event is
        // on; without it the battle has no row here.
        break;
    default:
        row = GetMainMissionBattleConfigById(*this, battleId);
        break;
    }
    // A battle without a row stands at the first position, which every battle scene has.
    return row ? row->PlayerPos : 1;
}

void KSystem::ResetPlayerPos()
{
    ConfigPlayerPosition* table = ConfigManager::instance().configPlayerPos();
    const ConfigPlayerPositionRecord* row =
        table ? table->GetConfigBySceneId(static_cast<int32_t>(curSceneID), GetPlayerPosIndex()) : nullptr;
    if (!row)
        return;
    TargetPositionZombie::instance()->SetPos(row->PosX, row->PosY, row->PosZ);
    if (PlayerController* p = player.Get())
        p->transform()->position(engine::Vector3{row->PosX, row->PosY + kEyeHeight, row->PosZ});
}

engine::Routine KSystem::WaitForScreenChange(bool fullScreen)
{
    const engine::DeviceSettings& device = engine::Device::Current();
    const int32_t width = device.screenWidth;
    const int32_t height = device.screenHeight;
    isFullScreen = fullScreen;
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    if (height <= 0)
        co_return;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (aspect >= 1.6f)
        co_return;
    scaleGO();
    engine::DeviceSettings& screen = engine::Device::Current();
    screen.screenWidth = width;
    screen.screenHeight = static_cast<int32_t>(static_cast<float>(width) / 1.6f);
}
