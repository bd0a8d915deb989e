#include "game/events/FeatureEventModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

FeatureEventModel* current = nullptr;

} // namespace

FeatureEventModel* FeatureEventModel::GetInstance()
{
    return current;
}

void FeatureEventModel::OnCreated()
{
    // A restart loads the start-up scene again: the model kept from the first load stays.
    if (current && current != this) {
        Destroy(gameObject());
        return;
    }
    current = this;
    if (engine::World* world = engine::World::Current())
        world->KeepAcrossLoads(gameObject());
    events.clear();
    missions.clear();
}

void FeatureEventModel::OnDestroyed()
{
    if (current == this)
        current = nullptr;
}

SP_REGISTER_COMPONENT(FeatureEventModel, "FeatureEventModel");
