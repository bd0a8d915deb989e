/*
 * Exercises the functions that hand out mini-event tickets and tokens, and checks which profile
 * entries change. The list of mini-event infos and the profile's entry list are paired by
 * position: the info at a position gives the form, and the entry at the same position takes the
 * amount. Each call is checked by reading the whole entry list back, so an amount landing on the
 * wrong entry fails as clearly as a missing one. The infos and the gun trial screen's counters are
 * static, so they are set up again before each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/events/EventGunTrial.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"

namespace {

constexpr int32_t kMax = 2147483647;

// An event with mini-events of forms 1, 3 and 1, and the profile's entries for them.
class MiniEventTest : public ::testing::Test
{
protected:
    // The infos and the entries must stay equally long here, since the tests read an entry's form
    // from its position.
    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->userData = UserData{};
        EventStatics::miniEventInfos = {{MiniEventForm::Form1}, {MiniEventForm::Form3}, {MiniEventForm::Form1}};
        system->userData.crossbowminieventdata.assign(3, MiniEventStoreData{});
        EventGunTrial::HAS_INSTANCE = false;
        EventGunTrial::scoreRefreshes = 0;
        EventGunTrial::dataReloads = 0;
    }
    // The infos and the instance flag are static and outlive the fixture, so they are put back for
    // whatever test runs next.
    void TearDown() override
    {
        EventStatics::miniEventInfos.clear();
        EventGunTrial::HAS_INSTANCE = false;
    }
    std::vector<int32_t> Tokens() const
    {
        std::vector<int32_t> out;
        for (const auto& e : system->userData.crossbowminieventdata)
            out.push_back(e.token);
        return out;
    }
    std::vector<int32_t> Tickets() const
    {
        std::vector<int32_t> out;
        for (const auto& e : system->userData.crossbowminieventdata)
            out.push_back(e.ticket);
        return out;
    }

    engine::MemoryKeyValueStore store;
    // Declared after the store it refers to, so it is destroyed before that store.
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
};

TEST_F(MiniEventTest, AmountsGoToEveryEntryOfTheFormOnly)
{
    AddMonkeyEventTicketFromIAP(*system, 5, 1);
    EXPECT_EQ(Tickets(), (std::vector<int32_t>{5, 0, 5}));
    EXPECT_EQ(Tokens(), (std::vector<int32_t>{0, 0, 0}));

    AddMonkeyEventTokensFromIAP(*system, 7, 3);
    EXPECT_EQ(Tokens(), (std::vector<int32_t>{0, 7, 0}));

    // The kill grant takes no form: its 4 land on the form 3 entry alone, on top of the 7 already
    // there, which makes 11.
    AddMonkeyEventZombieKillFromBattle(*system, 4);
    EXPECT_EQ(Tokens(), (std::vector<int32_t>{0, 11, 0}));
    // Store grants and kills leave the save to their callers.
    EXPECT_FALSE(system->isGameResourceChanged);
}

TEST_F(MiniEventTest, TheBattleGrantSetsTheChangedFlagEvenWhenNoEntryIsOfTheForm)
{
    AddMonkeyEventTokensFromBattle(*system, 3, 2);
    EXPECT_EQ(Tokens(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(system->isGameResourceChanged);

    // Cleared so that the last check can only be met by the second grant.
    system->isGameResourceChanged = false;
    AddMonkeyEventTokensFromBattle(*system, 3, 1);
    EXPECT_EQ(Tokens(), (std::vector<int32_t>{3, 0, 3}));
    EXPECT_TRUE(system->isGameResourceChanged);
}

TEST_F(MiniEventTest, SpendsAreRefusedPerEntryAndGrantsStopAtTheTop)
{
    auto& entries = system->userData.crossbowminieventdata;
    entries[0].ticket = 2;
    entries[2].ticket = 9;
    AddMonkeyEventTicketFromIAP(*system, -5, 1);
    // The first cannot cover 5 and keeps its 2; the other pays.
    EXPECT_EQ(Tickets(), (std::vector<int32_t>{2, 0, 4}));

    // One below the top, so a grant of 10 has to stop at kMax instead of overflowing, while the
    // other form 1 entry goes from 0 to the full 10.
    entries[0].token = kMax - 1;
    AddMonkeyEventTokensFromBattle(*system, 10, 1);
    EXPECT_EQ(entries[0].token, kMax);
    EXPECT_EQ(entries[2].token, 10);
}

TEST_F(MiniEventTest, TheOpenGunTrialScreenIsRefreshed)
{
    // With no screen open the grants still go through, but neither counter may move.
    AddMonkeyEventTicketFromIAP(*system, 1, 1);
    AddMonkeyEventTokensFromIAP(*system, 1, 1);
    EXPECT_EQ(EventGunTrial::scoreRefreshes + EventGunTrial::dataReloads, 0);

    EventGunTrial::HAS_INSTANCE = true;
    AddMonkeyEventTicketFromIAP(*system, 1, 1);
    AddMonkeyEventTokensFromIAP(*system, 1, 1);
    EXPECT_EQ(EventGunTrial::scoreRefreshes, 1);
    EXPECT_EQ(EventGunTrial::dataReloads, 1);
}

TEST_F(MiniEventTest, ListsOfDifferentLengthsTouchOnlyThePositionsBothHold)
{
    // More infos than entries, and no entries at all: nothing is read past the profile's list.
    system->userData.crossbowminieventdata.resize(1);
    AddMonkeyEventTokensFromBattle(*system, 2, 1);
    AddMonkeyEventZombieKillFromBattle(*system, 2);
    EXPECT_EQ(Tokens(), (std::vector<int32_t>{2}));

    system->userData.crossbowminieventdata.clear();
    AddMonkeyEventZombieKillFromBattle(*system, 2);
    EXPECT_TRUE(system->userData.crossbowminieventdata.empty());

    // More entries than infos: the extra entries belong to no form.
    EventStatics::miniEventInfos = {{MiniEventForm::Form3}};
    system->userData.crossbowminieventdata.assign(2, MiniEventStoreData{});
    // Only position 0 has an info, of form 3, so it takes the 6 and the second entry stays at 0.
    AddMonkeyEventZombieKillFromBattle(*system, 6);
    EXPECT_EQ(Tokens(), (std::vector<int32_t>{6, 0}));
}

} // namespace
