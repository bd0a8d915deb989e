#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "game/enemies/ZombieEnums.h"

class FastCollider;
class ZombieBase;
struct BulletHit;

// The hit zone of one body part: on the part's bone, beside its capsule set. A shot, a bolt or a
// projectile hits the part, which rolls the gun's damage, critical and instant kill, tells its
// zombie and, a frame later, sees whether the part was destroyed: the limb is then marked
// missing, the model changes to the matching mutilated body, the limb drops or bursts, and a
// destroyed trunk kills the zombie at once. On thrown stones and scene items it only names the
// part kind.
class ZombiePartDetectOnHit : public engine::Component
{
public:
    ZombiePartDetectOnHit() = default;
    // A copy finds its own zombie and capsule set again.
    ZombiePartDetectOnHit(const ZombiePartDetectOnHit& other);

    ZombiePart part = ZombiePart::None;
    engine::Ref<engine::GameObject> zombieRoot;
    engine::Ref<FastCollider> fastCollider;
    engine::Vector3 temp;

    void Init();
    void OnFirstFrame() override;
    void EnableDetect();
    void DisableDetect();
    void OnZombieInit() { EnableDetect(); }
    void ResetDetect() { EnableDetect(); }
    void OnMissPartChange();
    bool NeedDetectWithMissPart(ZombiePart misspart) const;

    // The hit entry point; false when a living, immune zombie refused the hit.
    bool BeHit(engine::Vector3 pointHit, engine::Vector3 dir, bool freezeBySkin);
    void CallMyPartHit(engine::Vector3 pointHit, engine::Vector3 dir, bool freezeBySkin);
    engine::Routine DoSomethingWithMyPart(engine::Vector3 dir);
    engine::Routine CriticalDelay(engine::Vector3 pos);
    engine::Routine ForcedDeadDelay(engine::Vector3 pos);
    static bool IsPartDead(ZombiePart part, const ZombieBase& z);
    // The body state for a set of lost limbs, or nothing for a combination without a model.
    static bool ModelStatusFor(ZombiePart misspart, ModelStatus& status);
    static void CalReloadModel(ZombiePart misspart, engine::GameObject* root);
    void CreateArrow(engine::Transform* arrow, const BulletHit& bulletHit);
    void RemoveAllArrow();

    // The zombie on zombieRoot, or nullptr.
    ZombieBase* Zombie() const;

private:
    void Subscribe(ZombieBase& z);
    // The same limb's other half is (or this part is) among the lost ones.
    static ZombiePart LimbBits(ZombiePart part);

    engine::Subscription initSub_;
    engine::Subscription missSub_;
};
