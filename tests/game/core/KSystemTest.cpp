#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/input/Input.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/server/KClient.h"
#include "game/services/GPGSManager.h"
#include "platform/games/GamesService.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/KMessageBox.h"

namespace {

using GS = GameState;
constexpr double kFrame = 1.0 / 30.0;

// A world with the central game object on its own, driven frame by frame.
class KSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KTutorialManager::isTutorialPlay = false;
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    }
    void TearDown() override
    {
        KTutorialManager::isTutorialPlay = false;
        engine::Time::timeScale(1.0f);
    }
    void Frame() { world.Step(kFrame); }
    // Frames 1 to 3 of a start: init, then the requirement check, then the splash menu.
    void ToSplashMenu()
    {
        Frame();
        Frame();
        Frame();
        ASSERT_EQ(system->gameCurState(), GS::GAME_STATE_CHECK_SAVEGAME);
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    platform::HeadlessGamesService games;
    platform::ScopedCurrentService<platform::GamesService> gamesOverride{games};
    engine::World world;
    KSystem* system = nullptr;
};

} // namespace

TEST_F(KSystemTest, InstanceIsNeverCreatedBeforeTheSplashScene)
{
    engine::World empty;
    const size_t before = empty.objectCount();
    EXPECT_EQ(KSystem::instance(), nullptr);
    EXPECT_EQ(empty.objectCount(), before);
}

TEST_F(KSystemTest, CreationSetsSplashAndTheFirstThreeFramesRunInitThenTheTwoChecks)
{
    EXPECT_TRUE(KSystem::after_initscene);
    EXPECT_EQ(system->gameCurState(), GS::GAME_STATE_SPLASH);
    EXPECT_EQ(system->gameNextState, GS::GAME_STATE_SPLASH);
    EXPECT_EQ(system->userData.newUserVersion, 9);
    EXPECT_TRUE(system->isDataLoadOK);

    Frame(); // frame 1: first frame requests the check; the step only initialises
    EXPECT_TRUE(system->had_init_system);
    EXPECT_TRUE(system->IsNewRegisterUser);
    EXPECT_EQ(system->gameNextState, GS::GAME_STATE_CHECK_REQUIREMENT);
    EXPECT_EQ(system->gameCurState(), GS::GAME_STATE_SPLASH);
    EXPECT_FALSE(system->buildVersionStr.empty());

    Frame(); // frame 2
    EXPECT_EQ(system->gameCurState(), GS::GAME_STATE_CHECK_REQUIREMENT);
    EXPECT_EQ(system->gameNextState, GS::GAME_STATE_CHECK_SAVEGAME);
    Frame(); // frame 3
    EXPECT_EQ(system->gameCurState(), GS::GAME_STATE_CHECK_SAVEGAME);
    EXPECT_EQ(system->gameOldState, GS::GAME_STATE_CHECK_REQUIREMENT);
}

TEST_F(KSystemTest, AReturningPlayerIsNotNewAndAProfileLoadDatesAStampBackThreeDays)
{
    store.SetInt("SessionId", 42);
    engine::World second;
    KSystem* returning = second.CreateObject("KSystem2")->AddComponent<KSystem>();
    (void)returning;
    second.Step(kFrame);
    EXPECT_FALSE(returning->IsNewRegisterUser);

    // isLoadData with an existing session and no stamp: now less three days.
    engine::World third;
    engine::GameObject* go = third.CreateObject("KSystem3");
    go->SetActive(false);
    KSystem* loaded = go->AddComponent<KSystem>();
    loaded->isLoadData = true;
    go->SetActive(true);
    const int64_t now = engine::Clock::Now().Ticks();
    EXPECT_EQ(loaded->userData.sessionId, 42);
    EXPECT_NEAR(static_cast<double>(now - loaded->userData.firstStartTime),
                static_cast<double>(3 * engine::TimeSpan::TicksPerDay), 1e7);
    EXPECT_EQ(store.GetString("FirstStartTime"), std::to_string(loaded->userData.firstStartTime));
}

TEST_F(KSystemTest, RequestSequencesApplyOnlyTheLastAndOncePerFrame)
{
    ToSplashMenu();
    struct Case
    {
        std::vector<GS> before; // states walked through first, one per frame
        std::vector<GS> requests; // all made within one frame
        GS applied;
        bool entryRuns;
    };
    const Case cases[] = {
        {{GS::GAME_STATE_ACTION_PHRASE}, {GS::GAME_STATE_IGM, GS::GAME_STATE_ACTION_PHRASE}, GS::GAME_STATE_ACTION_PHRASE,
         false},
        {{GS::GAME_STATE_ACTION_PHRASE}, {GS::GAME_STATE_ACTION_PHRASE, GS::GAME_STATE_IGM}, GS::GAME_STATE_IGM, true},
        {{GS::GAME_STATE_MAP}, {GS::GAME_STATE_MAP}, GS::GAME_STATE_MAP, false},
        {{GS::GAME_STATE_MAP}, {GS::GAME_STATE_IGM, GS::GAME_STATE_MAP, GS::GAME_STATE_ACTION_PHRASE},
         GS::GAME_STATE_ACTION_PHRASE, true},
    };
    // The automatic player is switched on so that a state entry schedules its next decision.
    system->autoPlay()->isAutoProcessMission = true;
    for (const Case& c : cases) {
        for (GS s : c.before) {
            system->SwitchState(s);
            Frame();
        }
        const GS oldApplied = system->gameCurState();
        system->autoPlay()->needchecknewaction = false;
        for (GS s : c.requests)
            system->SwitchState(s);
        Frame();
        EXPECT_EQ(system->gameCurState(), c.applied);
        // The property's setter (and with it the entry) only runs for a real change.
        EXPECT_EQ(system->autoPlay()->needchecknewaction, c.entryRuns);
        if (c.entryRuns) {
            EXPECT_EQ(system->gameOldState, oldApplied);
        }
    }
}

TEST_F(KSystemTest, InGameMenuPausesAndResumingRestoresTheTimeScale)
{
    ToSplashMenu();
    system->SwitchState(GS::GAME_STATE_ACTION_PHRASE);
    Frame();
    engine::Time::timeScale(0.5f);
    system->SwitchState(GS::GAME_STATE_IGM);
    Frame();
    EXPECT_TRUE(system->isGamePaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(system->curTimeScale, 0.5f);
    system->SwitchState(GS::GAME_STATE_ACTION_PHRASE);
    Frame();
    EXPECT_FALSE(system->isGamePaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);

    // Leaving the battle from the menu restores it too, and marks the battle ended.
    system->SwitchState(GS::GAME_STATE_IGM);
    Frame();
    system->SwitchState(GS::GAME_STATE_LOADING_MAP);
    Frame();
    EXPECT_FALSE(system->isGamePaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_TRUE(system->endBattle);
}

TEST_F(KSystemTest, BackKeyBranches)
{
    ToSplashMenu();
    // A frame with the back key pressed; the release is taken on an idle frame after it.
    auto backFrame = [this] {
        world.inputQueue().KeyDown(engine::KeyCode::Escape);
        Frame();
        world.inputQueue().KeyUp(engine::KeyCode::Escape);
        Frame();
    };
    // On the splash menu the back key asks to exit; the step goes on.
    system->SwitchState(GS::GAME_STATE_MAP);
    backFrame();
    EXPECT_EQ(system->exitQuestions, 1);
    EXPECT_EQ(system->gameCurState(), GS::GAME_STATE_MAP);

    // A screen with a back handler takes the key: nothing else happens that frame.
    engine::GameObject* dialog = world.CreateObject("Dialog");
    system->listBtnBack.push_back(dialog);
    world.inputQueue().KeyDown(engine::KeyCode::Escape);
    system->SwitchState(GS::GAME_STATE_LOADING_SENCE);
    Frame();
    EXPECT_EQ(system->gameCurState(), GS::GAME_STATE_MAP);
    EXPECT_EQ(system->exitQuestions, 1);
    system->listBtnBack.clear();
    system->SwitchState(GS::GAME_STATE_MAP);
    world.inputQueue().KeyUp(engine::KeyCode::Escape);
    Frame();

    // During a tutorial: the toast and nothing else that frame.
    KTutorialManager::isTutorialPlay = true;
    world.inputQueue().KeyDown(engine::KeyCode::Escape);
    system->SwitchState(GS::GAME_STATE_LOADING_SENCE);
    Frame();
    EXPECT_EQ(system->lastNotify, "In tutorial mode, can't exit.");
    EXPECT_EQ(system->gameCurState(), GS::GAME_STATE_MAP);
    KTutorialManager::isTutorialPlay = false;
    system->SwitchState(GS::GAME_STATE_MAP);
    world.inputQueue().KeyUp(engine::KeyCode::Escape);
    Frame();

    // On the map without the map object shown: no exit question; the request is applied.
    world.inputQueue().KeyDown(engine::KeyCode::Escape);
    system->SwitchState(GS::GAME_STATE_LOADING_SENCE);
    Frame();
    EXPECT_EQ(system->exitQuestions, 1);
    EXPECT_EQ(system->gameCurState(), GS::GAME_STATE_LOADING_SENCE);
}

TEST_F(KSystemTest, CloudLoadAndSaveSubStepsTellAFailureAndStillEnterTheGame)
{
    // Signed out, the server client refuses at once; the next frame's step tells the failure.
    // (Successful loads and saves are played against the local server peer in the server tests.)
    ToSplashMenu();
    KClient* server = world.CreateObject("Client")->AddComponent<KClient>();
    system->client = server;
    using S = SubCheckLoadDataState;
    using D = DNAStatusSaveLoadWhenEntered;
    struct Case
    {
        bool load;
        const char* caption;
        D status;
    };
    const Case cases[] = {
        {true, "Failed to load data or there is no data on cloud.", D::LOAD_FAIL},
        {false, "Failed to save data to cloud.", D::SAVE_FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        KMessageBox* box = KMessageBox::instance();
        box->Hide();
        system->enterGameStatus = D::NONE;
        system->isConfirmedLoadData = c.load;
        system->checkingLoadDataState = S::CHECKLOADDATA_STATE_LOADDATA;
        Frame(); // the request, refused at once
        Frame(); // the result box
        ASSERT_TRUE(box->isShowing);
        EXPECT_EQ(box->shownType, KMessageType::OKBtnOnly);
        EXPECT_EQ(box->shownCaption, c.caption);
        box->PressYes();
        EXPECT_EQ(system->enterGameStatus, c.status);
        EXPECT_EQ(system->gameNextState, GS::GAME_STATE_LOADING_MAP);
        EXPECT_TRUE(system->_callEnterGameTrigger);
        EXPECT_FALSE(box->isShowing);
        system->gameNextState = GS::GAME_STATE_CHECK_SAVEGAME; // stay on the menu for the next case
    }
    EXPECT_EQ(server->requests, 0);
    EXPECT_FALSE(store.HasKey("isAskedLoadData"));
}

TEST_F(KSystemTest, SignInFailureEndsInTheFailedLoadBox)
{
    ToSplashMenu();
    games.script.signIn = platform::HeadlessGamesService::SignIn::Refuse;
    system->checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_LOGIN;
    Frame();
    EXPECT_EQ(KMessageBox::instance()->shownCaption, "Please wait");
    // The service's refusal comes at the start of the next frame, whose step shows the failure.
    Frame();
    EXPECT_NE(system->checkingLoadDataState, SubCheckLoadDataState::CHECKLOADDATA_STATE_OPENCOMPAREDATA);
    EXPECT_EQ(KMessageBox::instance()->shownCaption, "Failed to load data or there is no data on cloud.");
}

TEST_F(KSystemTest, SyncResultFailedIsReportedAsAFailure)
{
    using D = DNAStatusSaveLoadWhenEntered;
    struct Case
    {
        CheckSaveLoadResult ret;
        bool load;
        D status;
    };
    const Case cases[] = {
        {CheckSaveLoadResult::SUCCESS, true, D::LOAD_SUCCESS}, {CheckSaveLoadResult::FAILED, true, D::LOAD_FAIL},
        {CheckSaveLoadResult::FAILED, false, D::SAVE_FAIL},    {CheckSaveLoadResult::CANCEL, true, D::LOAD_CANCEL},
        {CheckSaveLoadResult::CANCEL, false, D::SAVE_CANCEL},
    };
    for (const Case& c : cases) {
        system->enterGameStatus = D::NONE;
        system->isConfirmedLoadData = c.load;
        system->OnCheckSaveGameComplete(c.ret);
        if (c.ret == CheckSaveLoadResult::CANCEL) {
            EXPECT_EQ(KMessageBox::instance()->shownCaption,
                      c.load ? "Load data was canceled." : "Save data was canceled.");
            KMessageBox::instance()->PressYes();
        }
        EXPECT_EQ(system->enterGameStatus, c.status);
    }
}

TEST_F(KSystemTest, PlayEntersTheGameAndTheEnterGameWorkRunsOnce)
{
    ToSplashMenu();
    store.SetInt("GDPRCounter", 0); // the data policy was accepted before: no notice
    system->SuperMenuPlay();
    EXPECT_TRUE(system->isClickPlay);
    EXPECT_EQ(system->gameNextState, GS::GAME_STATE_LOADING_MAP);
    EXPECT_EQ(system->enterGameStatus, DNAStatusSaveLoadWhenEntered::NONE);
    const int sessions = system->trk_totalSessionPerDay;
    system->CallEnterGameTrigger();
    system->CallEnterGameTrigger();
    EXPECT_EQ(system->trk_totalSessionPerDay, sessions + 1);
    EXPECT_EQ(system->userData.equipedItems.at(0), 2);
    EXPECT_EQ(system->userData.equipedItems.at(1), 1);
}

TEST(KSystemVersionTest, VersionsCompareNumberByNumber)
{
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"2.10.0", "3.0.0", -1}, {"3.0.0", "2.10.0", 1}, {"1.2", "1.2.0", 0},   {"1.2.1", "1.2", 1},
        {"10.0.3", "9.9.9", 1},  {"2.5.1", "2.5.1", 0},  {"0.9", "0.10", -1},   {"", "0", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KSystem::CompareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;

    EXPECT_EQ(KSystem::VersionToInt("2.5.1"), 251);
    EXPECT_EQ(KSystem::VersionToInt("10.0.3"), 1003);
    EXPECT_EQ(KSystem::VersionToInt("1.x"), 0);
    EXPECT_EQ(KSystem::VersionToInt("99999.99999.9"), 0); // beyond 32 bits: no number
}

TEST(KSystemLanguageTest, PhoneLanguageMapsToThePermissionLanguage)
{
    using P = PermissionLanguage;
    const std::pair<const char*, P> cases[] = {
        {"Portuguese", P::Brazil},  {"Chinese", P::English},           {"Greek", P::English},
        {"French", P::French},      {"ChineseSimplified", P::SChinese}, {"ChineseTraditional", P::TChinese},
        {"Indonesian", P::Indonesia}, {"Vietnamese", P::Vietnam},      {"Korean", P::Korean},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(KSystem::SystemLanguageFromName(name), expected) << name;
}

TEST(KSystemDeviceTest, DeviceTierAndNarrowScreens)
{
    engine::World world;
    engine::DeviceSettings device;
    device.performanceLevel = engine::PerformanceLevel::Medium;
    device.screenWidth = 1600;
    device.screenHeight = 1000; // exactly 1.6
    engine::ScopedDeviceOverride scoped(device);
    KSystem::CheckSystemInfo();
    EXPECT_EQ(KSystem::supportedLODs, (std::vector<ModelLOD>{ModelLOD::Med, ModelLOD::Lo}));
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.03f);
    KSystem* system = world.CreateObject("K")->AddComponent<KSystem>();
    EXPECT_FLOAT_EQ(system->scaleGO(), 1.0f);
    system->OKChangeRes();
    EXPECT_EQ(engine::Device::Current().screenHeight, 1000);
}

TEST(KSystemLanguageTest, LanguageFromThePhoneAndFromTheCountry)
{
    engine::World world;
    engine::DeviceSettings device;
    device.systemLanguage = "French";
    engine::ScopedDeviceOverride scoped(device);
    KSystem* system = world.CreateObject("K")->AddComponent<KSystem>();
    system->ResetLangByPhoneLang();
    EXPECT_EQ(system->userData.langUse, static_cast<int>(Country_Use_Lang::FR));
    EXPECT_FALSE(system->userData.countryCode.empty());

    // The country applies only to a profile without one, once both flags are set.
    system->userData.countryCode.clear();
    system->countryAutoDetect = "VN";
    system->isAutoCountry = true;
    system->ResetLang(0);
    EXPECT_TRUE(system->userData.countryCode.empty()); // the profile's country is not loaded yet
    system->isLoadedCountry = true;
    system->ResetLang(0);
    EXPECT_EQ(system->userData.countryCode, "VN");
    EXPECT_EQ(system->userData.langUse, static_cast<int>(Country_Use_Lang::VN));
    system->countryAutoDetect = "DE";
    system->ResetLang(0);
    EXPECT_EQ(system->userData.countryCode, "VN");
}
