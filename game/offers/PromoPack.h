#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/profile/BoostItems.h"

// One boost a pack gives.
struct PromoBoost
{
    BoostItems type = BoostItems::None;
    int32_t amount = 0;
};

// What one pack gives, read from its item rows (GetPromoPackItemsByPackID, Offers.h). Currency
// and consumable amounts are set by their row (a later row of the same kind wins); guns, skins,
// gloves and boosts accumulate in row order.
struct PromoPack
{
    std::vector<int32_t> listGunID;
    std::map<std::string, std::vector<int32_t>> listSkin;     // gun picture name -> skins with the gun
    std::map<std::string, std::vector<int32_t>> listSkinOnly; // gun picture name -> skins without it
    int32_t goldAmount = 0;
    int32_t diamondAmount = 0;
    int32_t cashAmount = 0;
    int32_t grenadeAmount = 0;
    int32_t aidKidAmount = 0;
    int32_t eventToken = 0;
    int32_t eventCrossbowTicket = 0;
    std::string eventCrossbowIcon; // "monkeyTicket_f1".."monkeyTicket_f4": the mini-event form
    std::vector<PromoBoost> listBoost;
    std::vector<std::string> listGloves;
    std::map<std::string, int32_t> dicGunPieces; // gun picture name -> crafting pieces
};

struct KPPConst
{
    // The bullets a gun given by a pack or by the first-purchase bonus comes with.
    static inline int32_t numOfBullet = 1000;
};

// The boost of a pack row's boost name ("NOLIMITBULLET" ... "NEVERREPAIR", exact case); None for
// any other text. `lasting` tells the four boosts that are kept for good.
BoostItems PromoBoostByName(const std::string& name, bool* lasting = nullptr);
