/*
 * Runs the profile's unlock functions against a bare KSystem and reads the outcome back from its
 * userData, where guns, ammunition, skins and gloves are recorded. The functions take the system
 * by reference, and some also raise its events or set isGameResourceChanged, so the tests watch
 * those beside the profile. The world is not stepped, so no frame runs between a call and its
 * checks. Steps inside a test build on each other: a later expectation counts on what earlier
 * calls left in the profile.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/Unlocks.h"

namespace {

class KSystemUnlocksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        // The tests read skins with at(), which throws for an absent key, so the default skin
        // entries must exist before the first unlock.
        system->userData.gunSkinData = InitDefaultGunSkin(*system);
        system->userData.level = 3;
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
};

TEST_F(KSystemUnlocksTest, EventGunNewAndOwned)
{
    int saleEvents = 0;
    auto s = system->idGunSaleChange.Subscribe([&] { ++saleEvents; });
    UserData& u = system->userData;
    // Preset to the gun about to be granted, so the drop to 0 below is a real change and not the
    // starting value.
    u.idGunSale = 4;
    // A new gun: unlocked at this rank, owned at the starting level with ten clips.
    UnlockGunByEvent(*system, 4, 0);
    EXPECT_EQ(u.unlockinventory.at(4), 3);
    EXPECT_EQ(u.inventory.at(4), 0);
    EXPECT_EQ(u.ammoInventory.at(4), 500); // P90: 50 a clip
    EXPECT_EQ(u.gunSkinData.at("P90").CurrentIndex, 0);
    EXPECT_EQ(u.idGunSale, 0);
    EXPECT_EQ(saleEvents, 1);
    EXPECT_TRUE(system->isGameResourceChanged);

    // Owned: only the skin, whose whole set of pieces is added and shown.
    u.inventory[4] = 6;
    // Rank and gun level now differ from the recorded 3 and 0, so a repeated grant that wrote them
    // again would show below.
    u.level = 9;
    UnlockGunByEvent(*system, "P90", 2);
    EXPECT_EQ(u.gunSkinData.at("P90").GetPart(2), 30);
    EXPECT_EQ(u.gunSkinData.at("P90").CurrentIndex, 2);
    EXPECT_EQ(u.ammoInventory.at(4), 500);
    EXPECT_EQ(u.inventory.at(4), 6);
    EXPECT_EQ(u.unlockinventory.at(4), 3);
    EXPECT_EQ(GetCurrentSkinPiece(*system, "P90", 2), 30);

    // A skin the table does not list still counts one piece.
    UnlockGunByEvent(*system, 4, 7);
    EXPECT_EQ(GetCurrentSkinPiece(*system, "P90", 7), 1);
    // Unknown guns and pictures change nothing.
    UnlockGunByEvent(*system, 999, 1);
    UnlockGunByEvent(*system, "NoSuchGun", 1);
    EXPECT_FALSE(u.inventory.contains(999));
    EXPECT_EQ(GetCurrentSkinPiece(*system, "NoSuchGun", 1), 0);
}

TEST_F(KSystemUnlocksTest, SkinsAndPieces)
{
    int pieceEvents = 0;
    auto s = system->SkinPartChange.Subscribe([&] { ++pieceEvents; });
    UnlockGunSkinOnly(*system, "AK47", 2);
    EXPECT_EQ(GetCurrentSkinPiece(*system, "AK47", 2), 40);
    EXPECT_EQ(system->userData.gunSkinData.at("AK47").CurrentIndex, 2);
    UnlockGunSkinOnly(*system, "AK47", 9); // not a skin of the gun: nothing
    EXPECT_EQ(system->userData.gunSkinData.at("AK47").CurrentIndex, 2);
    // Item 10 is the AK47 here: 3 + 2 pieces read back as 5 under the gun's name.
    AddSkinPart(*system, 10, 1, 3, false);
    AddSkinPart(*system, 10, 1, 2, true);
    EXPECT_EQ(GetCurrentSkinPiece(*system, "AK47", 1), 5);
    EXPECT_EQ(pieceEvents, 2);
    EXPECT_FALSE(system->isGameResourceChanged);
}

TEST_F(KSystemUnlocksTest, UnlockKeepsTheFirstRank)
{
    UnlockItemGun(*system, 7);
    system->userData.level = 8;
    UnlockItemGun(*system, 7);
    EXPECT_EQ(system->userData.unlockinventory.at(7), 3);
    EXPECT_TRUE(system->IsGunUnlock(1) == system->userData.inventory.contains(1));
}

TEST_F(KSystemUnlocksTest, GlovesAreListedOnce)
{
    EXPECT_EQ(GetHandGlove(*system), -1);
    UnlockGlove(*system, 2);
    UnlockGlove(*system, 2);
    UnlockGlove(*system, "Glove_Tactical");
    UnlockGlove(*system, "NoSuchGlove");
    EXPECT_EQ(system->userData.listHandSkin, (std::vector<int32_t>{2, 1}));
    // Still the first glove unlocked; adding glove 1 later does not change the answer.
    EXPECT_EQ(GetHandGlove(*system), 2);
    EXPECT_EQ(GetGloveName(*system, 99), "Gloves");
    EXPECT_EQ(GetGloveName(*system, 1), KUtil::GetString(6200));
}

TEST_F(KSystemUnlocksTest, GunsToAnnounceAtARank)
{
    system->userData.level = 4;
    AutoUnlockInventory(*system);
    std::vector<int32_t> expected;
    for (const ItemConfig* row : ConfigManager::instance().configItem()->GetAllConfig())
        if (row->levelUnlock == 4)
            expected.push_back(row->idItem);
    // Without this guard a table with no gun at rank 4 would let two empty lists pass as a match.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(system->gunsToAnnounce, expected);
    system->gunsToAnnounce.clear();
    system->userData.level = 1;
    AutoUnlockInventory(*system);
    EXPECT_TRUE(system->gunsToAnnounce.empty());
}

TEST_F(KSystemUnlocksTest, ChallengeModeStartsOnceAtItsRank)
{
    // The rank is a process-wide value, so it is saved here and put back at the end for tests that
    // follow.
    const int saved = KDefine::LEVEL_UNLOCK_CHALLENGE_MODE;
    KDefine::LEVEL_UNLOCK_CHALLENGE_MODE = 3;
    UserData& u = system->userData;
    u.level = 2;
    ChallengeModeActiveHandler(*system);
    EXPECT_EQ(u.challengeMode_playableCounter, -1);
    u.level = 3;
    u.abTestingInfo["ChallengeMode"] = "off";
    ChallengeModeActiveHandler(*system);
    EXPECT_EQ(u.challengeMode_playableCounter, -1);
    u.abTestingInfo.clear();
    ChallengeModeActiveHandler(*system);
    EXPECT_EQ(u.challengeMode_playableCounter, 3);
    EXPECT_GT(u.challengeMode_timeRechargeMarker, 0);
    // A counter already in use is left at 1, so calling the handler again does not refill the
    // three plays.
    u.challengeMode_playableCounter = 1;
    ChallengeModeActiveHandler(*system);
    EXPECT_EQ(u.challengeMode_playableCounter, 1);
    KDefine::LEVEL_UNLOCK_CHALLENGE_MODE = saved;
}

} // namespace
