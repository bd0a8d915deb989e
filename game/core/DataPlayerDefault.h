#pragma once

// A new player's starting values and a few economy constants. Never instantiated.
class DataPlayerDefault
{
public:
    DataPlayerDefault() = delete;

    static inline int Default_Level = 1;
    static inline int Default_GameMoney = 12500; // cash
    static inline int Default_PayMoney = 0;      // gold
    static inline int Default_XP = 0;
    static inline int Default_Grenades_Count = 4;
    static inline int Default_AidKit_Count = 4;
    static inline int Default_LevelBossMission = 1;
    static inline int Default_CountBattleInit = 1;
    // Level of a gun when it enters the inventory.
    static inline int Default_LevelGun = 0;
    // Values of the weapon table's isDefault column that mark the default guns of the first and
    // second slot.
    static inline int Default_AldreadyEqui1 = 2;
    static inline int Default_AldreadyEqui2 = 3;
    // Keys of the two gun slots in userData.equipedItems.
    static inline int Default_SlotEqui1 = 0;
    static inline int Default_SlotEqui2 = 1;
    static inline int Default_Ammo = 90;
    // Rank from which armour is given and offered.
    static inline int Default_LevelGetArmor = 5;
    // Percentage of the battle's gold and cash credited after a lost battle (scaled by the share
    // of zombies killed).
    static inline int Default_PercentGetMoneyLose = 0;
    static inline int Default_SaleInSeconds = 3600;
    static inline int GOLD_REPAIR_ARMOR = 50;             // gold per missing armour point
    static inline int MAX_GOLD_REWARD_IN_BATTLE = 300000; // least cap of generated battles' cash
    static inline int GOLD_BATTLE_LOOP = 1000;            // extra cash per battle id past the table
    static inline int CHALLENGEMODE_FREEPLAY_TOTAL = 3;
    static inline int CHALLENGEMODE_UNLOCK_NUMOFDAY = 3;
    static inline int CUR_NEW_USER_VERSION = 9; // version stamp of a new player's profile
};
