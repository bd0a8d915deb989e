#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    std::function<bool(engine::GameObject& object, const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                       float radius, std::vector<BulletHit>& bulletHits, int32_t penetrateLimit, bool isArmorPiercing,
                       int32_t& count)>
        zombieIsBulletHit;
    // The ZombiePart of the part detector on a hit bone; 0 (None) when the bone carries none.
    std::function<int32_t(engine::Transform& bone)> partOf;
    // The part detector's zombie root; none without one.
    std::function<engine::GameObject*(engine::Transform& bone)> zombieRootOf;
    // ZombiePartDetectOnHit.BeHit: false when the zombie refused the hit (immune).
    std::function<bool(engine::Transform& bone, const engine::Vector3& point, const engine::Vector3& dir, bool freeze)>
        partBeHit;
    // The zombie on a root: whether there is one, its death flags, model and whether it is a troll.
    struct ZombieState
    {
        bool exists = false;
        bool isDeadAlready = false;
        bool isDead = false;
        int32_t zombieType = 0;
        bool isTroll = false;
    };
    std::function<ZombieState(engine::GameObject& root)> zombieState;
    // Arrows: ZombieBase.isExplore, RemoveAllArrowOnPart and CreateArrow.
    std::function<bool(engine::GameObject& root, int32_t part)> isExplore;
    std::function<void(engine::GameObject& root, int32_t part)> removeAllArrowOnPart;
    std::function<void(engine::GameObject& root, int32_t part, engine::Transform& arrow, const BulletHit& hit)>
        createArrow;
    // ZombiePoolManager.GetListColliderLighting: the first part, then up to count - 1 further
    // zombies, each the nearest not yet struck within `range` of the previous link.
    std::function<std::vector<engine::Transform*>(engine::Transform& part, int32_t count, float range)>
        listColliderLighting;
    // ZombiePoolManager.ZombieHearShot.
    std::function<void()> zombieHearShot;
    // OBThrowByZombie.Behit on the thrown object on the part's parent: false when there is none.
    std::function<bool(engine::Transform& part, const engine::Vector3& point, int32_t damage, bool isCrit)>
        hitThrownObject;

    // GunSkinManager.GetHeadShotCashBonus.
    std::function<int32_t(int32_t gunID)> headShotCashBonus;

    // --- Scene objects (a false answer: the object has no such component)
    std::function<bool(engine::GameObject& object, const engine::Vector3& point, int32_t gunType)> hitDynamicObject;
    std::function<bool(engine::GameObject& object, const engine::Vector3& point, int32_t gunType)> hitLuckyGift;
    std::function<bool(engine::GameObject& object, const engine::Vector3& point, int32_t gunType, float distance)>
        hitSurface;
    std::function<bool(engine::GameObject& object, const engine::Vector3& point, int32_t gunType)> simulateHitSurface;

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
    std::function<void(GunSound sound, const GunConfigRecord* gun)> gunSound;
    std::function<void(const GunConfigRecord& gun)> initSoundGunAtLoad;
    std::function<void(const std::string& path)> playAudio2D;
    std::function<void(int32_t soundId)> playSoundById;
    std::function<void(int32_t part, int32_t zombieType)> zombieBeHitSound;
    std::function<void(const engine::Vector3& point, int32_t part, engine::Transform& bone)> playEffectByPart;
    std::function<void(engine::GameObject& root, const engine::Vector3& point)> hitProtectedZombie;
    std::function<void(const engine::Vector3& from, const engine::Vector3& to)> lightningBeam;
    // Eff_BulletTrail.Emit and SetColor.
    std::function<void(const engine::Vector3& target, float routeLength, float bulletSpeed, float trailSize,
                       bool isMinigun)>
        emitBulletTrail;
    std::function<void(const std::string& color)> setTrailColor;
    std::function<void()> stopBulletTrail;
    // ShotPopup.CreateShotEffect (popup kind: 0 multi kill, 1 mega kill).
    std::function<void(int32_t kind, const engine::Vector3& position, int32_t number)> shotPopup;
    // The auto-aim's shot and the mini-grenade blast.
    std::function<void(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool freeze)> fireDoneAutoAim;
    std::function<void(const engine::Vector3& point, bool freeze)> useMiniGrenades;

    // --- Battle flow
    // OverHeatUIControl.GetPercentDamageIngame: the gun's damage factor from its wear (1 unset).
    std::function<float(int32_t gunID)> percentDamageIngame;
    // The quest, daily-task, achievement and event counters the gun advances by name
    // ("ShotBullet", "LordOfWard", "Reload", "ChangeGun", "KillZBSeriesNoReload",
    // "CountQuadraKill", "MultiKillCount", "Multikill").
    std::function<void(std::string_view counter, int32_t count)> progressCounter;
    // Gameplay.ShouldActionLastShotSniper with the shot's kills.
    std::function<bool(int32_t killCount, const engine::Vector3& killPoint)> shouldActionLastShotSniper;
    // The player's rage (PlayerController.IsPow).
    std::function<bool()> isPow;
};

GunNeighbours& gunNeighbours();
