/*
 * Fades a zombie by swapping the materials of its shown meshes for copies of the dissolve material
 * and raising their "_Amount" with time. The "Dissolve" message starts it and sets isNeedUpdate,
 * without which FrameUpdate returns at once. m_Before holds what must be given back and m_Mat what
 * is being faded; both are emptied whether the fade runs out or is broken off.
 */
#include "game/enemies/body/ZombieDissolve.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieModelData.h"

ZombieDissolve::ZombieDissolve()
{
    RegisterMessage<ZombieDissolve>("Dissolve", &ZombieDissolve::Dissolve);
}

ZombieBase* ZombieDissolve::Root()
{
    // A pooled copy keeps the template's references, which point into the object it was copied
    // from: the zombie faded is always the one this component sits in.
    ZombieBase* zombie = zombieRoot.Get();
    // The cached reference counts only if it is found on the way up from this transform; otherwise
    // it is looked up again and cached.
    for (const engine::Transform* t = transform(); zombie && t; t = t->parent()) {
        if (t == zombie->transform())
            return zombie;
    }
    zombie = gameObject()->GetComponentInParent<ZombieBase>(true);
    zombieRoot = zombie;
    return zombie;
}

void ZombieDissolve::Restore()
{
    // A renderer that is gone by now is skipped, and with nothing recorded the call does nothing.
    for (Faded& f : m_Before) {
        if (engine::Renderer* r = f.renderer.Get())
            r->material(std::move(f.own));
    }
    m_Before.clear();
}

void ZombieDissolve::Dissolve()
{
    // A repeated message would otherwise record the dissolve copy as the renderer's own material.
    Restore();
    m_Mat.clear();
    ZombieBase* zombie = Root();
    const size_t qualities = KSystem::supportedLODs.size();
    const size_t shown = zombie ? zombie->skinnedMesh.size() : 0;
    const std::shared_ptr<const engine::Material> dissolve = ZombieModelData::_materialDissolve();
    for (size_t i = 0; i < std::min(qualities, shown); ++i) {
        engine::GameObject* go = zombie->skinnedMesh[i].Get();
        auto* renderer = go ? go->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        if (!renderer)
            continue;
        Faded before{renderer, nullptr};
        if (renderer->hasOwnMaterial())
            before.own = std::make_shared<engine::Material>(*renderer->sharedMaterial());
        m_Before.push_back(std::move(before));
        // Each renderer gets its own copy, so that SetFloat never writes to the shared dissolve
        // material.
        auto faded = dissolve ? std::make_shared<engine::Material>(*dissolve) : std::make_shared<engine::Material>();
        renderer->material(faded);
        m_Mat.push_back(std::move(faded));
    }
    isNeedUpdate = true;
}

void ZombieDissolve::FrameUpdate()
{
    if (!isNeedUpdate)
        return;
    ZombieBase* zombie = Root();
    if (!zombie || zombie->GetLivingState() != ZombieLivingState::ZOMBIE_DYING) {
        // Sent back (or spawned again) by another path before the fade ended: the fade stops
        // here and must not despawn what may be a living zombie now.
        m_fTime = 0.0f;
        isNeedUpdate = false;
        m_Mat.clear();
        Restore();
        return;
    }
    m_fTime += engine::Time::deltaTime() * m_fDestruktionSpeed;
    // The step that passes 0.7 ends the fade without writing that value to the materials.
    if (m_fTime > 0.7f) {
        m_fTime = 0.0f;
        isNeedUpdate = false;
        m_Mat.clear();
        zombie->Despawn(false);
        Restore();
        return;
    }
    for (const std::shared_ptr<engine::Material>& m : m_Mat)
        m->SetFloat("_Amount", m_fTime);
}

SP_REGISTER_COMPONENT(ZombieDissolve, "ZombieDissolve", engine::Field("zombieRoot", &ZombieDissolve::zombieRoot),
                      engine::Field("m_fDestruktionSpeed", &ZombieDissolve::m_fDestruktionSpeed));
