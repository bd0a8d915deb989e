#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/AdsManager.h"
#include "platform/ads/AdMediation.h"

class IRSShowRewardVideo;
class IRSShowInterstitial;

// The one link to the ad-mediation network: starts it with the game's key, the player's id, the
// data-policy consent and a user segment; answers whether an interstitial or a rewarded video is
// ready, shows them and loads interstitials. Its two companions take the network's call-backs.
// It also runs the network's clock, one step a frame.
class IronSourceManager : public engine::Component
{
public:
    void Init();
    void SetGDPRConsent(bool isConsent);
    void InitUserProperties();
    bool IsAdsAvailable(AdsManager::MEDIATION_TYPE mType);
    bool Show(AdsManager::MEDIATION_TYPE mType);
    void Fetch(AdsManager::MEDIATION_TYPE mType);
    // The application goes to the background or comes back.
    void OnApplicationPause(bool paused);
    void FrameUpdate() override;

    engine::Ref<IRSShowRewardVideo> irsShowRewardVideo;
    engine::Ref<IRSShowInterstitial> irsShowInterstitial;
    platform::AdUserSegment segment;
    bool isUserConsent = false;
    bool isStarted = false;

    // The id under which the network knows the player.
    static inline std::string uniqueUserId = "AnonymousUser";
    // The application key the network issued for the game (a build setting).
    static const std::string APP_KEY;
};
