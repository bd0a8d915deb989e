#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

// Draws a particle effect inside the UI: its renderer gets its own copy of the shared material
// at a render queue above the widgets, and the particles a sorting order above the panels.
class UpParticleUI : public engine::Component
{
public:
    UpParticleUI() = default;
    // A copy makes its own material on its own first frame.
    UpParticleUI(const UpParticleUI& other);

    int32_t renderQueue = 2900;
    int32_t sortingOther = 5;
    // The copy of the material its renderer draws with; released when the object is destroyed.
    std::shared_ptr<engine::Material> mMat;

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::Renderer> renderer_;
};
