#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// The offer manager: set up by KSystem's deferred initialisation.
class RecommendPackMng : public engine::Component
{
public:
    // The offer families; each has its offer, pack and pack-item tables in the table registry.
    // Stored profiles and the game server hold these numbers.
    enum class TYPE : int32_t
    {
        OTHER = 0,
        STARTER = 1,
        TRIGGER = 2,
        PERMANENT = 3,
        EVENT_TOKEN = 4,
        EVENT_SKIN = 5,
        SPECIALOFFERS = 6,
        SPEICAL_CASH = 7,
        SPECIALOFFERSFORM2 = 8,
        EVENT_EQUIPMENT = 9,
        CHALLENGE = 10,
        EVENT_SKIN_SALEOFF = 11,
        STARTER_PAYUSER = 12,
        SPECIALOFFERS00 = 13,
        SPECIALOFFERS01 = 14,
        SPECIALOFFERS02 = 15,
        SPECIALOFFERS03 = 16,
        SPECIALOFFERS04 = 17,
        SPECIALOFFERS05 = 18,
        SPECIALOFFERSFREE = 19,
        SPECIALOFFERSPAID = 20,
        MONKEY_EVENT_TOKEN = 21,
        STATIC_SELLING = 22,
        PIGGYBANK = 23,
        SCHEDULEEVENT = 24,
        DIAMOND = 25,
        EVENT_BATTLE_PASS = 26,
    };

    void Init() { isInitialised = true; }
    bool isInitialised = false;
};
