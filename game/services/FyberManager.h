#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/core/SingletonMono.h"
#include "game/services/ServiceSubscriptions.h"
#include "platform/offerwall/OfferWalls.h"

// The second offer wall: starts its service with the application id and the security token,
// requests and starts the service's offer-wall ad, and credits each change of the currency (the
// delta of coins) the service reports; at every game entry it asks for rewards still pending.
class FyberManager : public SingletonMono<FyberManager>
{
public:
    // The service's application id and security token (build settings; the token is a secret
    // that no build of this repository carries).
    static const std::string FYBER_APP_ID;
    static const std::string FYBER_SECURITY_TOKEN;
    static constexpr float DELTA_TIME_TO_NEXT_REQUEST = 3.0f;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void FrameUpdate() override;

    void ShowOffers();
    void MakeManualRequestToVCSToAskPendingRewards();
    void ForceRequestAd();
    void RequestAd();
    engine::Routine TryToShowOffer(float wait);

    std::optional<platform::IDeltaOfferWall::Ad> crtOfferwallAd;
    bool allowToRequestNewOffers = false;
    float counterToNextRequest = -1.0f;
    int32_t retryCounter = 0;

private:
    void StartCurrentAd();
    void ShowFailureBox();
    ServiceSubscriptions handlers_;
};
