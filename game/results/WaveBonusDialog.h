#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

struct ConfigEndlessRewardRandomRecord;

// The endless battle's wave bonus: after a bonus wave the player gets the wave's gold and cash
// (first time) or one option of a reel drawn from the endless reward table. Every reward is booked
// as a row of the battle's total reward, granted by the results screen.
class WaveBonusDialog : public engine::Component
{
public:
    // Draws one option of the reel and books it. A permanent-boost option the player already has
    // enough of gives way to the first option that is not such a boost; with none, nothing is
    // booked. Returns the booked option, or null.
    const ConfigEndlessRewardRandomRecord*
    RandomReward(const std::vector<const ConfigEndlessRewardRandomRecord*>& options);
    // Whether the option is a no-reload (6) or unlimited-bullets (5) trial the player already
    // holds enough of: an owned boost, or more than two trial plays with what this battle won.
    static bool CheckHavePermanentBoost(const ConfigEndlessRewardRandomRecord& row);
    // Books a reward of an eTypeGiftReward kind into the battle's total and wave rewards, with its
    // full amount (cash doubled under the double-gold boost).
    static void AddToResultReward(int32_t kind, int32_t amount);

    const ConfigEndlessRewardRandomRecord* curReward = nullptr;
};
