/*
 * Shows a bullet-hole decal at a random point on a circle round a hit, plays the shot sound, and
 * derives both its removal and its children's fades from one lifetime. An object enabled with
 * autoShow takes another path: a routine waits, then asks the effect pool for a decal at this
 * object's place, so this object is not the one being shown. The sound and effect managers are
 * looked up at each use and passed over when absent.
 */
#include "game/battle/fx/HoleBulletEff.h"

#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/pool/SpawnPool.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/SoundManager.h"
#include "game/core/OwnTree.h"

SP_REGISTER_COMPONENT(HoleBulletEff, "HoleBulletEff", engine::Field("hole1", &HoleBulletEff::hole1),
                      engine::Field("autoShow", &HoleBulletEff::autoShow),
                      engine::Field("delay", &HoleBulletEff::delay), engine::Field("alive", &HoleBulletEff::alive),
                      engine::Field("radius", &HoleBulletEff::radius));

void HoleBulletEff::OnCreated()
{
    RebindToOwnTree(hole1, *this);
}

void HoleBulletEff::OnEnabled()
{
    if (autoShow)
        StartRoutine(AutoShowMe(delay));
}

void HoleBulletEff::ShowMe(const engine::Vector3& position, float r, float destroyTime)
{
    const float a = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The angle only picks a direction, so the decal lies exactly r from the hit in x and y: an
    // angle of 0 with r = 0.1 gives (x, y + 0.1). The z shift is fixed at 2.3 and does not depend
    // on r.
    transform()->position(
        engine::Vector3(position.x + std::sin(a) * r, position.y + std::cos(a) * r, position.z - 2.3f));

    if (SoundManager* sound = SoundManager::instance())
        sound->PlayAudio2D(kShotSound);

    if (engine::PoolManager::Has(EffectPoolManager::kPoolName)) {
        if (EffectPoolManager* effects = EffectPoolManager::instance())
            effects->DeSpawnEffByTime(transform(), destroyTime);
    } else {
        Destroy(gameObject(), destroyTime);
    }

    if (engine::UISprite* sprite = hole1.Get()) {
        sprite->MakePixelPerfect();
        sprite->transform()->localRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 360))));
    }

    // Each fade ends exactly when the decal goes.
    for (engine::UITweener* tween : gameObject()->GetComponentsInChildren<engine::UITweener>(true)) {
        // With a lifetime of 0.5 and a fade of 0.2 the tween waits 0.3 and ends at 0.5. A decal
        // reused from the pool may hold tweens that have already played, hence the rewind before
        // they are started.
        tween->delay = destroyTime - tween->duration;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void HoleBulletEff::ShowMeAuto(const engine::Vector3& position, float r, float destroyTime)
{
    if (EffectPoolManager* effects = EffectPoolManager::instance())
        effects->ShowHoldBullet(position, r, destroyTime, 0.0f);
}

engine::Routine HoleBulletEff::AutoShowMe(float time)
{
    co_await engine::WaitSeconds(time);
    // The position is read after the wait, so an object that moved during the delay gets its decal
    // where it is now.
    ShowMeAuto(transform()->position(), radius, alive);
}

void HoleBulletEff::ReAddParent()
{
    if (EffectPoolManager* effects = EffectPoolManager::instance())
        transform()->SetParent(effects->transform(), true);
}
