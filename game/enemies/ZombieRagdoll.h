#pragma once

#include "game/enemies/RagdollEffect.h"
#include "game/enemies/ZombieEnums.h"

class ZombieBase;

// The ragdoll of a dying zombie: made at death from its skeleton and given the prepared push.
class ZombieRagdoll
{
public:
    ZombieRagdoll(ZombieBase* zombie, RagdollBoneType boneType) : zombie_(zombie), boneType_(boneType) {}

    void CreateRagdoll() { created = true; }
    void ApplyRagdollEffect(const RagdollEffect& effect)
    {
        applied = effect;
        pushed = true;
    }
    void BalanceGraviy(float factor) { gravityFactor = factor; }
    void Cleanup() { created = false; }

    bool created = false;
    bool pushed = false;
    RagdollEffect applied;
    float gravityFactor = 1.0f;

private:
    ZombieBase* zombie_;
    RagdollBoneType boneType_;
};
