#pragma once

#include <cstdint>
#include <string>

// The live settings' offer windows as the offer chooser reads them. The two special-offer flags
// are the server configuration's own (ServerConfigManager); the special offers' and the static
// selling's windows are set here by the live settings as a reply brings them (and closed by their
// reset), while the event-skin sale-off, the event equipment and the mini games' selling types
// wait here for the live settings to set them, so until then those are closed. Times are
// local-clock ticks (100 ns).
class OfferWindows
{
public:
    // Local-clock end of each window; 0 while the live settings gave none.
    static inline int64_t specialOfferEnd = 0;
    static inline int64_t specialOfferForm2End = 0;
    static inline int64_t staticSellingEnd = 0;
    static inline bool hasStaticSellingFromServer = false;
    // The event skin-pack sale: its start and its length in milliseconds (0: no sale window).
    static inline int64_t eventSkinPackSaleStart = 0;
    static inline int64_t eventSkinPackSaleRemainMs = 0;
    // The event-equipment offer; -1 when absent.
    static inline int32_t eventEquipmentPackId = -1;
    // The visible mini games' selling types in mini-game order, each followed by ";".
    static inline std::string miniGameSellingTypes;

    static bool hasSpecialOfferFromServer();
    static bool hasSpecialOfferForm2FromServer();
    static bool hasStaticSelling() { return hasStaticSellingFromServer; }

    // Ticks from now to the window's end: zero or negative once it has ended (or never opened).
    static int64_t GetRemainTicksOfCurrentSpecialOffers();
    static int64_t GetRemainTicksOfCurrentSpecialOffersForm2();
    static int64_t GetRemainTicksOfCurrentStaticSelling();
    // -1 when no sale window is set.
    static int64_t GetRemainTicksOfCurrentEventSkinPackOffers();
    // Empty unless the mini event is valid.
    static std::string GetSellingTypeOfCurrentMinigame();

    // Every window closed again (tests, a new live-settings reply).
    static void Reset();
};
