#include "game/events/FeatureEventModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

// A destroyed model (or one of a world that is gone) reads as none.
engine::Ref<FeatureEventModel> current;

} // namespace

FeatureEventModel* FeatureEventModel::GetInstance()
{
    return current.Get();
}

void FeatureEventModel::OnCreated()
{
    // A restart loads the start-up scene again: the model kept from the first load stays.
    if (current && current.Get() != this) {
        Destroy(gameObject());
        return;
    }
    current = engine::Ref<FeatureEventModel>(this);
    if (engine::World* world = engine::World::Current())
        world->KeepAcrossLoads(gameObject());
    events.clear();
    missions.clear();
}

void FeatureEventModel::OnDestroyed()
{
    if (current.Get() == this)
        current = {};
}

SP_REGISTER_COMPONENT(FeatureEventModel, "FeatureEventModel");
