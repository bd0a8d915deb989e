#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The pool of the battle's zombies. It sits on the child "ZombiePoolManager" of the scene object
// "System"; the map loading clears it so no zombie of the last battle outlives it.
class ZombiePoolManager : public engine::Component
{
public:
    // Returns and destroys every pooled zombie.
    void ClearPool();
    // The pool on the child "ZombiePoolManager" of the scene object "System", or nullptr.
    static ZombiePoolManager* FindInScene();

    std::vector<engine::Ref<engine::GameObject>> pooled;
};
