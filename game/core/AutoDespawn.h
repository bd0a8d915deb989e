#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/pool/SpawnPool.h"

// A battle pop-up (damage number, hit marker) that returns itself to its pool once it has been
// shown for `timeAlive` seconds of game time. The pop-up manager spawns it and calls Init with
// the pool it owns; the copy goes back one frame after the time is reached.
class AutoDespawn : public engine::Component
{
public:
    enum class state
    {
        None = 0,
        Alive = 1,
        Dead = 2,
    };

    engine::Ref<engine::SpawnPool> shotPopup; // the pop-up manager's pool
    float timeAlive = 1.0f;
    state currentState = state::None;
    float time = 0.0f;

    void Init(engine::SpawnPool* owner);
    void FrameUpdate() override;
};
