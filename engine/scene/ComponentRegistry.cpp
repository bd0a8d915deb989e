/*
 * Keeps component types in two maps: one owns each type under its name, the other leads from a C++
 * type to that name. Add fills both together, and the lookups return pointers into the first,
 * which stay valid as more types are added because map nodes do not move. Field searches follow
 * base links from the derived type upwards.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Component.h"
#include "engine/log/Log.h"

#include <set>

namespace engine {

ComponentRegistry& ComponentRegistry::Global()
{
    // Built on the first call, so registrars running during static initialisation can use it in
    // whatever order their source files start.
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Add(ComponentType type)
{
    if (type.name.empty()) {
        Log::Error("ComponentRegistry: a component type needs a name");
        return false;
    }
    if (byName_.count(type.name) != 0) {
        Log::Error("ComponentRegistry: component type \"{}\" is registered twice", type.name);
        return false;
    }
    if (byType_.count(type.type) != 0) {
        Log::Error("ComponentRegistry: \"{}\" is the same C++ type as \"{}\"", type.name, byType_.at(type.type));
        return false;
    }
    // Only the type's own fields are compared; repeating a base's field name is allowed and
    // overrides it.
    std::set<std::string_view> seen;
    for (const FieldInfo& field : type.fields) {
        if (!seen.insert(field.name).second) {
            Log::Error("ComponentRegistry: field \"{}\" of \"{}\" is declared twice", field.name, type.name);
            return false;
        }
    }
    byType_.emplace(type.type, type.name);
    // The key is a separate copy, so the stored type keeps its own name.
    std::string name = type.name;
    byName_.emplace(std::move(name), std::move(type));
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const
{
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : Find(it->second);
}

const FieldInfo* ComponentRegistry::FindField(const ComponentType& type, std::string_view field) const
{
    // Bounded walk: a base chain longer than the number of types would be a cycle.
    const ComponentType* current = &type;
    // With 3 registered types this visits at most 4, leaving room for a starting type that is not
    // registered itself.
    for (size_t depth = 0; current && depth <= byName_.size(); ++depth) {
        for (const FieldInfo& info : current->fields) {
            if (info.name == field)
                return &info;
        }
        current = current->base ? Find(*current->base) : nullptr;
    }
    return nullptr;
}

std::vector<const FieldInfo*> ComponentRegistry::AllFields(const ComponentType& type) const
{
    std::vector<const ComponentType*> chain;
    for (const ComponentType* current = &type; current && chain.size() <= byName_.size();
         current = current->base ? Find(*current->base) : nullptr)
        chain.push_back(current);
    std::vector<const FieldInfo*> fields;
    std::set<std::string_view> seen;
    // A name declared again in a derived type is listed once, with the derived declaration.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const FieldInfo& info : (*it)->fields) {
            // With base fields speed, target and derived fields speed, alpha, the base's speed is
            // skipped, giving target, speed, alpha.
            const FieldInfo* nearest = FindField(type, info.name);
            if (nearest == &info && seen.insert(info.name).second)
                fields.push_back(&info);
        }
    }
    return fields;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const
{
    return Find(std::type_index(typeid(component)));
}

std::vector<std::string> ComponentRegistry::Names() const
{
    std::vector<std::string> names;
    names.reserve(byName_.size());
    // Map iteration makes the names come out sorted.
    for (const auto& [name, type] : byName_)
        names.push_back(name);
    return names;
}

} // namespace engine
