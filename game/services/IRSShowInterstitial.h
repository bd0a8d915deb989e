#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/ServiceSubscriptions.h"

// Takes the network's interstitial call-backs: a confirmed show is counted by the ad manager,
// and a closed interstitial ends the soft pause.
class IRSShowInterstitial : public engine::Component
{
public:
    void Init();
    void LoadInterstitial();
    bool IsAdsAvailable();
    bool ShowInterstitial();
    // Developer operations.
    void LoadInterstitialButtonClicked();
    void ShowInterstitialButtonClicked();
    void LoadDemandOnlyInterstitial();
    void ShowDemandOnlyInterstitial();

    static inline const std::string INTERSTITIAL_INSTANCE_ID = "0";

private:
    ServiceSubscriptions subscriptions_;
};
