#pragma once

#include <cstdint>
#include <string>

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
    // The rest of the service's interface: the game has no such service, so each returns at once.
    void TakeScreenCapture(int32_t id, const std::string& name, float timeWait, bool takeNow)
    {
        (void)id;
        (void)name;
        (void)timeWait;
        (void)takeNow;
    }
    void ReInit() {}
    void ShowActivities() {}
    void CreateOrLoginSocialWithFacebook(const std::string& AccessToken) { (void)AccessToken; }
    void ShowSmartInvites() {}
    void DeleteScreenshotAndResume() {}
    void PostScreenshotAndResume(const std::string& title) { (void)title; }

    // Screenshots taken for review.
    int32_t screenshotsShown = 0;
};
