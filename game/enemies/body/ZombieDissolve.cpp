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

void ZombieDissolve::Dissolve()
{
    m_Mat.clear();
    ZombieBase* zombie = zombieRoot.Get();
    const size_t qualities = KSystem::supportedLODs.size();
    const size_t shown = zombie ? zombie->skinnedMesh.size() : 0;
    const std::shared_ptr<const engine::Material> dissolve = ZombieModelData::_materialDissolve();
    for (size_t i = 0; i < std::min(qualities, shown); ++i) {
        engine::GameObject* go = zombie->skinnedMesh[i].Get();
        auto* renderer = go ? go->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        if (!renderer)
            continue;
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
    m_fTime += engine::Time::deltaTime() * m_fDestruktionSpeed;
    if (m_fTime > 0.7f) {
        m_fTime = 0.0f;
        isNeedUpdate = false;
        m_Mat.clear();
        if (ZombieBase* zombie = zombieRoot.Get())
            zombie->Despawn(false);
        return;
    }
    for (const std::shared_ptr<engine::Material>& m : m_Mat)
        m->SetFloat("_Amount", m_fTime);
}

SP_REGISTER_COMPONENT(ZombieDissolve, "ZombieDissolve", engine::Field("zombieRoot", &ZombieDissolve::zombieRoot),
                      engine::Field("m_fDestruktionSpeed", &ZombieDissolve::m_fDestruktionSpeed));
