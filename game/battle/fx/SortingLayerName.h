#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

// Moves its renderer to a sorting layer, and back again (both bound to scene events).
class SortingLayerName : public engine::Component
{
public:
    std::string name;
    std::optional<std::string> lastSort;

    void Init();
    void SetLastSort();
};
