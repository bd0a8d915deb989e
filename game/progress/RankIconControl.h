#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// The rank icon of the world map.
class RankIconControl : public engine::Component
{
public:
    // Shows the icon of that rank.
    void InitIcon(int32_t level) { shownLevel = level; }
    int32_t shownLevel = 0;
};
