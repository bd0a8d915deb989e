// The automatic player's ties to the rest of the game: the GUI manager's frame runs its decision
// step and, in a battle, its fighting step; the equip screen asks whether it drives the missions;
// the HUD presses it makes are the ones a player's touches reach. An owner that fills a hook
// itself keeps its own.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiNeighbours.h"

namespace {

template <typename F, typename G> void Fill(F& hook, G&& with)
{
    if (!hook)
        hook = std::forward<G>(with);
}

PlayerController* Player()
{
    KSystem* system = KSystem::instance();
    return system ? system->player.Get() : nullptr;
}

GunController* Gun()
{
    PlayerController* player = Player();
    return player ? player->gun.Get() : nullptr;
}

MainUIEvent* Hud()
{
    if (GunController* gun = Gun())
        if (MainUIEvent* hud = gun->mainUIEvent.Get())
            return hud;
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<MainUIEvent>(false) : nullptr;
}

bool PlayerCanFight()
{
    PlayerController* player = Player();
    if (!player || player->IsPow() || KTutorialManager::isSlowMotion)
        return false;
    const GameplayNeighbours& battle = GameplayNeighbours::instance();
    return !(battle.isPlayerDead && battle.isPlayerDead());
}

struct TutorialLinks
{
    TutorialLinks()
    {
        Fill(GuiNeighbours::instance().autoPlayFrame, [] {
            KSystem* system = KSystem::instance();
            if (!system)
                return;
            AutoPlay* bot = system->autoPlay();
            bot->FrameUpdate();
            if (bot->isAutoPlayBattle && system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE &&
                !system->isGameEnded && PlayerCanFight())
                bot->UpdateAutoInBattle();
        });
        Fill(GameplayNeighbours::instance().autoPlayDrivesMission, [] {
            KSystem* system = KSystem::instance();
            return system && system->autoPlay()->isAutoProcessMission;
        });
        AutoPlay::Hooks& hooks = AutoPlay::hooks();
        Fill(hooks.fireButton, [](bool pressed) {
            if (MainUIEvent* hud = Hud())
                hud->OnFireBtnPressEvent(pressed);
        });
        Fill(hooks.reload, [] {
            if (GunController* gun = Gun())
                gun->CheckAndReload();
        });
        Fill(hooks.buyBullets, [] {
            KSystem* system = KSystem::instance();
            if (GunController* gun = Gun(); gun && system)
                system->BuySomeBullet(gun->gunID);
        });
        Fill(hooks.playerView, []() -> engine::Transform* {
            PlayerController* player = Player();
            if (!player)
                return nullptr;
            if (engine::Camera* camera = player->mainCamera.Get())
                return camera->transform();
            return player->transform();
        });
        Fill(hooks.isFlierOrCeilingCrawler, [](const ZombieBase& zombie) {
            const ZombieModel model = zombie.GetZombieType();
            return model == ZombieModel::Desmodus || model == ZombieModel::CrawlCeiling;
        });
        Fill(hooks.realTime, [] { return engine::Time::realtimeSinceStartupAsDouble(); });
    }
};

const TutorialLinks links;

} // namespace
