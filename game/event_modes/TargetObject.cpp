#include "game/event_modes/TargetObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/Gameplay.h"
#include "game/data/ConfigCrossbowMission.h"

SP_REGISTER_COMPONENT(TargetObject, "TargetObject", engine::Field("hp", &TargetObject::hp));

void TargetObject::SetUp(const ConfigCrossbowMissionRecord& row)
{
    objectId = row.ObjectId;
    engine::Transform* t = transform();
    t->position(engine::Vector3{row.PosX, row.PosY, row.PosZ});
    t->rotation(engine::Quaternion::Euler(row.RotX, row.RotY, row.RotZ));
    if (row.Scale > 0.0f)
        t->localScale(engine::Vector3{row.Scale, row.Scale, row.Scale});
    startfrom = row.StartFrom;
    duration = row.Duration;
    hp = row.HP > 0 ? row.HP : 1;
    status = ObjectState::InActive;
}

void TargetObject::Active()
{
    status = ObjectState::Active;
    timeUp = 0.0f;
    gameObject()->SetActive(true);
}

void TargetObject::ForceHide()
{
    Finish(ObjectState::Hide);
}

void TargetObject::BeHit()
{
    if (status != ObjectState::Active && status != ObjectState::Appear)
        return;
    if (--hp <= 0) {
        ++destroyobject[objectId];
        Finish(ObjectState::Done);
    }
}

int32_t TargetObject::GetNumofObjectDestroyed(int32_t id)
{
    const auto it = destroyobject.find(id);
    return it == destroyobject.end() ? 0 : it->second;
}

void TargetObject::FrameUpdate()
{
    if (status != ObjectState::Active)
        return;
    timeUp += engine::Time::deltaTime();
    if (timeUp >= duration)
        Finish(ObjectState::Hide);
}

void TargetObject::Finish(ObjectState state)
{
    if (status == ObjectState::Hide || status == ObjectState::Done)
        return;
    status = state;
    if (Gameplay* battle = Gameplay::Find())
        battle->CheckSpawnNextObject();
}
