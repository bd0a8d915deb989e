#pragma once

#include <cstdint>

// The shop's skin rules: the sale states a skin-sale row works out.
class GunSkinManager
{
public:
    enum class SkinSaleStatus : int32_t
    {
        Available = 0,           // for sale now
        Comingsoon = 1,          // announced, not for sale
        InEvent = 2,             // earned in the event running now
        NextEvent = 3,           // earned in an event that has not started
        None = 4,                // the skin table has no such skin: the card is not shown
        WaitingForAvailable = 5, // for sale from a later date
        NA = 6,                  // not worked out yet
        UserOwned = 7,           // the player can already use the skin
    };
};
