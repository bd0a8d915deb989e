/*
 * Answers how long each offer window still runs by comparing its stored static times with the
 * local clock at the moment of the call. Nothing is cached or closed on expiry, so callers judge
 * by the sign of the result.
 */
#include "game/offers/OfferWindows.h"

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/events/LazyEventController.h"
#include "game/server/ServerConfigManager.h"

namespace {

int64_t Now()
{
    return engine::Clock::Now().Ticks();
}

} // namespace

bool OfferWindows::hasSpecialOfferFromServer()
{
    return ServerConfigManager::hasSpecialOfferFromServer;
}

bool OfferWindows::hasSpecialOfferForm2FromServer()
{
    return ServerConfigManager::hasSpecialOfferForm2FromServer;
}

int64_t OfferWindows::GetRemainTicksOfCurrentSpecialOffers()
{
    // The zero test keeps an unset window at 0; subtracting the clock from it would give a huge
    // negative number.
    return specialOfferEnd == 0 ? 0 : specialOfferEnd - Now();
}

int64_t OfferWindows::GetRemainTicksOfCurrentSpecialOffersForm2()
{
    return specialOfferForm2End == 0 ? 0 : specialOfferForm2End - Now();
}

int64_t OfferWindows::GetRemainTicksOfCurrentStaticSelling()
{
    return staticSellingEnd == 0 ? 0 : staticSellingEnd - Now();
}

int64_t OfferWindows::GetRemainTicksOfCurrentEventSkinPackOffers()
{
    if (eventSkinPackSaleStart == 0 || eventSkinPackSaleRemainMs == 0)
        return -1;
    // The length is in milliseconds and the start in ticks: 60,000 ms becomes 600,000,000 ticks
    // before the two are added.
    return eventSkinPackSaleStart + eventSkinPackSaleRemainMs * engine::TimeSpan::TicksPerMillisecond - Now();
}

std::string OfferWindows::GetSellingTypeOfCurrentMinigame()
{
    return LazyEventController::isValidMonkeyEventTimeAndDownloadDone() ? miniGameSellingTypes : std::string();
}

void OfferWindows::Reset()
{
    // The two special-offer flags belong to ServerConfigManager and keep their values here.
    specialOfferEnd = specialOfferForm2End = staticSellingEnd = 0;
    hasStaticSellingFromServer = false;
    eventSkinPackSaleStart = eventSkinPackSaleRemainMs = 0;
    eventEquipmentPackId = -1;
    miniGameSellingTypes.clear();
}
