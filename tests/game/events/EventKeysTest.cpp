// The keys of the event's saved progress: a definition with a new crossbow mini-event number
// keeps each mini-event's weeks under its own key, the number is remembered with the event so the
// next run finds them, and records that do not fit the week rules start again.
#include <gtest/gtest.h>

#include <string>

#include "engine/kvstore/KeyValueStore.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/profile/ProfileSave.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// A definition of event "autumn" (number 3) with mini-event `mini` of `weeks` weeks (3 tickets a day).
std::string Definition(int mini, int weeks)
{
    std::string list;
    for (int w = 1; w <= weeks; ++w)
        list += (w > 1 ? "," : "") + std::string(R"({"week": )") + std::to_string(w) +
                R"(, "form": 1, "gameplay": 1, "ticketperday": 3})";
    return R"({"FORM": "1", "TIME_START": "01/12/2026 00:00:00", "TIME_END": "31/01/2027 00:00:00",
        "CRT_EVT_CODENAME": "autumn", "CRT_EVT_CODENUMBER": "3",
        "EVENT_ITEM_EFFECT_COLOR1": ["1/1", "1/1", "1/1"], "EVENT_ITEM_EFFECT_COLOR2": ["1/1", "1/1", "1/1"],
        "EVENT_ITEM_EFFECT_COLOR3": ["1/1", "1/1", "1/1"], "MONKEY_EVENT_CODE_NUMBER": ")" +
           std::to_string(mini) + R"(", "MINI_EVENT_INFO": [)" + list + "]}";
}

class EventKeysTest : public ::testing::Test
{
protected:
    EventKeysTest() { t.system->isDataLoadOK = true; }
    ~EventKeysTest() override
    {
        EventStatics::Form = 1;
        EventStatics::currentEventCodeName = "lazyevent";
        EventStatics::currentEventCodeNumer = 0;
        EventStatics::currentMonkeyEventCodeNumer = 0;
        EventStatics::miniEventInfos.clear();
        LazyEventController::ReInitAllStaticVariables();
    }
    std::vector<MiniEventStoreData>& Weeks() { return t.system->userData.crossbowminieventdata; }
    void Save()
    {
        t.system->isGameResourceChanged = true;
        SaveGame(*t.system);
    }

    KSystemTestWorld t;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
};

} // namespace

TEST_F(EventKeysTest, ANewMiniEventNumberKeepsEachMiniEventsWeeksUnderItsOwnKey)
{
    ASSERT_TRUE(EventStatics::LoadConfigText(Definition(5, 2)));
    // The key is built from the number the definition gives, not the one held before it.
    EXPECT_EQ(LazyEventController::crtUserDataMiniEventStoreData, "5crossbowminieventstoredata");
    EXPECT_EQ(LazyEventController::crtUserDataMiniEventStoreDataCodeNumber, 39005);
    EventGunTrial::initMiniEventUserData(); // the mini-event screen's first opening
    ASSERT_EQ(Weeks().size(), 2u);
    EXPECT_EQ(Weeks()[0].ticket, 3);
    Weeks()[0].token = 40;
    Save();
    ASSERT_TRUE(store.HasKey("5crossbowminieventstoredata"));
    const std::string fifth = store.GetString("5crossbowminieventstoredata", "");

    // The week rolls over to mini-event 6 with three weeks: none of 5's records are kept (the
    // screen makes fresh ones under key 6); those of 5 stay as they were saved.
    ASSERT_TRUE(EventStatics::LoadConfigText(Definition(6, 3)));
    EXPECT_EQ(LazyEventController::crtUserDataMiniEventStoreData, "6crossbowminieventstoredata");
    EXPECT_EQ(LazyEventController::crtUserDataMiniEventStoreDataCodeNumber, 39006);
    EXPECT_TRUE(Weeks().empty());
    EventGunTrial::initMiniEventUserData();
    ASSERT_EQ(Weeks().size(), 3u);
    EXPECT_EQ(Weeks()[0].token, 0);
    Weeks()[2].token = 7;
    Save();
    EXPECT_EQ(store.GetString("5crossbowminieventstoredata", ""), fifth);
    ASSERT_TRUE(store.HasKey("6crossbowminieventstoredata"));

    // Back to 5: its own weeks come back.
    ASSERT_TRUE(EventStatics::LoadConfigText(Definition(5, 2)));
    ASSERT_EQ(Weeks().size(), 2u);
    EXPECT_EQ(Weeks()[0].token, 40);

    // The same number with another week count: the records start again, one per week.
    ASSERT_TRUE(EventStatics::LoadConfigText(Definition(5, 4)));
    ASSERT_EQ(Weeks().size(), 4u);
    EXPECT_EQ(Weeks()[0].token, 0);
    EXPECT_EQ(Weeks()[3].ticket, 3);
    EXPECT_EQ(LazyEventController::GetMiniEventUserData(MiniEventWeek::Week4), &Weeks()[3]);
    Weeks().resize(2);
    EXPECT_EQ(LazyEventController::GetMiniEventUserData(MiniEventWeek::Week3), nullptr);
    EXPECT_EQ(LazyEventController::GetMiniEventUserData(MiniEventWeek::None), nullptr);
}

TEST_F(EventKeysTest, TheNextRunFindsTheWeeksOfTheMiniEventItLastSaved)
{
    ASSERT_TRUE(EventStatics::LoadConfigText(Definition(6, 3)));
    EventGunTrial::initMiniEventUserData();
    ServerConfigManager::isSpecEventValid = true;
    ServerConfigManager::endSpecEvent = engine::DateTime::FromCivil(2099, 1, 1);
    Weeks()[1].ticket = 9;
    Save();
    ServerConfigManager::isSpecEventValid = false;

    // A new run: nothing of the definition is held until the profile load restores the identity.
    EventStatics::currentEventCodeName = "lazyevent";
    EventStatics::currentEventCodeNumer = 0;
    EventStatics::currentMonkeyEventCodeNumer = 0;
    Weeks().clear();
    ASSERT_TRUE(LoadGameLocalKeys(*t.system));
    EXPECT_EQ(EventStatics::currentEventCodeName, "autumn");
    EXPECT_EQ(EventStatics::currentMonkeyEventCodeNumer, 6);
    EXPECT_EQ(LazyEventController::crtUserDataEventTokenCode, "autumntokens");
    EXPECT_EQ(LazyEventController::crtUserDataEventTokenCodeNumber, 1000000 + 30 * 3 + 1);
    EXPECT_EQ(LazyEventController::crtUserDataEventCDNSuffix, 1000000 + 30 * 3 + 15);
    EXPECT_EQ(LazyEventController::crtUserDataEventCDNSuffix_Obsolete, 34000 + 20 * 3 + 15);
    ASSERT_EQ(Weeks().size(), 3u);
    EXPECT_EQ(Weeks()[1].ticket, 9);
}

TEST_F(EventKeysTest, TheFirstTimeMarkOfTheOlderSpellingIsReadButNeverWritten)
{
    ASSERT_TRUE(EventStatics::LoadConfigText(Definition(5, 1)));
    store.SetInt("autumnFisrtTimeEvent", 0);
    LoadEventDataInfos(*t.system);
    EXPECT_FALSE(t.system->userData.firstTimeEvent);
    Save();
    EXPECT_TRUE(store.HasKey("autumnFirsttTimeEvent"));
    EXPECT_EQ(store.GetInt("autumnFisrtTimeEvent", -1), 0) << "left as it was";
    // The current spelling wins once written.
    store.SetInt("autumnFirsttTimeEvent", 1);
    LoadEventDataInfos(*t.system);
    EXPECT_TRUE(t.system->userData.firstTimeEvent);
}
