/*
 * Lets the first object of each name survive scene loads and destroys later ones carrying the same
 * name, using a name-to-object map shared by all instances.
 */
#include "game/core/GlobalData.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(GlobalData, "GlobalData");

std::unordered_map<std::string, engine::Ref<engine::GameObject>>& GlobalData::cache()
{
    static std::unordered_map<std::string, engine::Ref<engine::GameObject>> objects;
    return objects;
}

void GlobalData::Clear()
{
    cache().clear();
}

void GlobalData::OnCreated()
{
    engine::GameObject* object = gameObject();
    engine::DontDestroyOnLoad(object);
    auto& objects = cache();
    auto it = objects.find(object->name());
    // An entry whose object is gone no longer keeps anything: the new object takes its place.
    if (it != objects.end() && it->second && it->second.Get() != object) {
        engine::Log::Warning("Object [{}] exists. Destroy new one", object->name());
        // Leaves before the map is written, so the entry still points to the first object. Nothing
        // of this component may be used after the call, as it goes with its object.
        DestroyImmediate(object);
        return;
    }
    objects[object->name()] = engine::Ref<engine::GameObject>(object);
}
