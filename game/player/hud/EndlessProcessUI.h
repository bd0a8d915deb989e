#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
} // namespace engine

// The endless mission's panel: the wave number and the reward of the next milestone wave (every
// fifth), its gold and cash icons the first time the milestone is reached, else the box icon.
class EndlessProcessUI : public engine::Component
{
public:
    void UpdateWave(int32_t wave);
    // The milestone of a wave: the wave raised to the next multiple of 5.
    static int32_t Milestone(int32_t wave);

    engine::Ref<engine::UILabel> lbWave;
    engine::Ref<engine::UILabel> lbNumOfGold;
    engine::Ref<engine::UILabel> lbNumOfCash;
    engine::Ref<engine::UIGrid> grRewardFirst;
    engine::Ref<engine::GameObject> goRewardGold;
    engine::Ref<engine::GameObject> goRewardCash;
    engine::Ref<engine::GameObject> goRewardBox;
};
