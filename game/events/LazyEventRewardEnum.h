#pragma once

#include <cstdint>
#include <string>

// The reward kinds of timed events. An id below 1000 is the kind itself; a larger id is compound
// (kind = id / 10000 * 100, item = id % 10000 / 100, skin = id % 100) and names a gun skin (100,
// 200), a glove (300) or pieces of a gun skin (400).
enum class LazyEventRewardEnum : int32_t
{
    CASH = 0,
    GOLD = 1,
    BOOST_50DAMAGE = 2,
    BOOST_30FIRERATE = 3,
    BOOST_X2CRITICAL = 4,
    ITEM_GRENADE = 5,
    ITEM_AIDKIT = 6,
    NORELOAD = 10,
    INFINITYBULLET = 11,
    DOUBLECASH = 12,
    UNBREAKABLE = 13,
    BATTLE_PASS_NORMAL_BOX = 14,
    BATTLE_PASS_VIP_BOX = 15,
    NORELOAD_CONSUMABLE = 16,
    INFINITYBULLET_CONSUMABLE = 17,
    DOUBLECASH_CONSUMABLE = 18,
    UNBREAKABLE_CONSUMABLE = 19,
    EXP = 20,
    FARM_SKIN = 100,
    PAY_SKIN = 200,
    GLOVE = 300,
    GUN_PIECE = 400,
};

// The member's name ("GOLD"), or the number in decimal for a value without one.
std::string LazyEventRewardName(int32_t kind);

// The box event's two crates.
enum class LazyEventCrate : int32_t
{
    CHEAP = 0, // silver
    EPIC = 1,  // golden
};

// The timed event's store products.
enum class LazyEventPackage : int32_t
{
    PileOfTokens = 0,
    BagOfTokens = 1,
    SkinPack1 = 2,
    SkinPack2 = 3,
    SkinPackOffer1 = 4,
    SkinPackOffer2 = 5,
    X2Token = 6,
    GunPiece = 7,
    EventPoint = 8,
    GachaTicket = 9,
    BullseyeTicket = 10,
    Glove = 11,
};

enum class BoostItems : int32_t;

// The boost a reward id grants (the boss ladder, the rank milestones, the crates); None for the
// ids that are no boost.
BoostItems BoostOfLazyEventReward(int32_t rewardId);
