#pragma once

// The spin wheel ("timing gift"): granting a prize, drawing one, and the video-spin button.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct ConfigTGItemData;

class ControlTimingGift
{
public:
    // Grants a prize by its giftType word and amount, and counts the lucky-draw quest with the
    // prize's kind number. False for a word no prize uses (nothing granted).
    static bool AddGift(std::string_view giftType, int32_t amount, int32_t giftTypeId);
    // Draws a prize of wheel `wheel` (0 to 2) for a free or a gold spin and counts the spin. The
    // chances are those of a first spin while the wheel's counter is 0, else the later ones.
    // Null when the wheel has no prizes.
    static const ConfigTGItemData* SetSpin(int32_t wheel, bool free);

    // The video-spin button: on (text 5063) when a rewarded video for the spin can be shown and
    // the wheel has a video session, else off (text 5064).
    void CheckVideoSpin();
    bool HasVideoSession = false;
    bool videoSpinEnabled = false;
    std::string videoSpinLabel;
    // Whether the ad service holds a rewarded video for the spin placement; none until the ads
    // work answers it.
    static inline std::function<bool()> isRewardedVideoReady;

    // The wheel waits for a rewarded video to finish.
    static inline bool isRunVideoSpin = false;
};
