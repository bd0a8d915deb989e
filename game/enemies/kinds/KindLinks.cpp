#include "game/enemies/kinds/KindLinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/SoundManager.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/battle/fx/LighttingEffect.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/kinds/KindNeighbours.h"
#include "game/enemies/kinds/ZombieCrawlCeiling.h"
#include "game/enemies/kinds/ZombieDesmodus.h"
#include "game/enemies/kinds/ZombieTroll.h"
#include "game/hud/BattleHud.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"

void SetZombieRoute(ZombieBase& zombie, int32_t index)
{
    if (auto* crawler = dynamic_cast<ZombieCrawlCeiling*>(&zombie))
        crawler->SetRoute(index);
    else if (auto* flyer = dynamic_cast<ZombieDesmodus*>(&zombie))
        flyer->SetRoute(index);
}

namespace {

PlayerController* BattlePlayer()
{
    KSystem* system = KSystem::instance();
    return system ? system->player.Get() : nullptr;
}

// The kinds' hooks into the battle flow, the sounds and the scene, installed once when the game
// starts.
const bool kindLinksInstalled = [] {
    KindNeighbours& k = KindNeighbours::instance();
    k.healthStone = [] {
        return Gameplay::IsInstanceValid() ? static_cast<float>(Gameplay::instance()->GetHealthStone()) : 1.0f;
    };
    k.trollCallServant = [] {
        if (Gameplay::IsInstanceValid())
            Gameplay::instance()->TrollCallServant();
    };
    k.playSound = [](int32_t effectId, float delay) {
        if (SoundManager::IsInstanceValid())
            SoundManager::instance()->PlayAudio2D(KUtil::GetPathEffByID(effectId), delay);
    };
    k.cameraBossDead = [] {
        if (PlayerController* player = BattlePlayer())
            player->CameraBossDead();
    };
    k.playCamAnim = [](int32_t pos) {
        PlayerController* player = BattlePlayer();
        if (CameraAnim* cam = player ? player->cameraAnim.Get() : nullptr)
            cam->PlayCamAnim(static_cast<CameraAnim::PosCamAnim>(pos));
    };
    k.setProgressVisible = [](bool visible) {
        battlehud::SetProgressVisible(visible);
    };
    k.lightningBeam = [](const engine::Vector3& from, const engine::Vector3& to) {
        PlayerController* player = BattlePlayer();
        GunController* gun = player ? player->gun.Get() : nullptr;
        if (!gun || gun->strEffectLighting.empty() || !EffectPoolManager::IsInstanceValid())
            return;
        engine::GameObject* effect = EffectPoolManager::instance()->SpawnEff(gun->strEffectLighting);
        if (!effect)
            return;
        effect->transform()->position(from);
        if (LighttingEffect* beam = effect->GetComponent<LighttingEffect>())
            beam->StartAction(from, to);
    };
    return true;
}();

} // namespace
