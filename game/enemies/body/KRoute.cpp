#include "game/enemies/body/KRoute.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/spline/Spline.h"
#include "game/core/GFrameworkSinCosTable.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigParam.h"
#include "game/enemies/ZombieBase.h"

// --- Boss ring and dummy targets

void BossArea::OnCreated()
{
    if (!_tf)
        _tf = transform();
}

engine::Transform* BossArea::getTarget()
{
    engine::Transform* t = target.Get();
    engine::Transform* centre = _tf ? _tf.Get() : transform();
    if (!t)
        return nullptr;
    KSystem* system = KSystem::instance();
    const float draw = system ? system->random.Range(0.0f, 1.0f) : 0.0f;
    const float angle = 360.0f * std::min(draw, 0.99999994f);
    t->position(centre->position() + engine::Vector3{radius * GFramework::SinCosTable::Cos(angle), 0.0f,
                                                     radius * GFramework::SinCosTable::Sin(angle)});
    return t;
}

float DummyTarget::GetValueDistanceToPlayer(const engine::Transform& tr) const
{
    const engine::Vector3 d = transform()->position() - tr.position();
    return engine::Vector3::Dot(d, d);
}

float DummyTarget::RandomDistance() const
{
    KSystem* system = KSystem::instance();
    const float draw = system ? system->random.Range(0.0f, 1.0f) : 0.0f;
    return radius * std::min(draw, 0.99999994f);
}

std::vector<DummyTarget*> DummyTargetManager::getListTarget(const engine::Transform& currTransform,
                                                            const engine::Transform& playerTarget)
{
    const std::vector<engine::Ref<DummyTarget>>* path = nullptr;
    if (currPath == 1) {
        currPath = 2;
        path = &listDummyPath2;
    } else {
        currPath = 1;
        path = &listDummyPath1;
    }
    const engine::Vector3 d = currTransform.position() - playerTarget.position();
    const float current = engine::Vector3::Dot(d, d);
    std::vector<DummyTarget*> out;
    for (const engine::Ref<DummyTarget>& target : *path) {
        if (target && target->GetValueDistanceToPlayer(playerTarget) < current)
            out.push_back(target.Get());
    }
    return out;
}

// --- Velocity parameters

void VelocityParam::LoadParam()
{
    const ConfigParam* table = ConfigManager::instance().configVelocity();
    auto value = [table](VelocityParamID id) {
        const std::optional<float> v = table ? table->GetValue(static_cast<int>(id)) : std::nullopt;
        return v.value_or(0.0f);
    };
    FAST = value(VelocityParamID::Fast);
    NORMAL = value(VelocityParamID::Normal);
    SLOW = value(VelocityParamID::Slow);
    RATE_EASY_FAST = value(VelocityParamID::Rate_Easy_Fast);
    RATE_EASY_NORMAL = value(VelocityParamID::Rate_Easy_Normal);
    RATE_EASY_SLOW = value(VelocityParamID::Rate_Easy_Slow);
    RATE_NORMAL_FAST = value(VelocityParamID::Rate_Normal_Fast);
    RATE_NORMAL_NORMAL = value(VelocityParamID::Rate_Normal_Normal);
    RATE_NORMAL_SLOW = value(VelocityParamID::Rate_Normal_Slow);
    RATE_DIFFICULT_FAST = value(VelocityParamID::Rate_Difficult_Fast);
    RATE_DIFFICULT_NORMAL = value(VelocityParamID::Rate_Difficult_Normal);
    RATE_DIFFICULT_SLOW = value(VelocityParamID::Rate_Difficult_Slow);
}

SP_REGISTER_COMPONENT(JumpPos, "JumpPos", engine::Field("nextpos", &JumpPos::nextpos),
                      engine::Field("prevertpos", &JumpPos::prevertpos));
SP_REGISTER_COMPONENT(InitPosZombie, "InitPosZombie", engine::Field("pos", &InitPosZombie::pos));
SP_REGISTER_COMPONENT(BossArea, "BossArea", engine::Field("radius", &BossArea::radius),
                      engine::Field("target", &BossArea::target));
SP_REGISTER_COMPONENT(DummyTarget, "DummyTarget", engine::Field("radius", &DummyTarget::radius));
SP_REGISTER_COMPONENT(DummyTargetManager, "DummyTargetManager",
                      engine::Field("listDummyPath1", &DummyTargetManager::listDummyPath1),
                      engine::Field("listDummyPath2", &DummyTargetManager::listDummyPath2),
                      engine::Field("bossArea", &DummyTargetManager::bossArea));
