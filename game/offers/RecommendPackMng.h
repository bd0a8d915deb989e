#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class ConfigRecommend;
class ConfigRecommendPack;
class ConfigRecommendPackItem;
struct RecommendRecord;
struct RecommendPackRecord;
struct RecommendPackItemRecord;

// The offer manager, placed with the central object in the start-up scene. It keeps no state:
// every answer is worked out from the offer tables, the profile's bookkeeping, the live
// settings' windows and the running event at the moment it is asked.
class RecommendPackMng : public engine::Component
{
public:
    // The last battle was won; the results screen clears it after a loss.
    static inline bool isBattleWin = false;
    // Offer families; each has its own offer, pack and item tables (GetConfigRecommendSet).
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

    // One entry of an offer list: the offer id in its family's offer table (a row position in
    // the developer review lists of the starter and special-cash families).
    struct RecommendPackID
    {
        int32_t packID = 0;
        TYPE type = TYPE::OTHER;
        bool operator==(const RecommendPackID&) const = default;
    };

    // A family's three tables; all null for a family without tables.
    struct ConfigSet
    {
        ConfigRecommend* recommend = nullptr;
        ConfigRecommendPack* pack = nullptr;
        ConfigRecommendPackItem* item = nullptr;
    };

    // Nothing to prepare: the tables load on first use.
    void Init() { isInitialised = true; }
    bool isInitialised = false;

    static RecommendPackMng* Instance();

    // --- families and their tables
    static ConfigSet GetConfigRecommendSet(TYPE type);
    // The family member's name ("STARTER" ...), "OTHER" for a value outside the enumeration.
    static std::string_view TypeName(TYPE type);
    // The key of one pack of one offer: the family's name, "+", then the digits of offer id + 1000
    // and of pack position + 1000.
    static std::string GetUniqueID(TYPE type, int32_t packId, int32_t packIndex);
    // A gun id from its picture name in the weapon table; -1 for an unknown name.
    static int32_t GetGunID(const std::string& sitem);

    // --- the offers open now
    std::vector<RecommendPackID> GetRecommendPack() const;
    std::vector<RecommendPackID> GetStarterPackFromUserData() const;
    std::vector<RecommendPackID> GetStarterAndSpeicalOffer() const;
    std::vector<RecommendPackID> GetBattlePassPacks() const;
    std::vector<RecommendPackID> GetChallengePack() const;
    std::vector<RecommendPackID> GetPiggyBankPack() const;
    std::vector<RecommendPackID> GetPermanentPack() const;

    // Books a bought pack (not for a special offer) and saves the profile.
    void OnPurchased(int32_t packID, int32_t packIndex, TYPE type, bool isForSpecialOffer);

    // Guns and lasting boosts of an offer (starter, trigger and permanent families only).
    std::vector<int32_t> GetGunIDFromPack(int32_t packID, TYPE type) const;
    std::vector<int32_t> GetBoostIDFromPack(int32_t packID, TYPE type) const;
    static int32_t GetGunIDFromPack(const RecommendPackItemRecord& data);
    static int32_t GetBoostIDFromPack(const RecommendPackItemRecord& data);
    bool HaveGunOnPack(const std::vector<int32_t>& guns) const;
    bool HaveBoostOnPack(const std::vector<int32_t>& boosts) const;
    bool HaveGunOrBoostOnPack(const std::vector<int32_t>& guns, const std::vector<int32_t>& boosts) const;
    // Challenge offers: every skin of the offer owned / every skin picture available.
    bool HaveAllSkinInChallengePack(int32_t packid) const;
    bool isCacheAllSkinInPack(int32_t packid) const;
    bool Havex2EventTokenOnPack(const RecommendRecord& pack) const;
    // The position of the first pack with the lowest price; -1 for an empty list.
    static int32_t GetPackIndexWithLowestPrice(const std::vector<const RecommendPackRecord*>& packs);

    // --- developer review lists: every offer of several families, untested
    std::vector<RecommendPackID> GetRecommendPackFullForCheat() const;
    std::vector<RecommendPackID> GetStarterPackFullForCheat() const;
    std::vector<RecommendPackID> GetPermanentPackAllForCheat() const;
    std::vector<RecommendPackID> GetChallengePackAllForCheat() const;
    std::vector<RecommendPackID> GetTriggerPackAllForCheat() const;
    std::vector<RecommendPackID> GetSpecialOfferPackAllForCheat() const;
    std::vector<RecommendPackID> GetScheduleEventPackAllForCheat() const;

    void OnCreated() override;
    void OnDestroyed() override;
};

using RecommendPackID = RecommendPackMng::RecommendPackID;
