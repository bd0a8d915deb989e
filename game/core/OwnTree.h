#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Pooled objects (effects, the tutorial's pointers) are copies of a loaded original, and a copy's
// references still name the original's parts. A component calls this when it is created to point
// a reference back into its own tree: the part at the same path below its own root.
template <typename T> void RebindToOwnTree(engine::Ref<T>& ref, const engine::Component& owner)
{
    T* target = ref.Get();
    engine::Transform* root = owner.transform();
    if (!target || !root)
        return;
    engine::Transform* at = nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        at = target->transform();
    else
        at = static_cast<engine::Component*>(target)->transform();
    if (!at || at->IsChildOf(root))
        return;
    // Names from the target up to the original's root, which carries the same name as ours.
    std::vector<std::string> names;
    for (engine::Transform* t = at; t; t = t->parent()) {
        if (t->gameObject()->name() == root->gameObject()->name()) {
            std::string path;
            for (auto it = names.rbegin(); it != names.rend(); ++it)
                path += (path.empty() ? "" : "/") + *it;
            engine::Transform* mine = path.empty() ? root : root->Find(path);
            if constexpr (std::is_same_v<T, engine::GameObject>)
                ref = mine ? mine->gameObject() : nullptr;
            else
                ref = mine ? mine->gameObject()->template GetComponent<T>() : nullptr;
            return;
        }
        names.push_back(t->gameObject()->name());
    }
}
