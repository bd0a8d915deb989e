/*
 * Forwards each question about a bone's capsule set to a function assigned elsewhere; while that
 * function is unset, the answer is an empty reference, an empty list or false, and SetActive does
 * nothing.
 */
#include "game/enemies/FastColliderLink.h"

engine::Ref<FastCollider> FastColliderLink::On(engine::GameObject* object)
{
    return find && object ? find(object) : engine::Ref<FastCollider>{};
}

void FastColliderLink::SetActive(const engine::Ref<FastCollider>& collider, bool active)
{
    if (setActive)
        setActive(collider, active);
}

bool FastColliderLink::IsActive(const engine::Ref<FastCollider>& collider)
{
    return isActive ? isActive(collider) : false;
}

std::vector<engine::Ref<FastCollider>> FastColliderLink::Under(engine::GameObject* object)
{
    return under && object ? under(object) : std::vector<engine::Ref<FastCollider>>{};
}
