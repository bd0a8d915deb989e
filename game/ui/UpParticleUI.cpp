#include "game/ui/UpParticleUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"

UpParticleUI::UpParticleUI(const UpParticleUI& other)
    : engine::Component(other), renderQueue(other.renderQueue), sortingOther(other.sortingOther)
{}

void UpParticleUI::OnFirstFrame()
{
    // The effect object may carry the renderer itself or hold the particle system below it.
    engine::ParticleSystem* particles = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer && particles)
        renderer = particles->renderer();
    if (renderer) {
        // A renderer with no material has nothing to lift above the widgets.
        if (std::shared_ptr<const engine::Material> shared = renderer->sharedMaterial()) {
            mMat = std::make_shared<engine::Material>(*shared);
            mMat->renderQueue(renderQueue);
            renderer->material(mMat);
            renderer_ = renderer;
        }
    }
    if (engine::Renderer* particleRenderer = particles ? particles->renderer() : nullptr)
        particleRenderer->sortingOrder = sortingOther;
}

void UpParticleUI::OnDestroyed()
{
    // The copy goes with the effect; a renderer that outlives it must not keep drawing with it.
    if (engine::Renderer* renderer = renderer_.Get()) {
        if (renderer->sharedMaterial() == mMat)
            renderer->material(nullptr);
    }
    mMat.reset();
}

SP_REGISTER_COMPONENT(UpParticleUI, "UpParticleUI", engine::Field("renderQueue", &UpParticleUI::renderQueue),
                      engine::Field("sortingOther", &UpParticleUI::sortingOther));
