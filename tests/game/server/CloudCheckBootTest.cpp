// The start-up cloud check from the real splash scene against a local server peer: the splash's
// load and save roads through the comparison dialog, the automatic question after the games
// service's sign-in, and the reminder's sync dialog.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "game/core/KUtil.h"
#include "game/profile/FBDecode.h"
#include "game/profile/KXKeys.h"
#include "game/server/HttpClient.h"
#include "game/server/KClient.h"
#include "game/server/ServerConfigManager.h"
#include "game/server/ServerProfileCopy.h"
#include "game/server/SyncDialogs.h"
#include "peer/LocalServerPeer.h"
#include "peer/ProfileCopies.h"
#include "platform/games/GamesService.h"
#include "tests/game/map/PeerMapBoot.h"

namespace {

using S = SubCheckLoadDataState;
using D = DNAStatusSaveLoadWhenEntered;

const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class CloudCheckBoot : public PeerMapBoot
{
protected:
    void SetUp() override
    {
        StartPeer();
        games_.SetSigningKey(peer::DefaultAccountKey());
        games_.script.accountId = "g-0001";
    }
    // Steps frames, giving the sockets time between them, until `done` holds (bounded).
    bool Pump(const std::function<bool()>& done, int limit = 600) { return RunUntil(done, limit); }

    // The splash menu after the logos, in the start-up check's state, signed in.
    void BootToSplashMenu()
    {
        KSystem::after_initscene = false;
        ASSERT_TRUE(scenes.LoadScene(static_cast<int>(SceneID::Map)));
        ASSERT_TRUE(StepUntil([] { return KSystem::instance() != nullptr; }, 120));
        system = KSystem::instance();
        engine::GameObject* play = system->splashScreenControlButtons[0].Get();
        ASSERT_TRUE(Pump([play] { return play->activeInHierarchy(); }));
        ASSERT_EQ(system->gameCurState(), GameState::GAME_STATE_CHECK_SAVEGAME);
        // The games service's automatic sign-in, a second after the logos.
        ASSERT_TRUE(Pump([this] { return games_.IsAuthenticated(); }));
        ASSERT_EQ(system->userData.ggid, "g-0001");
        // ... and its ask whether the server keeps a copy.
        ASSERT_TRUE(Pump([this] { return system->isAlreadyAskUserDataOnCloud; }));
        box = KMessageBox::instance();
    }

    // The running profile's blob with a change, the profile itself left as it was.
    std::vector<uint8_t> LocalWith(int32_t cash, int32_t gold)
    {
        UserData& u = system->userData;
        const int32_t keptCash = u.gameMoney, keptGold = u.payMoney;
        u.gameMoney = cash;
        u.payMoney = gold;
        std::vector<uint8_t> blob = u.ToBinayData();
        u.gameMoney = keptCash;
        u.payMoney = keptGold;
        return blob;
    }
    void KeepOnServer(const std::vector<uint8_t>& blob)
    {
        // As the peer keeps a saved copy: the blob with its rank, gold and cash.
        peer::PeerStore::Profile copy;
        copy.blob = blob;
        FBDecode read;
        if (read.decode(std::span<const uint8_t>(blob))) {
            copy.level = read.getInt(KXKeys::KX_USERDATA_KEY_LEVEL, 0);
            copy.gold = read.getInt(KXKeys::KX_USERDATA_KEY_PAYMONEY, 0);
            copy.cash = read.getInt(KXKeys::KX_USERDATA_KEY_GAMEMONEY, 0);
        }
        ASSERT_TRUE(peer_.store().SaveProfile("g-0001", copy));
    }
    // Starts the check from the splash's load or save question and waits for what it shows.
    void StartCheck(bool load)
    {
        if (load)
            LoadFromCloud(*system);
        else
            SaveToCloud(*system);
        ASSERT_TRUE(box->isShowing);
        box->PressYes();
        EXPECT_EQ(system->checkingLoadDataState, S::CHECKLOADDATA_STATE_LOGIN);
    }
    CompareDataEvent* CompareShown()
    {
        GuiManager* g = GuiManager::Existing();
        CompareDataController* c = g ? g->compareDataGuiController.Get() : nullptr;
        CompareDataEvent* view = c ? c->view.Get() : nullptr;
        return view && view->gameObject()->activeInHierarchy() && view->isInitialData ? view : nullptr;
    }
    bool BoxSays(const std::string& caption) const { return box && box->isShowing && box->shownCaption == caption; }

    platform::HeadlessGamesService games_;
    platform::ScopedCurrentService<platform::GamesService> gamesOverride_{games_};
    KMessageBox* box = nullptr;
};

} // namespace

TEST_F(CloudCheckBoot, ANewerServerCopyIsComparedThenLoadedAndTheGameEntered)
{
    store.SetInt("SynDataAsk", 1); // no automatic question: the splash's load road alone
    BootToSplashMenu();
    // A player past the first tutorial, whose profile the game saves.
    system->userData.tutorialStep = KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
    const int32_t localCash = system->userData.gameMoney;
    const int32_t localGold = system->userData.payMoney;

    // The same profile on both sides: nothing to choose, the check succeeds at once.
    KeepOnServer(system->userData.ToBinayData());
    StartCheck(true);
    ASSERT_TRUE(Pump([&] { return BoxSays("Load data from cloud successful."); }));
    EXPECT_EQ(CompareShown(), nullptr);
    EXPECT_TRUE(system->userData.isSynchonized);
    box->Hide();
    system->userData.isSynchonized = false;

    // More cash and less gold on the server: the server column is coloured, the local one not.
    KeepOnServer(LocalWith(localCash + 5000, localGold > 0 ? localGold - 1 : 0));
    StartCheck(true);
    ASSERT_TRUE(Pump([&] { return CompareShown() != nullptr; }));
    CompareDataEvent* compare = CompareShown();
    EXPECT_EQ(compare->labelSaveLoad->text(), "Load");
    EXPECT_EQ(compare->dataCloud[1]->text(), KUtil::GetStringFormatNum(localCash + 5000));
    EXPECT_EQ(compare->dataLocal[1]->text(), KUtil::GetStringFormatNum(localCash));
    EXPECT_EQ(compare->dataCloud[1]->color(), kGreen);
    if (localGold > 0) {
        EXPECT_EQ(compare->dataCloud[2]->color(), kRed);
    }
    EXPECT_EQ(compare->dataCloud[3]->color(), engine::Color::white());
    EXPECT_EQ(compare->dataLocal[1]->color(), engine::Color::white());
    EXPECT_EQ(system->userData.gameMoney, localCash) << "nothing is applied before the choice";

    ASSERT_TRUE(engine::UICamera::Tap(compare->btnGroup->transform()->Find("BtnSaveLoad")->gameObject()));
    ASSERT_TRUE(Pump([&] { return BoxSays("Load data from cloud successful."); }));
    EXPECT_EQ(system->userData.gameMoney, localCash + 5000);
    EXPECT_EQ(store.GetString("gameMoney"), std::to_string(localCash + 5000)) << "the local save holds it";
    EXPECT_EQ(store.GetInt("isAskedLoadData"), 1);
    box->PressYes();
    EXPECT_EQ(system->enterGameStatus, D::LOAD_SUCCESS);
    EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_LOADING_MAP);
}

TEST_F(CloudCheckBoot, ANewerLocalProfileIsComparedThenSavedAndCancelEndsTheCheck)
{
    store.SetInt("SynDataAsk", 1);
    BootToSplashMenu();
    system->userData.gameMoney = 9000;
    KeepOnServer(LocalWith(100, system->userData.payMoney));

    // Cancel: the check ends as cancelled, nothing is sent.
    StartCheck(false);
    ASSERT_TRUE(Pump([&] { return CompareShown() != nullptr; }));
    CompareDataEvent* compare = CompareShown();
    EXPECT_EQ(compare->labelSaveLoad->text(), "Save");
    EXPECT_EQ(compare->dataLocal[1]->color(), kGreen);
    EXPECT_EQ(compare->dataCloud[1]->color(), engine::Color::white());
    // The dialog stands over the splash menu and takes the taps that miss its buttons: a tap on
    // its rows where Play lies under them presses nothing of the menu.
    engine::GameObject* play = system->splashScreenControlButtons[0].Get();
    ASSERT_TRUE(play->activeInHierarchy());
    engine::GameObject* hit = engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*play));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform()->IsChildOf(compare->transform())) << hit->name();
    ASSERT_TRUE(engine::UICamera::Tap(compare->btnGroup->transform()->Find("BtnCancel")->gameObject()));
    EXPECT_TRUE(BoxSays("Save data was canceled."));
    EXPECT_EQ(CompareShown(), nullptr);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 100);
    box->Hide();

    StartCheck(false);
    ASSERT_TRUE(Pump([&] { return CompareShown() != nullptr; }));
    ASSERT_TRUE(engine::UICamera::Tap(CompareShown()->btnGroup->transform()->Find("BtnSaveLoad")->gameObject()));
    ASSERT_TRUE(Pump([&] { return BoxSays("Save data to cloud successful."); }));
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 9000);
    EXPECT_TRUE(system->userData.isSynchonized);
    box->PressYes();
    EXPECT_EQ(system->enterGameStatus, D::SAVE_SUCCESS);
}

TEST_F(CloudCheckBoot, EveryFailedCheckTellsTheFailureAndKeepsTheLocalProfile)
{
    store.SetInt("SynDataAsk", 1);
    BootToSplashMenu();
    const int32_t cash = system->userData.gameMoney;
    const std::string failed = "Failed to load data or there is no data on cloud.";
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no copy on the server", [] {}},
        {"a damaged copy",
         [&] {
             KeepOnServer({0xff, 0x01, 0x02});
         }},
        {"sign-in refused",
         [&] {
             games_.SignOut();
             games_.script.signIn = platform::HeadlessGamesService::SignIn::Refuse;
         }},
        {"the server does not answer in time",
         [&] {
             games_.script.signIn = platform::HeadlessGamesService::SignIn::Accept;
             games_.SignInNow("g-0001");
             peer::Scenario scenario;
             std::string error;
             ASSERT_TRUE(peer::Scenario::Parse(R"({"routes": {"103": {"fault": {"kind": "hang"}}}})", scenario, error));
             peer_.SetScenario(scenario);
             HttpClient::instance()->waitTime = 0.5f;
         }},
        {"the server is down",
         [&] {
             peer_.SetScenario(peer::Scenario{});
             transport_.CloseIdleConnections();
             peer_.Stop();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        StartCheck(true);
        ASSERT_TRUE(Pump([&] { return BoxSays(failed); }));
        EXPECT_EQ(CompareShown(), nullptr);
        EXPECT_EQ(system->userData.gameMoney, cash);
        EXPECT_FALSE(system->userData.isSynchonized);
        box->Hide();
    }
    EXPECT_FALSE(store.HasKey("isAskedLoadData"));
    // The last failure's OK still enters the game, as a failed load.
    StartCheck(true);
    ASSERT_TRUE(Pump([&] { return BoxSays(failed); }));
    box->PressYes();
    EXPECT_EQ(system->enterGameStatus, D::LOAD_FAIL);
    EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_LOADING_MAP);
}

TEST_F(CloudCheckBoot, TheAutomaticQuestionLoadsTheServerCopyIntoTheGame)
{
    // A copy kept by another device of the same account.
    UserData other;
    other.gameMoney = 4242;
    other.level = 3;
    KeepOnServer(other.ToBinayData());
    BootToSplashMenu();
    // After the sign-in the server is asked; the copy found is offered.
    ASSERT_TRUE(Pump([&] { return box->isShowing && box->shownType == KMessageType::Question; }));
    EXPECT_EQ(system->crtLevelOnCloud, 3);
    EXPECT_EQ(system->crtCashOnCloud, 4242);
    EXPECT_NE(box->shownCaption.find(GetTextSpecialRank(*system, 3)), std::string::npos);
    box->PressYes();
    ASSERT_TRUE(Pump([&] { return box->isShowing && box->GroupGDPRQuestion->activeInHierarchy(); }));
    EXPECT_EQ(system->userData.gameMoney, 4242);
    ASSERT_TRUE(engine::UICamera::Tap(box->GroupGDPRQuestion->transform()->Find("BtnYes")->gameObject()));
    EXPECT_TRUE(system->isLoadCloudBefore);
    EXPECT_EQ(store.GetInt("isAskedLoadData"), 1);
    ASSERT_TRUE(Pump([&] { return system->gameCurState() == GameState::GAME_STATE_LOADING_MAP; }));
}

TEST_F(CloudCheckBoot, AFailedLoadFromTheQuestionShowsTheSplashButtonsAgain)
{
    store.SetInt("SynDataAsk", 1);
    BootToSplashMenu();
    KeepOnServer({0xff, 0x01, 0x02});
    system->crtLevelOnCloud = 4;
    QuickEnterGameByLoadDataFromCloud(*system, false, {});
    engine::GameObject* play = system->splashScreenControlButtons[0].Get();
    EXPECT_FALSE(play->activeSelf());
    ASSERT_TRUE(Pump([&] { return box->isShowing && box->shownType == KMessageType::OKBtnOnly; }));
    EXPECT_EQ(box->shownCaption, KUtil::GetString(5229));
    box->PressYes();
    EXPECT_TRUE(play->activeSelf());
    EXPECT_TRUE(system->splashScreenControlButtons[1]->activeSelf());
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_CHECK_SAVEGAME);
}

TEST_F(CloudCheckBoot, TheReminderOpensTheSyncDialogWhoseUploadKeepsTheProfileOnTheServer)
{
    store.SetInt("SynDataAsk", 1);
    BootToSplashMenu();
    system->userData.gameMoney = 3210;
    system->isAlreadyAskUserDataOnCloud = false;

    // The reminder's yes: the server is asked, then the dialog shows both sides.
    QuickRemindSyncDataWhenCompleteBattle(*system);
    ASSERT_TRUE(box->isShowing);
    EXPECT_EQ(box->shownCaption, KUtil::GetString(5619));
    box->PressYes();
    EXPECT_EQ(store.GetInt("syncCancelCounter"), 1);
    GuiManager* g = GuiManager::Existing();
    ASSERT_TRUE(Pump([&] {
        SyncDataController* c = g->guiSyncDataController.Get();
        return c && c->view && c->view->gameObject()->activeInHierarchy();
    }));
    SyncDataGui* sync = g->guiSyncDataController->view.Get();
    EXPECT_TRUE(system->isAlreadyAskUserDataOnCloud);
    EXPECT_EQ(sync->localCashes->text(), "3210");
    // No copy yet: the server column tells so.
    EXPECT_EQ(sync->cloudNoDataInfo->transform()->localScale().x, 1.0f);
    EXPECT_EQ(sync->cloudGroupInfo->transform()->localScale().x, 0.0f);

    ASSERT_TRUE(engine::UICamera::Tap(sync->localAction->gameObject()));
    ASSERT_TRUE(box->isShowing);
    EXPECT_EQ(box->shownCaption, KUtil::ParseString(5215, GetTextSpecialRank(*system, system->userData.level)));
    box->PressYes();
    EXPECT_EQ(sync->currentSyncType, SyncDataGui::SyncType::Upload);
    EXPECT_FALSE(sync->localAction->gameObject()->activeSelf());
    EXPECT_TRUE(sync->localWaiting->activeSelf());
    // A second press while busy does nothing.
    sync->OnDownloadDataFromCloud_Click();
    EXPECT_FALSE(box->isShowing);
    ASSERT_TRUE(Pump([&] { return BoxSays("Game successfully saved."); }));
    ASSERT_TRUE(peer_.store().LoadProfile("g-0001"));
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 3210);
    EXPECT_TRUE(system->userData.isSynchonized);
    box->PressYes();
    EXPECT_FALSE(sync->gameObject()->activeInHierarchy());

    // Answered once: never again, and a synchronised player is not reminded at all.
    system->userData.isSynchonized = false;
    QuickRemindSyncDataWhenCompleteBattle(*system);
    EXPECT_FALSE(box->isShowing);
}

TEST_F(CloudCheckBoot, AFailedLoadFromTheTutorialsQuestionLetsTheTutorialGoOn)
{
    store.SetInt("SynDataAsk", 1);
    BootToSplashMenu();
    KeepOnServer({0xff, 0x01, 0x02});
    // The tutorial's question was answered yes: the load is pending and the map holds its popups.
    ControlMap2D* map = GuiManager::Existing()->bigMap.Get();
    ASSERT_NE(map, nullptr);
    map->waitForPopupLoadData = true;
    KTutorialManager::callLoadGameFromTutorial = true;
    QuickEnterGameByLoadDataFromCloud(*system, true, {});
    ASSERT_TRUE(Pump([&] { return box->isShowing && box->shownType == KMessageType::OKBtnOnly; }));
    EXPECT_EQ(box->shownCaption, KUtil::GetString(5229));
    EXPECT_TRUE(KTutorialManager::callLoadGameFromTutorial);
    EXPECT_TRUE(map->waitForPopupLoadData);
    box->PressYes();
    // Nothing is pending any more: the map's popups come again, and a later save or load is no
    // tutorial's.
    EXPECT_FALSE(KTutorialManager::callLoadGameFromTutorial);
    EXPECT_FALSE(map->waitForPopupLoadData);
}

// Two devices on one account: this one's copy was saved over from the other since. Its next save
// is refused, nothing is written over, and the sync dialog puts both copies side by side; the
// player's choice of this device's profile then replaces the copy shown.
TEST_F(CloudCheckBoot, ASaveOverAnotherDevicesNewerCopyOpensTheSyncDialogWithBothCopies)
{
    store.SetInt("SynDataAsk", 1);
    BootToSplashMenu();
    KClient* server = system->client.Get();
    ASSERT_NE(server, nullptr);
    system->userData.gameMoney = 1111;
    std::optional<int> first;
    server->SaveUserData([&](int r) { first = r; }, true);
    ASSERT_TRUE(Pump([&] { return first.has_value(); }));
    ASSERT_EQ(first, 1);
    ASSERT_TRUE(system->userData.isSynchonized);
    const int32_t revision = peer_.store().LoadProfile("g-0001")->revision;

    UserData other;
    other.level = 9;
    other.gameMoney = 7777;
    other.payMoney = 55;
    ASSERT_TRUE(peer_.store().SaveProfile("g-0001", {other.ToBinayData(), 9, 55, 7777, revision + 1}));

    system->userData.gameMoney = 2222;
    std::optional<int> second;
    server->SaveUserData([&](int r) { second = r; });
    ASSERT_TRUE(Pump([&] { return second.has_value(); }));
    EXPECT_EQ(second, SaveLoadResultCode::FAILED);
    EXPECT_FALSE(system->userData.isSynchonized);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 7777);
    GuiManager* g = GuiManager::Existing();
    ASSERT_TRUE(Pump([&] {
        SyncDataController* c = g->guiSyncDataController.Get();
        return c && c->view && c->view->gameObject()->activeInHierarchy();
    }));
    SyncDataGui* sync = g->guiSyncDataController->view.Get();
    EXPECT_EQ(sync->localCashes->text(), "2222");
    EXPECT_EQ(sync->cloudCashes->text(), "7777");
    EXPECT_EQ(sync->cloudGolds->text(), "55");
    EXPECT_EQ(sync->cloudGroupInfo->transform()->localScale().x, 1.0f);

    // The player keeps this device's profile.
    ASSERT_TRUE(engine::UICamera::Tap(sync->localAction->gameObject()));
    ASSERT_TRUE(box->isShowing);
    box->PressYes();
    ASSERT_TRUE(Pump([&] { return BoxSays("Game successfully saved."); }));
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 2222);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->revision, revision + 2);
    EXPECT_TRUE(system->userData.isSynchonized);
    box->PressYes();
    EXPECT_FALSE(sync->gameObject()->activeInHierarchy());
}
