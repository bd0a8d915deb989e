/*
 * Puts the platform's games service behind one class for sign-in, account data, achievements and
 * leaderboards. SignIn is the step the rest builds on: it ties the account id to the profile, and
 * the calls that unlock, report or load something return without an answer when nobody is signed
 * in. Service results reach callers as GPGSResult through callbacks. The cloud methods work in
 * pairs over two events: SaveToCloud and LoadFromCloud register a listener, which OnStateSaved and
 * OnStateLoaded then answer.
 */
#include "game/services/GPGSManager.h"

#include <utility>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/profile/ProfileSave.h"
#include "game/services/GPGSHelper.h"
#include "platform/games/GamesService.h"

namespace {

platform::IGamesService& Service()
{
    return platform::GamesService::Current();
}

GPGSResult ResultOf(bool success)
{
    return success ? GPGSResult::SUCCESS : GPGSResult::FAILED;
}

// A service answer handed on as a GPGSResult (nothing when the caller gave no callback).
template <typename Callback> platform::IGamesService::Done Forward(Callback callback)
{
    // Wrapping an empty callback would hand the service a function that looks callable but has
    // nothing to call.
    if (!callback)
        return {};
    return [callback = std::move(callback)](bool success) { callback(ResultOf(success)); };
}

// Another account signed in than the one the profile knows: the profile is no longer paired
// with a server copy (saving must not write it over the new account's copy unasked), the old
// account's cloud figures are forgotten, and the question whether to load the new account's copy
// may be asked again, by the sign-in's own flow.
void SwitchAccount(KSystem& system, const std::string& id)
{
    engine::Log::Info("games service: account {} replaces {}", id, system.userData.ggid);
    // While this is true, GPGSHelper::OnAutoSignIn returns before asking the server about a copy,
    // so it must be false before the sign-in callback runs.
    system.userData.isSynchonized = false;
    system.isAlreadyAskUserDataOnCloud = false;
    // -1 stands for not known; a real figure from the old account would otherwise be compared with
    // the new one's profile.
    system.crtLevelOnCloud = system.crtGoldOnCloud = system.crtCashOnCloud = -1;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // GPGSHelper::OnAskUserDataReply asks nothing while this key exists, so a refusal given for
    // the old account would silence the question for the new one.
    store.DeleteKey(GPGSHelper::KEY_IGNORE_ASK_SYNC_DATA);
    system.isGameResourceChanged = true;
}

} // namespace

// On the phone the constructor makes the games service the platform's social back end; here the
// platform's games service is the only one there is.
GPGSManager::GPGSManager() = default;

void GPGSManager::SignIn(GPGSSigninCallback callback)
{
    engine::Log::Info("games service: signing in");
    Service().Authenticate([callback = std::move(callback)](bool success) {
        GPGSResult result = ResultOf(success);
        if (success) {
            KSystem* system = KSystem::instance();
            // GetUserID reads only the service and no member, so a temporary manager gives the
            // same answer when the system has none.
            const std::optional<std::string> id =
                system && system->gPGSManager ? system->gPGSManager->GetUserID() : GPGSManager().GetUserID();
            if (id) {
                if (system) {
                    // Decided before ggid is overwritten below. A stored "A" with a new "B" is a
                    // switch; an empty stored id is a first pairing and resets nothing.
                    const bool switched = !system->userData.ggid.empty() && system->userData.ggid != *id;
                    if (switched)
                        SwitchAccount(*system, *id);
                    system->userData.isLoginGoogle = true;
                    system->userData.ggid = *id;
                    // Saved only after the new id is in place, so the stored profile does not keep
                    // the old account's id beside the cleared pairing.
                    if (switched)
                        SaveGame(*system);
                    if (TrackingManager* tracking = system->trackingManager.Get())
                        tracking->SetUserId(*id);
                }
            } else {
                // Signed in without an account the server copy could be kept under: nothing
                // can use such a sign-in, so it is told as what it is.
                result = GPGSResult::FAILED;
            }
        }
        engine::Log::Info("games service: sign-in {}", result == GPGSResult::SUCCESS ? "succeeded" : "failed");
        // Called last, so the callback finds the profile already updated; GPGSHelper::OnAutoSignIn
        // reads both ggid and isSynchonized from it.
        if (callback)
            callback(result);
    });
}

void GPGSManager::SignOut()
{
    // The key must stay equal to GPGSHelper::KEY_IGNORE_AUTO_LOGIN. The value 10 is above that
    // class's limit of 1, so a deliberate sign-out also stops the automatic sign-in.
    engine::KeyValueStore::Current().SetInt("GPGSAutoLogin", 10);
    Service().SignOut();
}

bool GPGSManager::isSignedIn() const
{
    return Service().IsAuthenticated();
}

std::optional<std::string> GPGSManager::GetUserID() const
{
    const std::optional<platform::GamesPlayer> player = Service().LocalPlayer();
    // An empty id counts as no id, which is what makes SignIn report such a sign-in as failed.
    if (!player || player->id.empty())
        return std::nullopt;
    return player->id;
}

std::optional<std::string> GPGSManager::GetUserName() const
{
    const std::optional<platform::GamesPlayer> player = Service().LocalPlayer();
    // Unlike the id and the token, an empty name is passed on as it is; nullopt means only that
    // there is no local player.
    if (!player)
        return std::nullopt;
    return player->displayName;
}

std::optional<std::string> GPGSManager::GetUserToken() const
{
    const std::optional<platform::GamesPlayer> player = Service().LocalPlayer();
    if (!player || player->token.empty())
        return std::nullopt;
    return player->token;
}

void GPGSManager::UnlockAchievement(const std::string& achievementId, GPGSUnlockAchievementCallback callback)
{
    // When nobody is signed in the callback is dropped, not called with FAILED, so a caller must
    // not wait for it. The other calls guarded this way behave alike.
    if (!isSignedIn())
        return;
    // Unlocks by reporting full progress, where UnlockAchievement2 uses the service's direct
    // unlock.
    Service().ReportProgress(achievementId, 100.0, Forward(std::move(callback)));
}

void GPGSManager::UnlockAchievement2(const std::string& achievementId, GPGSUnlockAchievementCallback callback)
{
    if (!isSignedIn())
        return;
    Service().Unlock(achievementId, Forward(std::move(callback)));
}

void GPGSManager::IncrementAchievement(const std::string& achievementId, int32_t steps,
                                       GPGSIncrementAchievementCallback callback)
{
    if (!isSignedIn())
        return;
    Service().Increment(achievementId, steps, Forward(std::move(callback)));
}

std::optional<GPGSManager::AchievementState> GPGSManager::GetAchievement(const std::string& achievementId) const
{
    (void)achievementId;
    return std::nullopt;
}

float GPGSManager::GetAchievementProgress(const std::string& achievementId) const
{
    (void)achievementId;
    return -1.0f;
}

void GPGSManager::ShowAchievementsUI()
{
    if (isSignedIn())
        Service().ShowAchievementsUI();
}

void GPGSManager::ShowLeaderboard(const std::string& leaderboardId)
{
    if (isSignedIn())
        Service().ShowLeaderboardUI(leaderboardId);
}

void GPGSManager::ShowAllLeaderboardUI()
{
    // The first call also builds the singleton, whose constructor starts a sign-in if there is
    // none yet.
    GameCenterSingleton::Instance().ShowLeaderboardUI();
    if (isSignedIn())
        Service().ShowLeaderboardUI({});
}

void GPGSManager::LoadMetaDataLeaderBoard(const std::string& leaderboardId,
                                          std::function<void(const std::vector<platform::GamesScore>&)> callback)
{
    if (!isSignedIn())
        return;
    // The list belongs to this lambda and the callback gets a reference to it, so a callback that
    // needs the scores later must copy them.
    Service().LoadScores(leaderboardId, [callback = std::move(callback)](std::vector<platform::GamesScore> scores) {
        if (callback)
            callback(scores);
    });
}

void GPGSManager::ReportScoreLeaderboard(const std::string& leaderboardId, int64_t score,
                                         GPGSReportScoreCallback callback)
{
    if (!isSignedIn())
        return;
    engine::Log::Info("Reporting score {} on leaderboard {}", score, leaderboardId);
    Service().ReportScore(leaderboardId, score, Forward(std::move(callback)));
}

void GPGSManager::ReportScoreLeaderboardAR(const std::string& leaderboardId, float score,
                                           GPGSReportScoreCallback callback)
{
    (void)leaderboardId;
    (void)score;
    (void)callback;
    (void)isSignedIn();
}

void GPGSManager::SaveToCloud(const std::string& data, GPGSSaveCloudCallback callback)
{
    CDebug::Log("GPGSManager.SaveToCloud");
    // Empty data is refused at once through the callback, before the listener of an earlier save
    // is touched.
    if (data.empty()) {
        if (callback)
            callback(GPGSResult::FAILED);
        return;
    }
    // Only the latest caller is answered: the earlier listener is removed before the new one is
    // subscribed. Without a callback the event stays empty and OnStateSaved returns early.
    saveCloudCallback.Clear();
    saveListener_ = {};
    if (callback)
        saveListener_ = saveCloudCallback.Subscribe(std::move(callback));
    // The saved game is never sent: the profile's server copy goes through the game server.
}

void GPGSManager::LoadFromCloud(GPGSLoadCloudCallback callback)
{
    CDebug::Log("GPGSManager.LoadFromCloud");
    // Replaces the earlier listener in the same way as SaveToCloud, so one loaded state does not
    // answer two requests.
    loadCloudCallback.Clear();
    loadListener_ = {};
    if (callback)
        loadListener_ = loadCloudCallback.Subscribe(std::move(callback));
}

void GPGSManager::OnStateLoaded(bool success, int32_t slot, const std::vector<uint8_t>& data)
{
    CDebug::Log("GPGSManager.OnStateLoaded slot " + std::to_string(slot));
    if (loadCloudCallback.HandlerCount() == 0)
        return;
    // A successful load with no bytes is reported as FAILED, so SUCCESS comes with a non-empty
    // string. The bytes are copied one for one, zero bytes included.
    if (success && !data.empty())
        loadCloudCallback.Invoke(GPGSResult::SUCCESS, std::string(data.begin(), data.end()));
    else
        loadCloudCallback.Invoke(GPGSResult::FAILED, std::string());
}

void GPGSManager::OnStateSaved(bool success, int32_t slot)
{
    if (saveCloudCallback.HandlerCount() == 0)
        return;
    if (!success)
        CDebug::LogWarning("GPGSManager.OnStateSaved failed, slot " + std::to_string(slot));
    saveCloudCallback.Invoke(ResultOf(success));
}

std::vector<uint8_t> GPGSManager::OnStateConflict(int32_t slot, const std::vector<uint8_t>& local,
                                                  const std::vector<uint8_t>& server)
{
    (void)server;
    CDebug::Log("GPGSManager.OnStateConflict slot " + std::to_string(slot));
    // The local state wins whatever the server holds; the two are neither compared nor merged.
    return local;
}
