#pragma once

#include <cstdint>

// The social capture service: a screenshot of the battle offered for sharing, and the capture
// triggers of boosts and kills, which this build's service does not use.
class GetSocialManager
{
public:
    enum class BoostKind : int32_t
    {
        Grenade,
        Barel,
        Freeze,
        Aid,
    };

    static GetSocialManager& Instance();

    // Takes a screenshot of the battle and shows it for sharing.
    void TakeScreenshotAndShowReview();
    void CaptureTriggerBoost(BoostKind, int32_t) {}
    void CaptureTriggerZombieDead(int32_t, int32_t, bool) {}

    // Screenshots taken for review.
    int32_t screenshotsShown = 0;
};
