/*
 * Applies stored settings to scene objects, entry by entry in list order. UpdateObjectBehavior
 * walks the list, and each entry's UpdateBehavior acts on its own object alone. When two entries
 * name the same object, the later one has the last word on what it sets.
 */
#include "game/core/DynamicObjectManager.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"

SP_SERIALISABLE_STRUCT(DynamicObjectBehavior, Field("obj", &DynamicObjectBehavior::obj),
                       Field("isActive", &DynamicObjectBehavior::isActive),
                       Field("isUpdatePosition", &DynamicObjectBehavior::isUpdatePosition),
                       Field("Position", &DynamicObjectBehavior::Position),
                       Field("isUpdateRotation", &DynamicObjectBehavior::isUpdateRotation),
                       Field("Rotation", &DynamicObjectBehavior::Rotation),
                       Field("isEnableCollider", &DynamicObjectBehavior::isEnableCollider));

SP_REGISTER_COMPONENT(DynamicObjectManager, "DynamicObjectManager",
                      engine::Field("dynamicObjects", &DynamicObjectManager::dynamicObjects));

void DynamicObjectBehavior::UpdateBehavior() const
{
    // An entry without an object is skipped, and the rest of the list is still applied.
    engine::GameObject* go = obj.Get();
    if (!go)
        return;
    go->SetActive(isActive);
    // Position and Rotation are relative to the object's parent, and without their flags the
    // object keeps what it has.
    if (isUpdatePosition)
        go->transform()->localPosition(Position);
    if (isUpdateRotation)
        go->transform()->localRotation(engine::Quaternion::Euler(Rotation));
    // The physics module registers its box collider under this name.
    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // The collider is found by its registered name, so no physics header is needed here. Only the
    // first match is switched; an object without one is left as it is.
    for (engine::Component* component : go->GetAllComponents()) {
        const engine::ComponentType* type = registry.TypeOf(*component);
        if (type && type->name == "BoxCollider") {
            component->enabled(isEnableCollider);
            break;
        }
    }
}

void DynamicObjectManager::UpdateObjectBehavior()
{
    for (const DynamicObjectBehavior& entry : dynamicObjects)
        entry.UpdateBehavior();
}
