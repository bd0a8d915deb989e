#include "game/core/AutoDespawn.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

SP_REGISTER_COMPONENT(AutoDespawn, "AutoDespawn", engine::Field("timeAlive", &AutoDespawn::timeAlive));

void AutoDespawn::Init(engine::SpawnPool* owner)
{
    shotPopup = engine::Ref<engine::SpawnPool>(owner);
    currentState = state::Alive;
}

void AutoDespawn::FrameUpdate()
{
    switch (currentState) {
    case state::Alive:
        time += engine::Time::deltaTime();
        if (time >= timeAlive) {
            currentState = state::Dead;
            time = 0.0f;
        }
        break;
    case state::Dead:
        // The state changes first: despawning deactivates the object, and a later Init starts
        // it again from None.
        currentState = state::None;
        if (shotPopup)
            shotPopup->Despawn(gameObject());
        break;
    case state::None:
        break;
    }
}
