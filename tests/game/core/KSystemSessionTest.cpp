/*
 * Checks KSystem's session rules (gun wear, played minutes, sessions per day, countdown texts, the
 * sound delay after an ad, free or paying player) and some KUtil and ConfigManager lookups that
 * depend on the player's profile. Pure calculations are called as static functions with plain
 * numbers. Other tests set fields of a live KSystem directly, move its clock or step its frames,
 * call a method and read the fields back. Steps in a test often build on the state left by the
 * step before, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPromoRule.h"
#include "platform/phone/PhoneInfo.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

using engine::TimeSpan;

class KSystemSessionTest : public ::testing::Test
{
protected:
    KSystemTestWorld t;
};

} // namespace

// Wear starts at the later of the stored end and now, grows by shots * secondsPerUnit / perUnit,
// and is held at now + secondsPerUnit. From a stored end of now + 200, 50 shots of 100 give 200 +
// 300 = now + 500; 150 shots from now would give 900 and are cut to 600.
TEST(KSystemWearTest, WearBands)
{
    const int64_t now = 1'000'000;
    struct Case
    {
        const char* what;
        int64_t stored;
        int32_t shots, perUnit, secondsPerUnit;
        int64_t until;
    };
    // A unit size of zero or less returns the stored end unchanged, so nothing is divided by it.
    // In the last row 2,000,000,000 shots * 600 s is 1.2e12, more than 32 bits hold, and the cap
    // must still come out right.
    const Case cases[] = {
        {"not worn, half a unit", now, 50, 100, 600, now + 300},
        {"not worn, one and a half units: capped", now, 150, 100, 600, now + 600},
        {"still worn, adds on top", now + 200, 50, 100, 600, now + 500},
        {"worn out in the past counts from now", now - 5000, 50, 100, 600, now + 300},
        {"fractions are cut toward zero", now, 1, 3, 10, now + 3},
        {"no shot count: no wear", now, 150, 0, 600, now},
        {"negative shot count: no wear", now + 100, 150, -5, 600, now + 100},
        {"a huge shot count stays within the cap", now, 2'000'000'000, 1, 600, now + 600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KSystem::OverheatUntil(c.stored, now, c.shots, c.perUnit, c.secondsPerUnit), c.until) << c.what;
}

TEST_F(KSystemSessionTest, IncreaseOverheatStoresTheWearOfGunsWithARow)
{
    // Gun 1 at level 0: 60 shots make a unit of 300 s (content/Config/AllItem/ConfigUpgradeWeapon).
    UserData& u = t.system->userData;
    u.inventory = {{1, 0}};
    u.inventoryOverHeat.clear();
    const int64_t now = KUtil::GetNumberOfSecondsFromMilestone();
    t.system->curBoostItemUsed.fill(false);
    t.system->IncreaseOverheat({{1, 30}, {9999, 500}});
    EXPECT_EQ(u.inventoryOverHeat.at(1), std::to_string(now + 150));
    EXPECT_FALSE(u.inventoryOverHeat.contains(9999)); // no upgrade row: no entry

    t.system->IncreaseOverheat({{1, 40}});
    EXPECT_EQ(u.inventoryOverHeat.at(1), std::to_string(now + 300)); // 150 + 200, held at the cap

    u.inventoryOverHeat[1] = "garbage";
    // Stored text that is not a number counts as no wear, so the 12 shots start from now: 12 * 300
    // / 60 = 60 s.
    t.system->IncreaseOverheat({{1, 12}});
    EXPECT_EQ(u.inventoryOverHeat.at(1), std::to_string(now + 60));

    // The no-wear boost or an empty map change nothing.
    t.system->curBoostItemUsed[7] = true;
    // A full unit would push the end to the cap at now + 300, so the unchanged now + 60 shows that
    // the wear was skipped.
    t.system->IncreaseOverheat({{1, 60}});
    EXPECT_EQ(u.inventoryOverHeat.at(1), std::to_string(now + 60));
    t.system->curBoostItemUsed[7] = false;
    t.system->IncreaseOverheat({});
    EXPECT_EQ(u.inventoryOverHeat.at(1), std::to_string(now + 60));
}

TEST_F(KSystemSessionTest, PlayedMinutesAreAddedOnceAMinuteHasPassed)
{
    t.system->playingTimeInMin = 3;
    t.system->realTimeStartPlayingGame = engine::Time::realtimeSinceStartup();
    // At 59.9 s nothing is added and the start time stays, so the next 0.1 s completes the same
    // minute. Adding minutes moves the start to the present, and the next span is measured from
    // there.
    t.Frame(59.9);
    t.system->CheckUpdateTimePlayingGame();
    EXPECT_EQ(t.system->playingTimeInMin, 3);
    t.Frame(0.1);
    t.system->CheckUpdateTimePlayingGame();
    EXPECT_EQ(t.system->playingTimeInMin, 4);
    EXPECT_FLOAT_EQ(t.system->realTimeStartPlayingGame, engine::Time::realtimeSinceStartup());
    t.Frame(100.0);
    t.system->CheckUpdateTimePlayingGame();
    EXPECT_EQ(t.system->playingTimeInMin, 6); // 1.67 minutes round to 2
}

TEST_F(KSystemSessionTest, SessionsPerDayStartAgainEachDay)
{
    KSystem& k = *t.system;
    k.trk_timeSpanToEnterGame = -1;
    k.trk_totalSessionPerDay = 0;
    k.IncreaseTrackingSessionPerDay(0); // below 1: nothing
    EXPECT_EQ(k.trk_timeSpanToEnterGame, -1);
    k.IncreaseTrackingSessionPerDay(1);
    EXPECT_EQ(k.trk_timeSpanToEnterGame, engine::Clock::Now().Ticks());
    k.IncreaseTrackingSessionPerDay(1);
    EXPECT_EQ(k.trk_totalSessionPerDay, 2);

    // 25 hours lead into another day whatever the hour of the first session, so the count restarts
    // at 1 instead of reaching 3. The last step below again comes 2 + 23 = 25 hours after its
    // day's first session.
    t.clock.Advance(TimeSpan::FromHours(25));
    k.IncreaseTrackingSessionPerDay(1);
    EXPECT_EQ(k.trk_totalSessionPerDay, 1);
    t.clock.Advance(TimeSpan::FromHours(2));
    k.IncreaseTrackingSessionPerDay(1);
    k.IncreaseTrackingSessionPerDay(2);
    EXPECT_EQ(k.trk_totalSessionPerDay, 4); // the second day keeps counting
    t.clock.Advance(TimeSpan::FromHours(23));
    k.IncreaseTrackingSessionPerDay(1);
    EXPECT_EQ(k.trk_totalSessionPerDay, 1);
}

TEST(KSystemCountdownTest, CountdownTexts)
{
    struct Case
    {
        float seconds;
        const char* minute;
        const char* second;
        const char* milli;
        const char* msms;
    };
    // The third text holds hundredths of a second, despite the name ParseMilisecond: 65.5 s is 1
    // minute, 5 seconds and 50 hundredths. Texts are zero-padded to two digits, so 12.05 gives 05
    // and not 5.
    const Case cases[] = {
        {65.5f, "01", "05", "50", "01:05:50"},   {12.0f, "00", "12", "00", "00:12:00"},
        {12.5f, "00", "12", "50", "00:12:50"},   {12.05f, "00", "12", "05", "00:12:05"},
        {605.25f, "10", "05", "25", "10:05:25"}, {0.0f, "00", "00", "00", "00:00:00"},
        {3599.5f, "59", "59", "50", "59:59:50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(KSystem::ParseMinute(c.seconds), c.minute);
        EXPECT_EQ(KSystem::ParseSecond(c.seconds), c.second);
        EXPECT_EQ(KSystem::ParseMilisecond(c.seconds), c.milli);
        EXPECT_EQ(KSystem::ParseToMSMS(c.seconds), c.msms);
    }
    // Beyond the range of the texts the values are held, never converted with undefined results.
    EXPECT_FALSE(KSystem::ParseToMSMS(3.0e38f).empty());
}

TEST_F(KSystemSessionTest, SoundsAfterARewardedVideoWaitAFrameUntilTheTimeout)
{
    KSystem& k = *t.system;
    k.needDelayAudioAfterCompleteAds = true;
    // The deadline is an absolute game time. After 2.0 s the wait still holds; at 2.0 + 1.2 = 3.2
    // s it is over, and the update clears the flag and sets the deadline to -1.
    k.timeoutDelayAudioAfterAds = engine::Time::time() + 3.0f;
    t.Run(2.0);
    k.UpdateDelayAudioWhenCompleteAds();
    EXPECT_TRUE(k.needDelayAudioAfterCompleteAds);
    t.Run(1.2);
    k.UpdateDelayAudioWhenCompleteAds();
    EXPECT_FALSE(k.needDelayAudioAfterCompleteAds);
    EXPECT_FLOAT_EQ(k.timeoutDelayAudioAfterAds, -1.0f);

    int played = 0;
    auto sound = [&played] { ++played; };
    engine::Component* owner = t.world.CreateObject("Grenade")->AddComponent<engine::Component>();
    // With the wait already cleared, the routine lets one frame pass, plays the sound and ends, so
    // a second frame adds nothing.
    owner->StartRoutine(KSystem::DelayPlaySound(sound));
    EXPECT_EQ(played, 0);
    t.Frame();
    EXPECT_EQ(played, 1);
    t.Frame();
    EXPECT_EQ(played, 1);
}

TEST_F(KSystemSessionTest, SmallTests)
{
    BattleConfig battle;
    battle.SpawnV2 = 1;
    battle.bossID = 0;
    EXPECT_TRUE(KSystem::IsUseZombieSpawnV2(&battle));
    battle.bossID = 20;
    EXPECT_FALSE(KSystem::IsUseZombieSpawnV2(&battle));
    battle.bossID = 0;
    battle.SpawnV2 = 0;
    EXPECT_FALSE(KSystem::IsUseZombieSpawnV2(&battle));
    EXPECT_FALSE(KSystem::IsUseZombieSpawnV2(nullptr));

    platform::PhoneSettings phone;
    // The limit itself still counts as low memory; one above it does not.
    phone.memory.availMem = KSystem::kLowRamConfig;
    {
        platform::ScopedPhoneOverride scoped(phone);
        EXPECT_TRUE(KSystem::isLowMemory());
    }
    phone.memory.availMem = KSystem::kLowRamConfig + 1;
    {
        platform::ScopedPhoneOverride scoped(phone);
        EXPECT_FALSE(KSystem::isLowMemory());
    }

    KSystem& k = *t.system;
    // A free user has no money recorded, no purchase counted and userType 0. The steps below break
    // one condition at a time and put it back, so each is shown to be enough alone.
    k.userData.purchasedMoney(0.0f);
    k.userData.userType = 0;
    k.purchasedCount = 0;
    EXPECT_TRUE(k.IsFreeUser());
    k.purchasedCount = 1;
    EXPECT_FALSE(k.IsFreeUser());
    k.purchasedCount = 0;
    k.userData.purchasedMoney(0.99f);
    EXPECT_FALSE(k.IsFreeUser());
    k.userData.purchasedMoney(0.0f);
    k.userData.userType = 1;
    EXPECT_FALSE(k.IsFreeUser());
}

TEST_F(KSystemSessionTest, DownloadScreenTextsAndTheStatusButton)
{
    KSystem& k = *t.system;
    EXPECT_EQ(k.GetDescriptionDownloadFake(7.0f), ""); // no tips yet
    k.staticLoadingCDNTextLocalize = {"a", "b", "c"};
    // A tip stays for 3 s and the list wraps round: the index is the whole part of time / 3,
    // modulo the number of tips. 8.0 gives 2, the third tip; 9.5 gives 3, which wraps to 0.
    EXPECT_EQ(k.GetDescriptionDownloadFake(0.0f), "a");
    EXPECT_EQ(k.GetDescriptionDownloadFake(2.9f), "a");
    EXPECT_EQ(k.GetDescriptionDownloadFake(3.0f), "b");
    EXPECT_EQ(k.GetDescriptionDownloadFake(8.0f), "c");
    EXPECT_EQ(k.GetDescriptionDownloadFake(9.5f), "a");
    k.downloadExtraDataLabel = "Downloading extra data";
    EXPECT_EQ(k.GetDownloadDataLable(), "Downloading extra data");

    std::vector<engine::Ref<engine::GameObject>> buttons;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* b = t.world.CreateObject("Button" + std::to_string(i));
        b->SetActive(false);
        buttons.emplace_back(b);
    }
    k.splashScreenControlButtons = buttons;
    k.OpenCheckingStatus();
    EXPECT_TRUE(buttons[3]->activeSelf());
    EXPECT_FALSE(buttons[0]->activeSelf());
}

TEST_F(KSystemSessionTest, UtilHelpersReadTheProfileAndTheGunMaterials)
{
    t.system->userData.inventory[5] = 7;
    EXPECT_EQ(KUtil::GetLevelItem(5), 7);
    // A downloaded gun skin brings the materials of its gun, each with the skin's suffix.
    EXPECT_EQ(KUtil::ConvertSkinNameToMaterialName("AC12_Gold"),
              (std::vector<std::string>{"AS50_Diff_Gold", "Mat_EF_AC13_Gold"}));
    // The part before the underscore is looked up, not copied: AC12 above leads to AS50_Diff and
    // Mat_EF_AC13. A gun with no known materials gives an empty optional, not an empty list.
    EXPECT_EQ(KUtil::ConvertSkinNameToMaterialName("SoundBreaker_Ice"),
              (std::vector<std::string>{"SoundBreaker_Diff_Ice"}));
    EXPECT_FALSE(KUtil::ConvertSkinNameToMaterialName("Crossbow_Gold").has_value());
}

// The registry picks the paying players' starter-offer tables by the player's profile.
TEST_F(KSystemSessionTest, APayingPlayerReadsThePayingPlayersStarterOffers)
{
    ConfigManager& config = ConfigManager::instance();
    ConfigPromoRule* paying = config.configPromoRule_PUser();
    ConfigPromoRule* free = config.configPromoRule_FUser();
    ASSERT_NE(paying, nullptr);
    ASSERT_NE(paying, free);
    t.system->userData.userType = 0;
    EXPECT_EQ(config.configPromoRule(), free);
    // The table is chosen on each call, so a changed userType takes effect at once, without
    // loading the configs again.
    t.system->userData.userType = 1;
    EXPECT_EQ(config.configPromoRule(), paying);
    t.system->userData.userType = 0;
}
