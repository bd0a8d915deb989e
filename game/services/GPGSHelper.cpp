/*
 * Runs the automatic sign-in and the question about loading the server copy, and wraps the
 * platform's games service for leaderboards and achievements. FrameUpdate waits out the logo and
 * calls Init once; the answer goes to OnAutoSignIn, from there to the game server, then through
 * OnAskUserDataReply to AskLoadDataWaiting, which polls until the game is in a state that settles
 * when to ask. Two stored keys carry refusals across runs: one stops the sign-in, the other the
 * question. GameCenterMng and GameCenterSingleton stand apart from this chain and share only the
 * games service with it.
 */
#include "game/services/GPGSHelper.h"

#include <span>
#include <utility>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/profile/FBDecode.h"
#include "game/server/HttpClient.h"
#include "game/server/KClient.h"
#include "game/server/ServerProfileCopy.h"
#include "game/services/GPGSManager.h"
#include "game/ui/KMessageBox.h"
#include "platform/games/GamesService.h"

GPGSHelper::GPGSHelper() = default;

void GPGSHelper::FrameUpdate()
{
    const KSystem* system = KSystem::instance();
    if (!system || system->isGameLogoShowing)
        return;
    if (delayInitFrameCounter == -2.0f)
        return;
    const float now = engine::Time::time();
    // The first frame after the logo only sets the time: at 12.0 it stores 13.0, and the first
    // frame later than 13.0 signs in.
    if (delayInitFrameCounter == -1.0f) {
        delayInitFrameCounter = now + 1.0f;
        return;
    }
    if (delayInitFrameCounter < now) {
        // Marked done before Init runs, so an early return there, for instance with no network,
        // also ends the attempt for this run.
        delayInitFrameCounter = -2.0f;
        Init();
    }
}

void GPGSHelper::Init()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isNetworkAvailable())
        return;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (store.HasKey(KEY_IGNORE_AUTO_LOGIN)) {
        ignoredLoginCounter = store.GetInt(KEY_IGNORE_AUTO_LOGIN);
        // One stored failure reaches the limit of 1, and the 10 that GPGSManager::SignOut stores
        // exceeds it, so either blocks the automatic sign-in.
        if (ignoredLoginCounter >= maxIgnoreLoginToCancelAutoLogin)
            return;
    }
    if (!system->gPGSManager)
        return;
    CDebug::Log("GPGSHelper: automatic sign-in");
    engine::Ref<GPGSHelper> self(this);
    // The answer can come later, so the helper is looked up through the Ref and tested for null
    // then.
    system->gPGSManager->SignIn([self](GPGSResult result) {
        if (GPGSHelper* helper = self.Get())
            helper->OnAutoSignIn(result);
    });
}

void GPGSHelper::OnAutoSignIn(int32_t result)
{
    KSystem* system = KSystem::instance();
    if (result != GPGSResult::SUCCESS) {
        // Saturates instead of overflowing. Starting from 0, one failure stores 1, which is enough
        // for Init to return early in the next run.
        ignoredLoginCounter = ignoredLoginCounter < INT32_MAX ? ignoredLoginCounter + 1 : ignoredLoginCounter;
        engine::KeyValueStore& store = engine::KeyValueStore::Current();
        store.SetInt(KEY_IGNORE_AUTO_LOGIN, ignoredLoginCounter);
        store.Save();
        return;
    }
    if (!system)
        return;
    // Signed in on the splash menu: its cloud load and save buttons can be used.
    if (system->gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME && system->goSuperMenu && !system->isClickPlay) {
        if (engine::GameObject* load = system->btnLoad.Get())
            load->SetActive(true);
        if (engine::GameObject* save = system->btnSave.Get())
            save->SetActive(true);
    }
    // A paired profile needs no question. GPGSManager clears this flag when a different account
    // signs in, which lets the request through again.
    if (system->userData.isSynchonized)
        return;
    KClient* server = system->client.Get();
    if (!server)
        return;
    engine::Ref<GPGSHelper> self(this);
    // GPGSManager::SignIn fills in ggid before it reports success, so the request carries the
    // account that has just signed in.
    server->DoAskUserDataVisible(system->userData.ggid, [self](int32_t code, const std::vector<uint8_t>& reply) {
        if (GPGSHelper* helper = self.Get())
            helper->OnAskUserDataReply(code, reply);
    });
}

void GPGSHelper::OnAskUserDataReply(int32_t code, const std::vector<uint8_t>& reply)
{
    FBDecode message;
    // A reply that fails to decode is replaced by a fresh message, so no half-read field is used;
    // the result then falls back to -1 and no question follows.
    if (!reply.empty() && !message.decode(std::span<const uint8_t>(reply)))
        message = FBDecode();
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // What the server copy holds, for the question that compares it with the local profile.
    HandleResponseAskUserData(*system, code, message);
    // The question needs a successful request, a result of 1 and no refusal stored earlier.
    if (code == HttpClient::CODE_SUCCESS && message.getInt(KClient::kKeyResult, -1) == 1 &&
        !engine::KeyValueStore::Current().HasKey(KEY_IGNORE_ASK_SYNC_DATA))
        StartRoutine(AskLoadDataWaiting(0.2f));
}

engine::Routine GPGSHelper::AskLoadDataWaiting(float wait)
{
    float next = wait;
    for (;;) {
        co_await engine::WaitSeconds(next);
        // Fetched again after each wait, because a pointer kept across the suspension could
        // outlive the system.
        KSystem* system = KSystem::instance();
        if (!system)
            co_return;
        const GameState state = system->gameCurState();
        if (state == GameState::GAME_STATE_CHECK_SAVEGAME && !system->IsOnLanguageChooseState) {
            DetectVisibleDataAndAskLoad();
            co_return;
        }
        if (state == GameState::GAME_STATE_LOADING_MAP || state == GameState::GAME_STATE_LOADING_SENCE ||
            state == GameState::GAME_STATE_ACTION_PHRASE) {
            system->askLoadDataWhenDoneTutorial = true;
            co_return;
        }
        next = 0.5f;
    }
}

void GPGSHelper::DetectVisibleDataAndAskLoad()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Tested here as well because the method is public and can be called in another state; the
    // question is then put off through the flag.
    if (system->gameCurState() != GameState::GAME_STATE_CHECK_SAVEGAME) {
        system->askLoadDataWhenDoneTutorial = true;
        return;
    }
    DetectDataOnCloudAndAskUser(
        *system,
        [] {
            KMessageBox::HideExisting();
            if (KSystem* k = KSystem::instance()) {
                k->isConfirmedLoadData = true;
                QuickEnterGameByLoadDataFromCloud(*k, false, {});
            }
        },
        [] {
            // The refusal is saved at once, so OnAskUserDataReply does not ask again until
            // SwitchAccount in GPGSManager deletes the key.
            engine::KeyValueStore& store = engine::KeyValueStore::Current();
            store.SetInt(KEY_IGNORE_ASK_SYNC_DATA, 1);
            store.Save();
            KMessageBox::HideExisting();
        });
}

void GPGSHelper::CallPopupAskLoadData()
{
    // Goes straight to the polling routine, without the test for a stored refusal that
    // OnAskUserDataReply makes.
    StartRoutine(AskLoadDataWaiting(0.2f));
}

// --- the game centre: on this machine the platform's games service plays its part

GameCenterMng::GameCenterMng() = default;

void GameCenterMng::Init(std::function<void(const Outcome&)> callback)
{
    playerId.clear();
    CDebug::Log("GameCenterMng.Init");
    platform::GamesService::Current().Authenticate([callback = std::move(callback)](bool success) {
        KSystem* system = KSystem::instance();
        // An answer that arrives while no manual login is pending is dropped, and the callback is
        // not told.
        if (!system || !system->isManualCallLogin)
            return;
        if (callback)
            callback(Outcome{success});
        // Cleared after the callback, so the callback still sees the flag set, while a later
        // automatic answer stays silent.
        system->isManualCallLogin = false;
    });
}

std::string GameCenterMng::GetPlayerId() const
{
    const auto player = platform::GamesService::Current().LocalPlayer();
    return player ? player->id : std::string();
}

std::string GameCenterMng::GetPlayerName() const
{
    const auto player = platform::GamesService::Current().LocalPlayer();
    return player ? player->displayName : std::string();
}

bool GameCenterMng::IsPlayerAuthenticated() const
{
    return platform::GamesService::Current().IsAuthenticated();
}

void GameCenterMng::ShowLeaderBoards()
{
    platform::GamesService::Current().ShowLeaderboardUI({});
}

void GameCenterMng::ShowAchievements()
{
    if (IsPlayerAuthenticated())
        platform::GamesService::Current().ShowAchievementsUI();
}

// Scores are cut to whole numbers: 1234.9 is sent as 1234 and -1234.9 as -1234. The bound of
// 9.2e18 lies just under the real limit of about 9.223e18, because casting a double beyond the
// 64-bit range is undefined.
void GameCenterMng::ReportScore(double score, const std::string& leaderboardId)
{
    if (!IsPlayerAuthenticated())
        return;
    CDebug::Log("ReportScore: " + std::to_string(score));
    // Truncated toward zero; a score out of the 64-bit range is held at its end.
    const int64_t value = score >= 9.2e18 ? INT64_MAX : score <= -9.2e18 ? INT64_MIN : static_cast<int64_t>(score);
    platform::GamesService::Current().ReportScore(leaderboardId, value, {});
}

void GameCenterMng::UpdateScore(double score)
{
    if (IsPlayerAuthenticated())
        ReportScore(score, leaderboardMain);
}

void GameCenterMng::UpdateScoreAR(double score)
{
    if (IsPlayerAuthenticated())
        ReportScore(score, leaderboardHighScoreAR);
}

void GameCenterMng::SubmitAchievement(float percent, const std::string& achievementId)
{
    if (!IsPlayerAuthenticated())
        return;
    CDebug::Log("SubmitAchievement: " + achievementId + " with percent: " + std::to_string(percent));
    // Capped only from above: 37.5 passes unchanged and 120 is sent as 100.
    platform::GamesService::Current().ReportProgress(achievementId, std::min(static_cast<double>(percent), 100.0), {});
}

void GameCenterMng::ResetAchievements()
{
    (void)IsPlayerAuthenticated();
}

float GameCenterMng::GetAchievementProgress(const std::string& achievementId)
{
    // The callback shares ownership of this value, so an answer that arrives after the return
    // still writes to live memory; a reference to a local would dangle.
    auto value = std::make_shared<float>(-1.0f);
    if (IsPlayerAuthenticated())
        platform::GamesService::Current().LoadAchievements(
            [value, achievementId](std::vector<platform::GamesAchievement> list) {
                for (const platform::GamesAchievement& a : list)
                    if (a.id == achievementId) {
                        *value = static_cast<float>(a.percent);
                        break;
                    }
            });
    return *value;
}

std::string GameCenterMng::StringBuilderReplace(const std::string& data, const std::string& textToRemove)
{
    // An empty search text matches at every position without moving forward, so the loop below
    // would never end.
    if (textToRemove.empty())
        return data;
    // Copies the pieces between matches: removing "--" from "a--b--c" gives "abc". Text formed by
    // joining pieces is not searched again, so removing "ab" from "aabb" leaves "ab".
    std::string result;
    size_t from = 0;
    for (size_t at = data.find(textToRemove); at != std::string::npos; at = data.find(textToRemove, from)) {
        result.append(data, from, at - from);
        from = at + textToRemove.size();
    }
    result.append(data, from, std::string::npos);
    return result;
}

GameCenterSingleton& GameCenterSingleton::Instance()
{
    // Built on the first call, and that construction may start a sign-in.
    static GameCenterSingleton instance;
    return instance;
}

GameCenterSingleton::GameCenterSingleton()
{
    platform::IGamesService& service = platform::GamesService::Current();
    if (service.IsAuthenticated())
        return;
    service.Authenticate([](bool success) {
        if (!success) {
            engine::Log::Info("Failed to authenticate");
            return;
        }
        engine::Log::Info("Authenticated, checking achievements");
        platform::GamesService::Current().LoadAchievements([](std::vector<platform::GamesAchievement> list) {
            // Reached through Instance() and not a captured pointer. This relies on the answer
            // coming after the constructor has returned, since re-entering the initialisation of a
            // function-local static is undefined.
            GameCenterSingleton& self = GameCenterSingleton::Instance();
            self.achievements.clear();
            for (const platform::GamesAchievement& a : list)
                self.achievements.push_back({a.id, a.percent});
        });
    });
}

void GameCenterSingleton::ShowLeaderboardUI()
{
    if (!platform::GamesService::Current().IsAuthenticated()) {
        engine::Log::Info("User not Authenticated");
        return;
    }
    platform::GamesService::Current().ShowLeaderboardUI({});
}

SP_REGISTER_COMPONENT(GPGSHelper, "GPGSHelper");
SP_REGISTER_COMPONENT(GameCenterMng, "GameCenterMng");
