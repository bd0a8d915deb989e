// What the world map queues on its own, and what the map's data may make it do.
#include <algorithm>
#include <string_view>

#include "MapFixture.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/core/KDefine.h"
#include "game/server/downloads/BundleFile.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlPointMap2D.h"
#include "game/data/ConfigLoader.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/map/EndlessRewards.h"
#include "game/offers/RecommendPackMng.h"
#include "game/profile/BoostItems.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/PopupController.h"

namespace {

using PN = PopupController::POPUP_NAME;

class MapPopupsTest : public MapFixture
{
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        popups = world.CreateObject("Popup")->AddComponent<PopupController>();
        world.Step(1.0 / 30.0); // the queue takes its place on its first frame
        ASSERT_EQ(PopupController::Instance(), popups);
    }

    void TearDown() override
    {
        ServerConfigManager::ResetServerTime();
        ServerConfigManager::hasSpecialPopupFromServer = false;
        ServerConfigManager::hasSpecialOfferFromServer = false;
        ServerConfigManager::popupImageAtlas.reset();
        MapFixture::TearDown();
    }

    std::vector<PN> Queued() const
    {
        std::vector<PN> names;
        for (const PopupController::PopupPtr& popup : popups->PopupList)
            names.push_back(popup->PopupName);
        return names;
    }

    std::vector<int32_t> DailyPackKeys() const
    {
        std::vector<int32_t> keys;
        for (const PopupController::PopupPtr& popup : popups->PopupList)
            if (popup->PopupName == PN::DAILYPACK)
                keys.push_back(std::any_cast<int32_t>(popup->parameters[1]));
        return keys;
    }

    engine::ManualClockSource clock{engine::DateTime::FromCivil(2026, 5, 10, 15, 0, 0)};
    engine::ScopedClockSource clockOverride{clock};
    PopupController* popups = nullptr;
};

constexpr int64_t kDay = engine::TimeSpan::TicksPerDay;

} // namespace

TEST_F(MapPopupsTest, TheFirstShowsDialogsOpenInTheQueuesOrderWhateverOrderTheyAreAskedIn)
{
    // The server's banner came with its picture.
    ServerConfigManager::hasSpecialPopupFromServer = true;
    ServerConfigManager::popupImageAtlas = std::make_shared<MemoryBundle>(
        "popup", std::map<std::string, std::string, std::less<>>{{"dynamicPopup", "{}"}});
    KDefine::SHOW_GUN_UPGRADING_SUGGESTION_POPUP = true;
    KSystem::failBattleIdList = {7};
    system->userData.newUserVersion = 0;
    map->EndlessBoostReward = {BoostItems::IncreaseDamage50, BoostItems::NeverReload};
    map->ShowSaleGun(0);
    map->ShowEndlessBoostRewardNoti();
    map->CheckUpgradeGunSuggestion();
    map->CallOpenLoginRewardDialog();
    map->OpenEventPopup();
    map->CallDailyBonusOpenDialog();
    // The boost without an information box queues nothing; the list is emptied.
    EXPECT_EQ(Queued(), (std::vector<PN>{PN::DAILYREWARD, PN::EVENTBANNER, PN::EVENTLOGINREWARD, PN::UPGRADEGUN,
                                         PN::FREEBOOSTFROMENDLESS, PN::SALEOFFGUN}));
    EXPECT_TRUE(map->EndlessBoostReward.empty());

    // A lost battle is suggested once: the next show finds the list moved on.
    map->CheckUpgradeGunSuggestion();
    const std::vector<PN> queued = Queued();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), PN::UPGRADEGUN), 1);
    EXPECT_EQ(KSystem::failBattleIdList, (std::vector<int32_t>{-1, 7}));
    KDefine::SHOW_GUN_UPGRADING_SUGGESTION_POPUP = false;
    KSystem::failBattleIdList = {-1};

    // A skipped banner is not queued and leaves its flag clear.
    popups->PopupList.clear();
    system->userData.skipEventPopupToday = true;
    map->OpenEventPopup();
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(map->isOpenningEventPopup);
}

TEST_F(MapPopupsTest, DailyPacksAreOfferedOncePerDayAndBrokenRecordsAreDropped)
{
    // The packs go by the server's date: here the clock's own day.
    ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly("2026-05-10 15:00:00Z", std::nullopt));
    UserData& data = system->userData;
    // The profile keeps a pack's local dates as file times (since 1601) and its server start in
    // the server's ticks, as the purchase writes them.
    const int64_t today = engine::Clock::Now().Date().Ticks() - 504911232000000000LL;
    const int64_t serverNow = engine::Clock::UtcNow().Ticks();
    struct Pack
    {
        int32_t key;
        int64_t start, last;
        bool hasServer;
        int64_t server;
    };
    // Pack 35 runs 3 days, pack 37 runs 7 days (the shipped currency packs).
    const std::vector<Pack> packs = {
        {1, 0, today - kDay, true, 0},                                    // never started: dropped
        {2, 50, today - kDay, true, 0},                                   // a short-form start: offered
        {3, 50, today + kDay / 2, true, 0},                               // claimed today: left alone
        {4, 50, today - kDay, false, 0},                                  // no server record: dropped
        {35, today - kDay, today - kDay, true, serverNow},                // inside its 3 days: offered
        {37, today - 8 * kDay, today - kDay, true, serverNow - kDay},     // over locally only: kept, not offered
        {99, today - 9 * kDay, today - kDay, true, serverNow - 9 * kDay}, // no pack row: skipped
    };
    for (const Pack& p : packs) {
        data.localTimeStartDailyPacks[p.key] = p.start;
        data.localTimeLastDailyPacks[p.key] = p.last;
        if (p.hasServer)
            data.serverTimeStartDailyPacks[p.key] = p.server;
    }
    map->CheckDailyPack();
    std::vector<int32_t> offered = DailyPackKeys();
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<int32_t>{2, 35}));
    std::vector<int32_t> kept;
    for (const auto& [key, value] : data.localTimeLastDailyPacks)
        kept.push_back(key);
    EXPECT_EQ(kept, (std::vector<int32_t>{2, 3, 35, 37, 99}));
    EXPECT_FALSE(data.localTimeStartDailyPacks.contains(4));
    EXPECT_FALSE(data.serverTimeStartDailyPacks.contains(1));

    // Once per map object.
    popups->PopupList.clear();
    map->CheckDailyPack();
    EXPECT_TRUE(Queued().empty());

    // A pack whose server start is its full duration back has run out.
    map->checkedDailyPack = false;
    data.serverTimeStartDailyPacks[37] = serverNow - 7 * kDay;
    map->CheckDailyPack();
    EXPECT_FALSE(data.localTimeLastDailyPacks.contains(37));
}

TEST_F(MapPopupsTest, OnlyTheOperationsOnTheListRunFromTheIconTable)
{
    // The screen manager builds the screens the map opens; each one opened is noted.
    world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    std::vector<std::string> opened;
    const engine::Subscription seen = GuiManager::Report().Subscribe([&](const std::string& line) {
        constexpr std::string_view kOpened = "screen opened: ";
        if (line.starts_with(kOpened))
            opened.push_back(line.substr(kOpened.size()));
    });
    struct Case
    {
        const char* name;
        bool known;
        std::vector<std::string> screens;
    };
    const std::vector<Case> cases = {
        {"Quest", true, {"Quest"}},
        {"Achievement", true, {"GuiAchievementEventController", "Achievement"}},
        {"Payment", true, {"90BigBank"}},
        {"TimingGift", true, {"TimingGiftController"}},
        {"Lab", true, {}},
        {"QuitBtnClick", false, {}},
        {"AskToExitGame", false, {}},
        {"OnDestroyed", false, {}},
        {"", false, {}},
        {"quest", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        EXPECT_EQ(ControlMap2D::IsMapAction(c.name), c.known);
        EXPECT_EQ(map->InvokeAction(c.name, 0), c.known);
        EXPECT_EQ(opened, c.screens);
    }

    // A point set up from a row naming an unknown operation does nothing when tapped, and a point
    // whose name holds "Battle" sets the mission kind before its entry runs.
    auto* point = world.CreateObject("Point")->AddComponent<ControlPointMap2D>();
    system->missiontype = MissionType::Normal;
    point->SetUp("i", "", "SwitchState", 0, map, "", 0, MissionType::Sniper, "", 0, 0);
    point->OnClick();
    EXPECT_EQ(system->missiontype, MissionType::Normal);
    EXPECT_EQ(point->lastClickSound, 82);
    point->SetUp("i", "", "Sniper", 0, map, "", 0, MissionType::Normal, "", 0, 0);
    ControlMap2D::countFrameClick = 0;
    point->OnClick();
    EXPECT_EQ(system->missiontype, MissionType::Sniper);
}

TEST_F(MapPopupsTest, TheEndlessRefreshMomentIsNeverBuiltOnAnUnknownServerDate)
{
    UserData& data = system->userData;
    // The server answers with its wall clock (UTC+7); the refresh is set a week on in the device's
    // zone.
    const engine::DateTime server = engine::DateTime::FromCivil(2026, 5, 10, 20, 0, 0);
    const int64_t serverInDeviceZone =
        server.Ticks() - ServerClock::kServerUtcOffsetTicks + engine::Clock::LocalUtcOffset().Ticks();
    struct Case
    {
        const char* what;
        const char* answer; // nothing: no server answered
        int64_t expected;   // 0: left for the server time to set
    };
    const std::vector<Case> cases = {
        {"no server date yet", nullptr, 0},
        {"a server date came", "2026/05/10 20:00:00", serverInDeviceZone + 7 * kDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerConfigManager::ResetServerTime();
        if (c.answer) {
            ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly(c.answer, "yyyy/MM/dd HH:mm:ss"));
        }
        data.CurrentBonusEndlessWave = 4;
        data.TimeServerRefreshRewardEndless = 123;
        RefreshEndlessWaveReward(*system);
        EXPECT_EQ(data.CurrentBonusEndlessWave, 0);
        // The realtime clock of the test world is a few frames in, never a whole second.
        EXPECT_EQ(data.TimeServerRefreshRewardEndless, c.expected);
        if (data.TimeServerRefreshRewardEndless != 0) {
            EXPECT_GT(engine::DateTime(data.TimeServerRefreshRewardEndless).Year(), 1);
        }
    }
}

TEST_F(MapPopupsTest, AGunTrialFromAnEarlierDayEndsOnTheFirstFrameThatSeesIt)
{
    UserData& data = system->userData;
    auto* point = world.CreateObject("Trial")->AddComponent<ControlPointMap2D>();
    point->SetUp("IconMapTrial", "Gun Trial", "Battle", 24, map, "3", 1, MissionType::Trial, "", 0, 0);
    struct Case
    {
        const char* what;
        int64_t created;
        bool ends;
    };
    const int64_t now = engine::Clock::Now().Ticks();
    for (const Case& c : {Case{"made this morning", now - 5 * engine::TimeSpan::TicksPerHour, false},
                          Case{"made yesterday", now - kDay, true}}) {
        SCOPED_TRACE(c.what);
        point->gameObject()->SetActive(true);
        data.MissionTrialId = 3;
        data.DateTriggerMission = c.created;
        point->UpdateTrialMissionRemainTime();
        EXPECT_EQ(data.MissionTrialId == 0, c.ends);
        EXPECT_EQ(point->gameObject()->activeSelf(), !c.ends);
    }
}

// The day's special offer (form 1) asks for one popup per row of its offer table that is there
// and not bought: the shipped table has one offer, so a second popup would open an empty dialog.
TEST_F(MapPopupsTest, TheSpecialOfferQueuesOnePopupForEachOfItsTablesRowsNotBought)
{
    const auto offersQueued = [this] {
        std::vector<int32_t> offers;
        for (const PopupController::PopupPtr& popup : popups->PopupList)
            if (popup->parameters.size() > 4 &&
                std::any_cast<int32_t>(popup->parameters[3]) == static_cast<int32_t>(RecommendPackMng::TYPE::SPECIALOFFERS))
                offers.push_back(std::any_cast<int32_t>(popup->parameters[4]));
        return offers;
    };
    // The shipped offer's tables, as the boot loads them.
    ConfigManager& tables = ConfigManager::instance();
    ConfigLoader::LoadDataConfig(tables.configRecommend_SpecialOffers, {"Config/Recommend/EventPack/ConfigSpecialOffer"});
    ConfigLoader::LoadDataConfig(tables.configRecommendPack_SpecialOffers,
                                 {"Config/Recommend/EventPack/ConfigSpecialOfferPacks"});
    ConfigLoader::LoadDataConfig(tables.configRecommendPackItem_SpecialOffers,
                                 {"Config/Recommend/EventPack/ConfigSpecialOfferPacksItems"});
    ServerConfigManager::hasSpecialOfferFromServer = true;
    UserData& data = system->userData;
    data.isBoughtCurrentSpeicalOfferPack1 = false;
    data.isBoughtCurrentSpeicalOfferPack2 = false;
    map->CallOpenSpecialOfferWithWaitTime(0.0f);
    world.Step(1.0 / 30.0);
    world.Step(1.0 / 30.0);
    EXPECT_EQ(offersQueued(), std::vector<int32_t>{0});

    // Its only offer bought: nothing more to offer.
    popups->PopupList.clear();
    data.isBoughtCurrentSpeicalOfferPack1 = true;
    map->CallOpenSpecialOfferWithWaitTime(0.0f);
    world.Step(1.0 / 30.0);
    world.Step(1.0 / 30.0);
    EXPECT_EQ(offersQueued(), std::vector<int32_t>{});
}
