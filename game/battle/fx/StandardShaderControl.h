#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"

// The pulsing warm glow of a gun model: from half to two and a half times its colour and back
// every three seconds.
class StandardShaderControl : public engine::Component
{
public:
    static constexpr float kPeriod = 3.0f;

    engine::Ref<engine::Transform> meshGun;
    static inline int64_t milis = 0;
    bool isEditorRun = false;
    engine::MaterialPropertyBlock props;

    void FrameUpdate() override;
};
