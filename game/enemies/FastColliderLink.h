#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

class FastCollider;
namespace engine {
class GameObject;
}

// How a body part reaches the capsule set on its bone (the shot road's FastCollider): the set on
// an object, and its active flag that a lost limb switches off.
struct FastColliderLink
{
    static engine::Ref<FastCollider> On(engine::GameObject* object);
    static void SetActive(const engine::Ref<FastCollider>& collider, bool active);
    static bool IsActive(const engine::Ref<FastCollider>& collider);

    // Every set under an object, inactive objects included.
    static std::vector<engine::Ref<FastCollider>> Under(engine::GameObject* object);

    static inline std::function<engine::Ref<FastCollider>(engine::GameObject*)> find;
    static inline std::function<std::vector<engine::Ref<FastCollider>>(engine::GameObject*)> under;
    static inline std::function<void(const engine::Ref<FastCollider>&, bool)> setActive;
    static inline std::function<bool(const engine::Ref<FastCollider>&)> isActive;
};
