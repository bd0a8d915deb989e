#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZombieBase;
namespace engine {
class Material;
}

// Fades a zombie out with the dissolve material, then sends it back to the pool. Started from the
// template (an animation event of the dying zombie).
class ZombieDissolve : public engine::Component
{
public:
    engine::Ref<ZombieBase> zombieRoot;
    // Progress per second: at 0.4 the fade lasts 1.75 s.
    float m_fDestruktionSpeed = 0.4f;
    // The materials being faded, shared with the renderers that draw with them.
    std::vector<std::shared_ptr<engine::Material>> m_Mat;
    float m_fTime = 0.0f;
    bool isNeedUpdate = false;

    // Gives every shown variant mesh the dissolve material and starts the fade. A zombie that
    // shows fewer meshes than the device has qualities (its model fell back to the default list)
    // fades the ones it shows.
    void Dissolve();
    void FrameUpdate() override;
};
