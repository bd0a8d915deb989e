#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/core/SingletonMono.h"
#include "game/services/ServiceSubscriptions.h"

// The first offer wall: connects to its service with the SDK key, shows the service's placement
// "OfferWall", and credits the currency balance the service reports. A balance is credited as
// gold only once the service has confirmed spending it, and for the amount it confirmed; a
// failed spend credits nothing, so the balance is offered again at its next report.
class TapjoyManager : public SingletonMono<TapjoyManager>
{
public:
    static constexpr const char* TAPJOYLOG = "[TAPJOYMNG]";
    static constexpr const char* kPlacementName = "OfferWall";
    // The SDK key the service issued for the game (a build setting).
    static const std::string TAPJOYSDKKEY;

    void OnFirstFrame() override;
    void OnDisabled() override;
    void FrameUpdate() override;

    void ShowOffers();
    void Connection(std::function<void()> callback);
    void HandlerEventInit(std::function<void()> callback);
    engine::Routine CallShowOffers(float delay);
    engine::Routine OpenOfferwallWithDelay(float delay);
    void ReConnect();
    // A probe of the internet: the page at the settings' address holds the marker text.
    engine::Routine CheckConnection(std::function<void(bool)> onResult);
    static engine::Routine GetHtmlFromUri(std::string address, std::function<void(std::string)> onText);
    // Asks the service for the balance (after an offer or when the game comes back).
    void RequestBalance();
    // Spends a reported balance on the service; the gold follows its confirmation.
    void SpendCurrency(int32_t amount);

    // The placement "OfferWall" once created.
    std::optional<std::string> offerwallPlacement;
    // The probe's page and the text it must hold.
    static inline std::string checkConnectionAddress = "https://www.google.com";
    static inline std::string checkConnectionMarker = "schema.org/WebPage";
    // Amounts asked to be spent and not yet answered, oldest first.
    std::vector<int32_t> pendingSpends;

private:
    void RegisterHandlers();
    ServiceSubscriptions handlers_;
};
