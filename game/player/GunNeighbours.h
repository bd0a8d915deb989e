#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Hook.h"

#include "engine/math/Vector.h"
#include "game/player/BulletHit.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
struct GunConfigRecord;

// What the gun, the shot tests and the shot resolvers reach of the zombies, the sniper scope, the
// projectiles and the effects not yet in the game through hooks; each owner fills in its part. An
// empty hook does nothing, and a question to it is answered with the neutral value (no zombie, no
// part, not dead). A presentation hook that is set replaces the battle's own sound or surface
// call (tests listen through them).
struct GunNeighbours
{
    // --- Zombies
    // ZombieBase.IsBulletHit on the zombie whose coarse collider is on `object`: inserts its part
    // records, advances `count` and trims the list to the limit. False when the object carries no
    // zombie (the caller then records a scene hit).
    Hook<std::function<bool(engine::GameObject& object, const engine::Vector3& lineStart,
                            const engine::Vector3& lineEnd, float radius, std::vector<BulletHit>& bulletHits,
                            int32_t penetrateLimit, bool isArmorPiercing, int32_t& count)>>
        zombieIsBulletHit{"zombieIsBulletHit"};
    // The ZombiePart of the part detector on a hit bone; 0 (None) when the bone carries none.
    Hook<std::function<int32_t(engine::Transform& bone)>> partOf{"partOf"};
    // The part detector's zombie root; none without one.
    Hook<std::function<engine::GameObject*(engine::Transform& bone)>> zombieRootOf{"zombieRootOf"};
    // ZombiePartDetectOnHit.BeHit: false when the zombie refused the hit (immune).
    Hook<std::function<bool(engine::Transform& bone, const engine::Vector3& point, const engine::Vector3& dir,
                            bool freeze)>>
        partBeHit{"partBeHit"};
    // The zombie on a root: whether there is one, its death flags, model and whether it is a troll.
    struct ZombieState
    {
        bool exists = false;
        bool isDeadAlready = false;
        bool isDead = false;
        int32_t zombieType = 0;
        bool isTroll = false;
    };
    Hook<std::function<ZombieState(engine::GameObject& root)>> zombieState{"zombieState"};
    // Arrows: ZombieBase.isExplore, RemoveAllArrowOnPart and CreateArrow.
    Hook<std::function<bool(engine::GameObject& root, int32_t part)>> isExplore{"isExplore"};
    Hook<std::function<void(engine::GameObject& root, int32_t part)>> removeAllArrowOnPart{"removeAllArrowOnPart"};
    Hook<std::function<void(engine::GameObject& root, int32_t part, engine::Transform& arrow, const BulletHit& hit)>>
        createArrow{"createArrow"};
    // ZombiePoolManager.GetListColliderLighting: the first part, then up to count - 1 further
    // zombies, each the nearest not yet struck within `range` of the previous link.
    Hook<std::function<std::vector<engine::Transform*>(engine::Transform& part, int32_t count, float range)>>
        listColliderLighting{"listColliderLighting"};
    // ZombiePoolManager.ZombieHearShot.
    Hook<std::function<void()>> zombieHearShot{"zombieHearShot"};
    // OBThrowByZombie.Behit on the thrown object on the part's parent: false when there is none.
    Hook<std::function<bool(engine::Transform& part, const engine::Vector3& point, int32_t damage, bool isCrit)>>
        hitThrownObject{"hitThrownObject"};

    // GunSkinManager.GetHeadShotCashBonus.
    Hook<std::function<int32_t(int32_t gunID)>> headShotCashBonus{"headShotCashBonus"};

    // --- Scene objects (a false answer: the object has no such component)
    Hook<std::function<bool(engine::GameObject& object, const engine::Vector3& point, int32_t gunType)>>
        hitDynamicObject{"hitDynamicObject"};
    Hook<std::function<bool(engine::GameObject& object, const engine::Vector3& point, int32_t gunType)>> hitLuckyGift{
        "hitLuckyGift"};
    Hook<std::function<bool(engine::GameObject& object, const engine::Vector3& point, int32_t gunType, float distance)>>
        hitSurface{"hitSurface"};
    Hook<std::function<bool(engine::GameObject& object, const engine::Vector3& point, int32_t gunType)>>
        simulateHitSurface{"simulateHitSurface"};

    // --- Presentation
    // SoundManager's gun sounds (GunShoot, GunShootStart, GunShootEnd, GunReload, GunLoad,
    // GunEmptyReload, GunBulletEmpty) and InitSoundGunAtLoad.
    enum class GunSound
    {
        Shoot,
        ShootStart,
        ShootEnd,
        Reload,
        Load,
        EmptyReload,
        BulletEmpty,
    };
    Hook<std::function<void(GunSound sound, const GunConfigRecord* gun)>> gunSound{"gunSound"};
    Hook<std::function<void(const GunConfigRecord& gun)>> initSoundGunAtLoad{"initSoundGunAtLoad"};
    Hook<std::function<void(const std::string& path)>> playAudio2D{"playAudio2D"};
    Hook<std::function<void(int32_t soundId)>> playSoundById{"playSoundById"};
    Hook<std::function<void(int32_t part, int32_t zombieType)>> zombieBeHitSound{"zombieBeHitSound"};
    Hook<std::function<void(const engine::Vector3& point, int32_t part, engine::Transform& bone)>> playEffectByPart{
        "playEffectByPart"};
    Hook<std::function<void(engine::GameObject& root, const engine::Vector3& point)>> hitProtectedZombie{
        "hitProtectedZombie"};
    Hook<std::function<void(const engine::Vector3& from, const engine::Vector3& to)>> lightningBeam{"lightningBeam"};
    // Eff_BulletTrail.Emit and SetColor.
    Hook<std::function<void(const engine::Vector3& target, float routeLength, float bulletSpeed, float trailSize,
                            bool isMinigun)>>
        emitBulletTrail{"emitBulletTrail"};
    Hook<std::function<void(const std::string& color)>> setTrailColor{"setTrailColor"};
    Hook<std::function<void()>> stopBulletTrail{"stopBulletTrail"};
    // ShotPopup.CreateShotEffect (popup kind: 0 multi kill, 1 mega kill).
    Hook<std::function<void(int32_t kind, const engine::Vector3& position, int32_t number)>> shotPopup{"shotPopup"};
    // The auto-aim's shot and the mini-grenade blast.
    Hook<std::function<void(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool freeze)>>
        fireDoneAutoAim{"fireDoneAutoAim"};
    Hook<std::function<void(const engine::Vector3& point, bool freeze)>> useMiniGrenades{"useMiniGrenades"};

    // --- Battle flow
    // OverHeatUIControl.GetPercentDamageIngame: the gun's damage factor from its wear (1 unset).
    Hook<std::function<float(int32_t gunID)>> percentDamageIngame{"percentDamageIngame"};
    // The quest, daily-task, achievement and event counters the gun advances by name
    // ("ShotBullet", "LordOfWard", "Reload", "ChangeGun", "KillZBSeriesNoReload",
    // "CountQuadraKill", "MultiKillCount", "Multikill").
    Hook<std::function<void(std::string_view counter, int32_t count)>> progressCounter{"progressCounter"};
    // Gameplay.ShouldActionLastShotSniper with the shot's kills.
    Hook<std::function<bool(int32_t killCount, const engine::Vector3& killPoint)>> shouldActionLastShotSniper{
        "shouldActionLastShotSniper"};
    // The player's rage (PlayerController.IsPow).
    Hook<std::function<bool()>> isPow{"isPow"};
};

GunNeighbours& gunNeighbours();
