#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

// One segment rule of the crossbow mini-event in the live settings, ten fields separated by ";":
// "dd/MM/yyyy;dd/MM/yyyy;form;selling;platform;countries;payment;new-user;return-days;suffix".
// It opens week `formId` (1 to 4) for the players it is valid for. A text with fewer fields, or
// whose dates or numbers of the first four fields do not read, stays unparsed and opens nothing.
struct MonkeyEventSegment
{
    explicit MonkeyEventSegment(std::string_view text);

    // When the segment's week is not open yet and the segment is valid for this player, opens it
    // with the segment's window and selling type and loads the week's bundle.
    void CheckingValidEventSegment() const;
    // Every check passes; the week is then recorded as granted to the player for this mini-event.
    bool IsSegmentValid() const;
    // The server time now is in [timeStart, timeEnd).
    bool IsValidTime() const;
    bool IsValidPlatform() const;
    // "ALL" (less the ignored list) or a list that contains the player's country. A country not
    // detected (yet) passes no rule: an unknown player is in no region.
    bool IsValidCountries() const;
    bool IsValidPaymentSegment() const;
    // A week once granted in this mini-event stays granted; else the new-player or the returning
    // player rule.
    bool IsValidTimelifeUser() const;
    // The skin pictures the form-3 gacha can give, fetched ahead.
    static void ProcessDownloadSkinForm3IfNeeded();

    bool isParseValid = false;
    engine::DateTime timeStart;
    engine::DateTime timeEnd;
    int32_t formId = 0;
    int32_t sellingType = -1;
    std::string platform;
    std::string countriesValid;
    std::string countriesIgnored;
    std::string paymentSegment;
    bool isForNewRegisterUser = false;
    bool isForReturnUser = false;
    int32_t returnAfterDay = 0;
    std::string suffix_bundle;
};
