#include "game/core/AutoDestroyObj.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

SP_REGISTER_COMPONENT(AutoDestroyObj, "AutoDestroyObj", engine::Field("time", &AutoDestroyObj::time));

void AutoDestroyObj::FrameUpdate()
{
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime >= time)
        Destroy(gameObject());
}
