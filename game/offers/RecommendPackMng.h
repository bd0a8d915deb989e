#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// The offer manager: set up by KSystem's deferred initialisation. It answers which offers are
// open; while no offer family is configured it answers that none is.
class RecommendPackMng : public engine::Component
{
public:
    // The last battle was won; the results screen clears it after a loss.
    static inline bool isBattleWin = false;
    // Offer families.
    enum class TYPE : int32_t
    {
        NONE = 0, // OTHER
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

    // One offer open now: its family, its offer id and its packs' prices by pack index.
    struct RecommendEntry
    {
        TYPE type = TYPE::NONE;
        int32_t id = 0;
        std::vector<float> packPrices;
    };

    void Init() { isInitialised = true; }
    bool isInitialised = false;

    static RecommendPackMng* Instance();
    // The offers to show now (a copy the caller may consume).
    std::vector<RecommendEntry> GetRecommendPack() const { return recommendPacks; }
    // The open starter and special offers.
    std::vector<RecommendEntry> GetStarterAndSpeicalOffer() const { return starterAndSpecialOffers; }
    // The id that tells one pack of one offer from every other.
    static std::string GetUniqueID(TYPE type, int32_t offerId, int32_t packIndex);
    // A gun id from the gun names of the promotion rules; -1 for an unknown name.
    static int32_t GetGunID(const std::string& gunName);

    std::vector<RecommendEntry> recommendPacks;
    std::vector<RecommendEntry> starterAndSpecialOffers;

    void OnCreated() override;
    void OnDestroyed() override;
};
