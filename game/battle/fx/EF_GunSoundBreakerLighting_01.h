#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// One lightning of the "Sound Breaker": the object with the beam and its two ends.
struct EfForSoundBreakerGun
{
    engine::Ref<engine::GameObject> mainLightingObj;
    engine::Ref<engine::Transform> StartPos;
    engine::Ref<engine::Transform> EndPos;
};

// The "Sound Breaker"'s lightning pulse: a new beam every `speed` seconds while it is on.
class EF_GunSoundBreakerLighting_01 : public engine::Component
{
public:
    float speed = 0.1f;
    std::vector<EfForSoundBreakerGun> efLigtingList;
    float tempTime = 0.0f;

    void FrameUpdate() override;
};
