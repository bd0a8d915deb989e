// The automatic player's ties to the rest of the game: the GUI manager's frame runs its decision
// step and, in a battle, its fighting step; the equip screen asks whether it drives the missions;
// the HUD presses it makes are the ones a player's touches reach. An owner that fills a hook
// itself keeps its own.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/Current.h"
#include "game/core/HookFill.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/kinds/ZombieBoss1.h"
#include "game/enemies/preview/UiZombie3D.h"
#include "game/enemies/preview/UiZombie3DController.h"
#include "game/player/BattlePlayer.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"

namespace {

// The gun's own link is tried first; the world is searched only when there is no gun or its link
// is empty.
MainUIEvent* Hud()
{
    if (GunController* gun = Gun())
        if (MainUIEvent* hud = gun->mainUIEvent.Get())
            return hud;
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<MainUIEvent>(false) : nullptr;
}

// Slow motion counts as unable to fight, so the bot holds its fire while a pausing tutorial step
// is up.
bool PlayerCanFight()
{
    PlayerController* player = Player();
    if (!player || player->IsPow() || KTutorialManager::isSlowMotion)
        return false;
    return !battleplayer::IsDead();
}

} // namespace

void AutoPlay::ScreenFrame()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    AutoPlay* bot = system->autoPlay();
    // The decision step runs first, so the battle flag tested next already holds whatever this
    // frame decided.
    bot->FrameUpdate();
    if (bot->isAutoPlayBattle && system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE &&
        !system->isGameEnded && PlayerCanFight())
        bot->UpdateAutoInBattle();
}

namespace {

struct TutorialLinks
{
    TutorialLinks()
    {
        AutoPlay::Hooks& hooks = AutoPlay::hooks();
        // The hooks are filled at program start, before any battle exists. For that reason each
        // lambda captures nothing and looks up the gun, HUD or player when it is called; a missing
        // object makes the call do nothing or return null, false or an empty list.
        hooks::FillEmpty(hooks.fireButton, [](bool pressed) {
            if (MainUIEvent* hud = Hud())
                hud->OnFireBtnPressEvent(pressed);
        });
        hooks::FillEmpty(hooks.reload, [] {
            if (GunController* gun = Gun())
                gun->CheckAndReload();
        });
        hooks::FillEmpty(hooks.buyBullets, [] {
            KSystem* system = KSystem::instance();
            // Bullets are bought for the gun in hand, so both the gun and the system must be
            // there.
            if (GunController* gun = Gun(); gun && system)
                system->BuySomeBullet(gun->gunID);
        });
        // Shots leave along the player's own forward, so the bot turns the player; walls are
        // seen from the main camera.
        hooks::FillEmpty(hooks.playerView, []() -> engine::Transform* {
            PlayerController* player = Player();
            return player ? player->transform() : nullptr;
        });
        hooks::FillEmpty(hooks.eye, []() -> engine::Transform* {
            PlayerController* player = Player();
            if (!player)
                return nullptr;
            // Without a main camera the player's own transform stands in, so the result is null
            // only when there is no player.
            if (engine::Camera* camera = player->mainCamera.Get())
                return camera->transform();
            return player->transform();
        });
        // Lists the boss's stones that can be shot at now. An empty list covers every refusal: no
        // boss, a dead or immune one, one behind a wall, one in the middle of a throw, or no
        // active stone.
        hooks::FillEmpty(hooks.bossStones, [] {
            std::vector<engine::GameObject*> found;
            KSystem* system = KSystem::instance();
            // A cast of null gives null, so having no boss and having a boss of another kind end
            // the same way.
            auto* boss = system ? dynamic_cast<ZombieBoss1*>(system->boss.Get()) : nullptr;
            if (!boss || boss->GetLivingState() != ZombieLivingState::ZOMBIE_LIVING || boss->isImmune())
                return found;
            // The eye is asked for through the hook, not through the lambda above, so an owner's
            // replacement is used here too. With no eye the wall test is skipped.
            if (const engine::Transform* eye = AutoPlay::hooks().eye ? AutoPlay::hooks().eye() : nullptr)
                if (boss->isBehindWall(*eye))
                    return found;
            if (const ZombieStateManager* manager = boss->stateManager();
                manager && manager->currentState == ZombieState::Throw)
                return found;
            // The list holds plain pointers, which do not tell when a stone is destroyed, so a
            // caller should use it at once and not keep it.
            for (const engine::Ref<engine::GameObject>& stone : boss->stones)
                if (engine::GameObject* object = stone.Get(); object && object->activeInHierarchy())
                    found.push_back(object);
            return found;
        });
        hooks::FillEmpty(hooks.cutScenePlaying, [] { return CutSceneManager::isPlayingCutScene; });
        hooks::FillEmpty(hooks.cutSceneDone, [] {
            // The validity test comes before instance(), so the call does nothing when there is no
            // cut scene manager.
            if (CutSceneManager::IsInstanceValid())
                CutSceneManager::instance()->CutSceneDone();
        });
        hooks::FillEmpty(hooks.isFlierOrCeilingCrawler, [](const ZombieBase& zombie) {
            const ZombieModel model = zombie.GetZombieType();
            return model == ZombieModel::Desmodus || model == ZombieModel::CrawlCeiling;
        });
        // The new-zombie preview that holds a battle's loading until it is closed.
        hooks::FillEmpty(hooks.previewScreenOpen, [] {
            UiZombie3DController* controller = UiZombie3DController::Current();
            // A controller can exist with no preview up, so it is the controller's link to the
            // screen that decides.
            return controller && controller->uiZombie3D.Get() != nullptr;
        });
        hooks::FillEmpty(hooks.hidePreviewScreen, [] {
            UiZombie3DController* controller = UiZombie3DController::Current();
            if (UiZombie3D* screen = controller ? controller->uiZombie3D.Get() : nullptr)
                screen->Hide();
        });
        hooks::FillEmpty(hooks.realTime, [] { return engine::Time::realtimeSinceStartupAsDouble(); });
    }
};

// This object exists for its constructor, which fills the hooks during static initialisation.
// Nothing refers to it by name, so removing it as unused would leave the bot without these ties.
const TutorialLinks links;

} // namespace
