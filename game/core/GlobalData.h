#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Keeps the splash scene's long-lived root objects alive across scene loads, one per name:
// loading the splash scene again destroys the new copies and keeps the first ones running.
class GlobalData : public engine::Component
{
public:
    // The kept objects by name. The restart empties it (Clear) before reloading scene 0.
    static std::unordered_map<std::string, engine::Ref<engine::GameObject>>& cache();
    static void Clear();

    void OnCreated() override;
};
