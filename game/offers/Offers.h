#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/offers/PromoPack.h"
#include "game/offers/RecommendPackMng.h"
#include "game/profile/BoostItems.h"

class KSystem;

// The offers' operations on the central object (KSystemOffers.cpp, KSystemPackContents.cpp,
// KSystemOfferTriggers.cpp, KSystemUpgradeSuggestion.cpp, PiggyBankUI.cpp): the profile's
// bookkeeping of bought and dismissed packs, the pack contents, the rules that push an offer at
// the player, the gun-upgrade suggestion and the piggy bank's unlock.

// The player's A/B value "off" under "WMVideoAdsOffer" turns the map's video offer off.
void CheckingABTestVideoAdsOffer(KSystem& system);
// Bought and dismissed packs, by family and offer id (userData.boughtRecommendPack and
// ignoredRecommendPack). "Any" and the second name answer whether the offer has a recorded
// pack; "All" whether every pack of the offer in the family's pack table is recorded (an offer
// without packs counts as all). Recording takes a pack of that offer that may be bought
// (buyTimes 1 or more) and keeps each pack once; nothing is saved here.
using OfferType = RecommendPackMng::TYPE;
bool IsBoughtAnyPackInPromoType(const KSystem& system, int32_t packID, OfferType type);
bool IsIgnoredAnyPackInPromoType(const KSystem& system, int32_t packID, OfferType type);
inline bool IsBoughtRecommendPack(const KSystem& system, int32_t packID, OfferType type)
{
    return IsBoughtAnyPackInPromoType(system, packID, type);
}
inline bool IsIgnoredRecommendPack(const KSystem& system, int32_t packID, OfferType type)
{
    return IsIgnoredAnyPackInPromoType(system, packID, type);
}
bool IsBoughtPackInPromoType(const KSystem& system, int32_t packID, int32_t packIndex, OfferType type);
bool IsIgnoredPackInPromoType(const KSystem& system, int32_t packID, int32_t packIndex, OfferType type);
bool IsBoughtAllPackInPromoType(const KSystem& system, int32_t packID, OfferType type);
bool IsIgnoredAllPackInPromoType(const KSystem& system, int32_t packID, OfferType type);
void SetBoughtPackInPromoType(KSystem& system, int32_t packID, int32_t packIndex, OfferType type);
void SetIgnoredPackInPromoType(KSystem& system, int32_t packID, int32_t packIndex, OfferType type);
void SetBoughtAllPackInPromoType(KSystem& system, int32_t packID, OfferType type);
void SetIgnoredAllPackInPromoType(KSystem& system, int32_t packID, OfferType type);
// The packs of the offer still to show: neither bought nor dismissed nor already owned.
std::vector<const RecommendPackRecord*> GetPromoRecommend(const KSystem& system, int32_t promoType, OfferType type);
// The player already owns the pack's lasting contents (guns, skins, gloves, lasting boosts).
bool canSkipPromoPack(const KSystem& system, const RecommendPackRecord& rec,
                      const ConfigRecommendPackItem* configRecommendPackItem);
// canSkipPromoPack of the first pack of offer `checkId` in the given tables; false when the
// offer or its packs are missing.
bool IsOfferSkinExistFromUserStock(const KSystem& system, int32_t checkId, const ConfigRecommend* cfRecommend,
                                   const ConfigRecommendPack* cfRecommendPack,
                                   const ConfigRecommendPackItem* cfRecommendPackItem);
void ChangeUserType(KSystem& system, int32_t curUserType, int32_t nextUserType);
// Look-ups shared with other subsystems: the gun id of a picture name (-1 none), the skin
// index after the icon's last "_" (-1 for an unknown gun or a tail that is no number), the trial
// amount of a boost (0 none).
int32_t GetGunID(const std::string& sitem);
int32_t GetSkinIndex(const std::string& sitem, const std::string& icon);
int32_t GetTimeOfTrialBoost(const KSystem& system, BoostItems boost);
// What the pack of that index in the family's tables gives.
PromoPack GetPromoPackItemsByPackID(const KSystem& system, int32_t packID, OfferType type);
// The battle results that push an offer at the player: every loss and every second win in a
// row set _triggered, which the world map acts on.
void UpdateBattleResultForPromoTrigger(KSystem& system, int32_t level, int32_t result);
// The special cash pack: the cash offer of the strongest gun owned, open for
// ConfigManager.specialCashPackTimelife seconds from userData.lastTimeOpenSpecialCashPack.
bool IsSpecialCashPackVisible(const KSystem& system);
std::vector<RecommendPackID> GetSpecialCashPackFromUserData(const KSystem& system);
void ResetHistorySpecialCashPack(KSystem& system);
// The gun at the last position of GunInfos.mapGunIds that the player owns, leaving out the
// excluded ones (position 1's gun when none is owned).
int32_t GetStrongestGunIdInStock(const KSystem& system, const std::vector<int32_t>& excludedIds);
// The special-cash offer id of the strongest gun owned (the crossbow left out); 0 when none fits.
int32_t GetCashOfferTypeForStrongestGunInStock(const KSystem& system);
// Every special-cash offer of the table, for the developer panel.
std::vector<RecommendPackID> GetSpecialCashPackFullForCheat();

// The gun-upgrade suggestion after a lost normal mission: a lost normal mission still open on the
// map remembers its battle (KSystem::failBattleIdList), and the world map offers the upgrade once
// for it.
void UpdateBattleResultForUpgradeGunSuggestion(KSystem& system);

// The piggy bank: an open mission of battle id 5 or more unlocks it.
bool IsPiggyBankUnlock(KSystem& system);
