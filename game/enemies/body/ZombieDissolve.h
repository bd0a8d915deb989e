#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZombieBase;
namespace engine {
class Material;
class Renderer;
} // namespace engine

// Fades a zombie out with the dissolve material, then sends it back to the pool. Started from the
// template: the death clips carry a "Dissolve" event, sent to the zombie's root where this sits.
class ZombieDissolve : public engine::Component
{
public:
    ZombieDissolve();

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

private:
    // What each faded renderer drew with before, given back when the fade ends so that the
    // pooled zombie comes back whole on its next spawn.
    struct Faded
    {
        engine::Ref<engine::Renderer> renderer;
        std::shared_ptr<engine::Material> own; // its own instance before, or none
    };
    std::vector<Faded> m_Before;
    ZombieBase* Root();
    void Restore();
};
