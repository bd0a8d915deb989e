/*
 * Compares a stored wall-clock moment with the current one on each frame; SetupTime has to come
 * after OnCreated, which would overwrite its moment.
 */
#include "game/core/DestroyIgnoreTimeScale.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/KUtil.h"

SP_REGISTER_COMPONENT(DestroyIgnoreTimeScale, "DestroyIgnoreTimeScale",
                      engine::Field("destroyTime", &DestroyIgnoreTimeScale::destroyTime));

void DestroyIgnoreTimeScale::OnCreated()
{
    curTime = KUtil::GetNumberOfMiliSecondsFromMilestone() + kDefaultLifeMs;
}

void DestroyIgnoreTimeScale::SetupTime(float seconds)
{
    // The cast drops fractions of a millisecond: 1.5 seconds adds 1500.
    curTime = KUtil::GetNumberOfMiliSecondsFromMilestone() + static_cast<int64_t>(seconds * 1000.0f);
}

void DestroyIgnoreTimeScale::FrameUpdate()
{
    if (curTime < KUtil::GetNumberOfMiliSecondsFromMilestone() && gameObject())
        Destroy(gameObject());
}
