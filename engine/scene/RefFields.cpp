#include "engine/scene/RefFields.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace detail {

void LogMissingReferenceTarget(std::string_view path, bool objectMissing)
{
    if (objectMissing)
        Log::Warning("Template: no object at reference path \"{}\"", path);
    else
        Log::Warning("Template: the object at \"{}\" has no component of the referenced type", path);
}

} // namespace detail

namespace {

// "A/B/C" of names collected from the target up (the nearest first).
std::string JoinPath(const std::vector<const std::string*>& names)
{
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += **it;
    }
    return path;
}

} // namespace

std::optional<std::string> FieldWriter::PathOf(const GameObject* target) const
{
    if (!target)
        return std::nullopt;
    std::vector<const std::string*> names;
    for (const Transform* t = target->transform(); t; t = t->parent()) {
        const GameObject* object = t->gameObject();
        if (object == root_)
            return JoinPath(names);
        names.push_back(&object->name());
    }
    if (root_)
        return std::nullopt; // not below the root
    // No root: a path from the target's root object, which starts with that object's name.
    return JoinPath(names);
}

} // namespace engine
