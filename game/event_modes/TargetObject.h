#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Component.h"

struct ConfigCrossbowMissionRecord;

// A crossbow target of the crossbow event's target battles. It waits until the battle brings it
// up, stays up for its duration or until it is shot down, and reports each end to the battle
// (Gameplay.CheckSpawnNextObject).
class TargetObject : public engine::Component
{
public:
    enum class ObjectState : int32_t
    {
        InActive = 0,
        Appear = 1,
        Active = 2,
        Hit = 3,
        Hide = 4,
        Done = 5,
    };

    // Places the target as its mission row says and arms it with the row's hit points and times.
    void SetUp(const ConfigCrossbowMissionRecord& row);
    // Brings the target up.
    void Active();
    // Hides it at once and reports to the battle.
    void ForceHide();
    // One arrow hit; the last one destroys the target.
    void BeHit();
    void FrameUpdate() override;

    // Targets destroyed in this battle, by crossbow object id; the results count them.
    static inline std::map<int32_t, int32_t> destroyobject;
    // How many targets of that object were destroyed; 0 when none.
    static int32_t GetNumofObjectDestroyed(int32_t objectId);

    ObjectState status = ObjectState::InActive;
    int32_t objectId = 0;
    float startfrom = 0.0f;
    float duration = 0.0f;
    int32_t hp = 1;
    float timeUp = 0.0f;

private:
    void Finish(ObjectState state);
};
