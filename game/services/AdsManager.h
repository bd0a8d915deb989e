#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"

// The ad mediation: started when the player enters the game; told the player's data-policy answer,
// which the first mediation service receives when it starts. Rewarded videos go through the
// platform's rewarded-video network; a finished video of a placement grants that placement's
// reward here, on the main loop.
class AdsManager : public engine::Component
{
public:
    enum class MEDIATION_TYPE : int32_t
    {
        INTERSTITIAL = 0,
        REWARDED_VIDEO = 1,
    };
    enum class MEDIATION_STATE : int32_t
    {
        NONE = 0,
        WORLDMAP = 1,
        RESPAWN = 2,
        DOUBLE_REWARD = 3,
        SPIN = 4,
        FAILED_BATTLE = 5,
    };

    // The live mediation, when one exists.
    static AdsManager* Existing();

    void Init() { ++inits; }
    void SetGDPRConsent(bool consent) { gdprConsent = consent; }
    void FrameUpdate() override;

    // A video of that kind is loaded and the placement's rules allow one now (for the respawn
    // placement: the server switch, the respawn-video limit of free or paying players, and a
    // player past the third mission).
    bool IsVideoAdsAvailable(MEDIATION_TYPE type, MEDIATION_STATE state) const;
    void Fetch(MEDIATION_TYPE type, MEDIATION_STATE state);
    // The placement the next finished video belongs to.
    void SetState(MEDIATION_STATE value) { state = value; }
    // Starts a video; false when none started.
    bool Show(const std::string& tag, MEDIATION_TYPE type);
    static std::string MediationStateToTag(MEDIATION_STATE value);

    int inits = 0;
    // The last data-policy answer handed over; nothing before the first.
    std::optional<bool> gdprConsent;
    MEDIATION_STATE state = MEDIATION_STATE::NONE;

private:
    void OnRewardedVideoDone(bool completed);
};
