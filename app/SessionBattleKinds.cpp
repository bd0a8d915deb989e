#include "app/SessionBattleKinds.h"

#include "app/SessionPlay.h"
#include "app/SessionScreens.h"

#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieEnums.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"

#include <fmt/format.h>

namespace app {

namespace {

// How long the player keeps the scope up, and how long it fires unscoped before raising it again.
constexpr double kScopedSeconds = 10.0;
constexpr double kLoweredSeconds = 6.0;
// When the player first turns with the stand-point switch, and how often after.
constexpr double kFirstSwitchSeconds = 20.0;
constexpr double kSwitchSeconds = 35.0;
// A drag to look around: its finger, its frames, when the first comes after the aiming stops and
// how often after.
constexpr int kDragFinger = 5;
constexpr int32_t kDragFrames = 6;
constexpr double kFirstDragSeconds = 3.0;
constexpr double kDragSeconds = 9.0;

bool TapZoom(MainUIEvent& hud)
{
    engine::Transform* button = hud.transform()->Find("UIPanelStatic/BTRightPanel/BtnZoom");
    engine::GameObject* object = button ? button->gameObject() : nullptr;
    return FingerTap(object);
}

} // namespace

bool BattleTools::Switch(MainUIEvent& hud, double now)
{
    const engine::GameObject* panel = hud.obSwitchDir.Get();
    if (!panel || !panel->activeInHierarchy())
        return false;
    if (switchAt_ < 0.0)
        switchAt_ = now + kFirstSwitchSeconds;
    if (now < switchAt_)
        return false;
    switchAt_ = now + kSwitchSeconds;
    engine::Transform* button = panel->transform()->Find("SwitchBtn");
    engine::GameObject* object = button ? button->gameObject() : nullptr;
    if (!FingerTap(object))
        return false;
    ++switches_;
    return true;
}

void BattleTools::BattleStarts()
{
    switchAt_ = -1.0;
    switches_ = 0;
    scopedAt_ = -1.0;
    loweredAt_ = -1.0;
    scopes_ = 0;
    dragAt_ = -1.0;
    dragStep_ = 0;
    drags_ = 0;
}

bool BattleTools::LookAround(double now, bool aiming)
{
    engine::World* world = engine::World::Current();
    if (!world)
        return false;
    const engine::DeviceSettings& screen = engine::Device::Current();
    const float width = static_cast<float>(screen.screenWidth), height = static_cast<float>(screen.screenHeight);
    // On the left half, where the view turns; each drag turns the other way of the last.
    const engine::Vector2 from(width * 0.2f, height * 0.45f);
    const engine::Vector2 step(width * (drags_ % 2 == 0 ? 0.02f : -0.02f), height * 0.005f);
    engine::InputQueue& input = world->inputQueue();
    if (dragStep_ > 0) {
        // A drag once begun is finished, whatever the player does meanwhile.
        const auto k = static_cast<float>(dragStep_);
        const engine::Vector2 at(from.x + step.x * k, from.y + step.y * k);
        if (dragStep_ < kDragFrames) {
            input.TouchMove(kDragFinger, at);
            ++dragStep_;
        } else {
            input.TouchUp(kDragFinger, at);
            dragStep_ = 0;
            ++drags_;
        }
        return true;
    }
    if (aiming) {
        dragAt_ = -1.0;
        return false;
    }
    if (dragAt_ < 0.0)
        dragAt_ = now + kFirstDragSeconds;
    if (now < dragAt_)
        return false;
    dragAt_ = now + kDragSeconds;
    input.TouchDown(kDragFinger, from);
    dragStep_ = 1;
    return true;
}

bool BattleTools::Use(MainUIEvent& hud, double now)
{
    GunController* gun = hud.Gun();
    if (!gun || !gun->IsSniperGun())
        return false;
    if (!gun->isZoomIn) {
        // The scope goes up from idle hands, a while after it came down.
        if (gun->handStatus != TwoHandStatus::Idle || (loweredAt_ >= 0.0 && now < loweredAt_ + kLoweredSeconds))
            return false;
        if (!TapZoom(hud))
            return false;
        scopedAt_ = now;
        loweredAt_ = -1.0;
        ++scopes_;
        return true;
    }
    // Scoped shots lower the scope for the load and raise it again by themselves; the player
    // lowers it with the same button once it has looked long enough.
    if (scopedAt_ < 0.0)
        scopedAt_ = now;
    if (now < scopedAt_ + kScopedSeconds || gun->handStatus != TwoHandStatus::SniperZoomIn)
        return false;
    if (!TapZoom(hud))
        return false;
    scopedAt_ = -1.0;
    loweredAt_ = now;
    return true;
}

bool BattleTools::LastLeftToTheGun(MainUIEvent& hud) const
{
    const GunController* gun = hud.Gun();
    if (!gun || !gun->IsSniperGun() || !Gameplay::IsInstanceValid())
        return false;
    const Gameplay* battle = Gameplay::instance();
    return battle->totalZombie > 0 && battle->totalZombie - battle->currentZombieDestroyed <= 1;
}

} // namespace app

// --- the boss's servants

namespace app {

namespace {

// How long the player lets a boss call its servants at most, how low its health may fall
// meanwhile, and how long the servants it called may act before the player fights.
constexpr double kServantsSeconds = 120.0;
constexpr double kLookForBossSeconds = 15.0;
constexpr int32_t kServantsHealthPercent = 20;
constexpr int32_t kServantCalls = 1;
constexpr double kServantsActSeconds = 40.0;

// Whether the battle is a boss's that calls its servants wave by wave.
bool ServantsCaller()
{
    if (!Gameplay::IsInstanceValid())
        return false;
    const Gameplay* battle = Gameplay::instance();
    if (!battle->IsBossBattle() || battle->gamePlayWaves.empty())
        return false;
    const auto boss = static_cast<ZombieModel>(battle->gamePlayWaves.back().zombileBoss.zombieType);
    return boss == ZombieModel::Troll || boss == ZombieModel::Queen;
}

} // namespace

bool SessionPlayer::WaitForServants(int32_t number, const Report& report, double now)
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    MainUIEvent* hud = MainUIController::RunningHud();
    if (!player || !hud || !Gameplay::IsInstanceValid())
        return false;
    const int32_t wave = Gameplay::instance()->GetCurrentWave();
    if (fightFrom_ < 0.0)
        fightFrom_ = now;
    if (!servantsLooked_) {
        if (ServantsCaller()) {
            servantsLooked_ = true;
            servantsUntil_ = now + kServantsSeconds;
            // The battle stands on the boss's own wave, the last, until the first call.
            servantsWave_ = static_cast<int32_t>(Gameplay::instance()->gamePlayWaves.size()) - 1;
            servantCalls_ = 0;
            HoldFire(true);
            report(fmt::format("session: battle {}: the player holds fire while the boss calls its servants",
                               number));
            return true;
        }
        servantsLooked_ = now >= fightFrom_ + kLookForBossSeconds;
        return false;
    }
    if (servantsUntil_ < 0.0)
        return false;
    // Each call brings the next wave of servants.
    if (wave >= 0 && wave != servantsWave_) {
        servantsWave_ = wave;
        if (servantCalls_++ == 0)
            calledAt_ = now;
    }
    // The player heals while it waits, as it does in the fight.
    const engine::GameObject* aidKit = hud->btnAidKit.Get();
    if (aidKit && aidKit->activeInHierarchy() && player->aidKitCount() > 0 && player->curHP() * 2 < player->maxHP()) {
        hud->OnClickObject("BtnAidKit");
        ++actions_.aidKits;
        return true;
    }
    const bool hurt = player->curHP() * 100 < player->maxHP() * kServantsHealthPercent;
    const bool met = servantCalls_ >= kServantCalls && now >= calledAt_ + kServantsActSeconds;
    if (now < servantsUntil_ && !hurt && !met)
        return true;
    if (!holding_)
        HoldFire(false);
    report(fmt::format("session: battle {}: the player fights the boss and its servants after {:.0f} s and {} calls, "
                       "health {}/{}",
                       number, now - (servantsUntil_ - kServantsSeconds), servantCalls_, player->curHP(),
                       player->maxHP()));
    servantsUntil_ = -1.0;
    return false;
}

} // namespace app
