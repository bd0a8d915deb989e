/*
 * Runs a thrown grenade from the throw to its removal. ThrowGrenades sets the flight velocity;
 * after that either a zombie contact, through OnCollide and BumBum, or the timer in FrameUpdate
 * leads to ExploseGrenades. Two flags keep the paths apart: exploded_ lets the blast run once,
 * while isExplosing marks a contact blast, whose object is left for the next FrameUpdate to
 * destroy.
 */
#include "game/player/abilities/GrenadesController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/SoundManager.h"
#include "game/core/Current.h"
#include "game/core/KUtil.h"
#include "game/enemies/ZombieBase.h"
#include "game/player/PlayerController.h"

SP_REGISTER_COMPONENT(GrenadesController, "GrenadesController",
                      engine::Field("strDestroyEffect", &GrenadesController::strDestroyEffect));

void GrenadesController::ThrowGrenades(const engine::Vector3& velocity)
{
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    // An existing body is reused, so a second one is added to the object only when none is there.
    if (!body)
        body = gameObject()->AddComponent<engine::Rigidbody>();
    body->velocity(velocity);
}

void GrenadesController::OnFirstFrame()
{
    bornTime = engine::Time::timeAsDouble();
}

void GrenadesController::FrameUpdate()
{
    // Finishes a contact blast, since ExploseGrenades does not destroy the object while
    // isExplosing is set.
    if (isExplosing) {
        Destroy(gameObject());
        return;
    }
    // bornTime is in seconds and the product in milliseconds: an age of 1.2 gives 1200, past the
    // limit.
    if ((engine::Time::timeAsDouble() - bornTime) * 1000.0 > 1000.0)
        ExploseGrenades();
}

void GrenadesController::OnCollide(const engine::Collision& collision)
{
    engine::GameObject* other = collision.gameObject();
    if (!other || isExplosing)
        return;
    // The "Zombie" layer when the scenes name it; a zombie's own body otherwise.
    const int zombieLayer = engine::LayerMask::NameToLayer("Zombie");
    if ((zombieLayer >= 0 && other->layer() == zombieLayer) || other->GetComponentInParent<ZombieBase>())
        BumBum();
}

void GrenadesController::BumBum()
{
    if (isExplosing)
        return;
    isExplosing = true;
    ExploseGrenades();
}

void GrenadesController::ExploseGrenades()
{
    // One grenade explodes once, whichever road comes first (a contact and the time-out in the
    // same frame).
    if (exploded_)
        return;
    exploded_ = true;
    if (SoundManager* sounds = SoundManager::instance())
        sounds->PlayAudio2D(KUtil::GetPathEffByID(kExplosionSoundId));
    const engine::Vector3 at = transform()->position();
    if (!strDestroyEffect.empty())
        if (EffectPoolManager* effects = EffectPoolManager::instance())
            if (engine::GameObject* go = effects->SpawnEff(strDestroyEffect))
                go->transform()->position(at);
    if (PlayerController* player = Player()) {
        player->UseFireSpAbForGrenades(at);
        player->CameraGrenadesExplose();
    }
    // Reached with the flag unset on the time-out path, where no later step would remove the
    // object.
    if (!isExplosing)
        Destroy(gameObject());
}
