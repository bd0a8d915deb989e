/*
 * Runs the game's Facebook features: log-in, friend list, fan page and its like reward, feed
 * posts, publish permission, events and avatars. Several player actions pass their work to
 * CheckLoginFaceBookAndDoAction, which runs it at once or after a log-in prompt. Replies come back
 * through callbacks that hold an engine::Ref and look the manager up again, because it may be gone
 * by then. Reward and permission flags live in KSystem, while the avatar loader keeps its place in
 * members that PhysicsUpdate advances. OnCreated has to run before the actions, since it creates
 * the facebookManager they call.
 */
#include "game/services/FacebookEventManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/profile/Currencies.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/services/GetSocialManager.h"
#include "game/services/GuiFBEvent.h"
#include "game/services/GuiFreeGoldFB.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "platform/social/SocialClient.h"

namespace {

// Without a KMessageBox instance nothing is shown and the caller goes on as usual, so no logic may
// depend on the player having closed this box.
void Box(const std::string& title, const std::string& caption)
{
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, title, caption, [] { KMessageBox::HideExisting(); });
}

// Null when there is no GuiManager, so callers test the result before they use the screen.
GuiFBEvent* FriendScreen()
{
    GuiManager* gui = GuiManager::instance();
    return gui ? gui->lazyScreen<GuiFBEvent>(LazyScreen::guiFriendListEvent) : nullptr;
}

void ShowFriendList(bool forceShowWithoutFB)
{
    if (GuiFBEvent* screen = FriendScreen())
        screen->ShowFriendList(forceShowWithoutFB);
}

// An empty text stands for "no token", so the social log-in calls below can be made without
// testing for one first.
std::string AccessTokenText()
{
    const auto token = platform::SocialClient::Current().CurrentAccessToken();
    return token ? token->tokenString : std::string();
}

bool HasToken()
{
    return platform::SocialClient::Current().CurrentAccessToken().has_value();
}

// The permission named in a log-in reply's list under `key`.
bool ListsPermission(const std::string& json, const char* key, const char* permission)
{
    // With exceptions switched off, a malformed reply parses to a discarded value. That value is
    // not an object, so the test below turns it into false instead of letting a throw escape into
    // the log-in callback.
    const nlohmann::json reply = nlohmann::json::parse(json, nullptr, false);
    if (!reply.is_object() || !reply.contains(key) || !reply[key].is_array())
        return false;
    // Entries that are not text are skipped, not treated as an error: in ["email", 5,
    // "publish_to_groups"] the 5 is passed over and the third entry still matches.
    for (const nlohmann::json& p : reply[key])
        if (p.is_string() && p.get<std::string>() == permission)
            return true;
    return false;
}

} // namespace

FacebookEventManager::FacebookEventManager() = default;

// The copy takes over the avatar and profile progress but not facebookManager, which is uniquely
// owned. A copied manager therefore has none until its own OnCreated makes one, and a new member
// must be added to this list by hand to be copied.
FacebookEventManager::FacebookEventManager(const FacebookEventManager& other)
    : engine::Component(other), requestLoadAvatar(other.requestLoadAvatar),
      isAllFriendlistAvatarLoaded(other.isAllFriendlistAvatarLoaded), indexToLoad(other.indexToLoad),
      waitForCurrentLoad(other.waitForCurrentLoad), myFBAvatarUrl(other.myFBAvatarUrl),
      myDisplayName(other.myDisplayName), IsCompletedGetUserAvatar(other.IsCompletedGetUserAvatar),
      IsCompletedLoadMyDisplayName(other.IsCompletedLoadMyDisplayName), IsReqLoadMyInfo(other.IsReqLoadMyInfo),
      IsReqLoadMyAvatarUrl(other.IsReqLoadMyAvatarUrl)
{}

// The manager registered in KSystem wins; the search through the world's objects is only the
// fallback for when KSystem or its reference is not there. Null when neither finds one.
FacebookEventManager* FacebookEventManager::Existing()
{
    if (KSystem* system = KSystem::instance())
        if (FacebookEventManager* manager = system->facebookEventManager.Get())
            return manager;
    return engine::FindObjectOfType<FacebookEventManager>(true);
}

void FacebookEventManager::OnCreated()
{
    // An existing facebookManager is kept, so running this again does not drop the one that
    // pending requests belong to.
    if (!facebookManager)
        facebookManager = std::make_unique<FacebookManager>();
    // The flag is shared by all managers, as the callback below sets it without an object. Once
    // one initialisation has answered, a manager created later neither initialises again nor logs
    // a second "Start game".
    if (isFBLogin)
        return;
    engine::Ref<FacebookEventManager> self(this);
    facebookManager->CallFBInit([self] {
        isFBLogin = true;
        // The flag is set before this test, so the initialisation counts as done even if this
        // manager was destroyed meanwhile; only the event is lost then.
        if (FacebookEventManager* manager = self.Get()) {
            AppEventParameters parameters = {{"TimeFromStart", engine::Time::time()}};
            manager->LogEvent("Start game", 1.0f, &parameters);
        }
    });
}

// Asks again about the like only while the free-gold screen is waiting for an answer (isChecking)
// and the player is logged in. With the log-in already tested, CheckLikedPage(false) goes straight
// to the question and shows no failure box.
void FacebookEventManager::RecheckLikeOnResume()
{
    FacebookEventManager* manager = Existing();
    GuiFreeGoldFB* freeGold = GuiFreeGoldFB::Existing();
    if (manager && freeGold && freeGold->isChecking && manager->facebookManager &&
        manager->facebookManager->IsLoggedIn())
        manager->CheckLikedPage(false);
}

void FacebookEventManager::LogEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                    const AppEventParameters* parameters)
{
    // Test sessions are kept apart in the statistics by a prefix: "Start game" is sent as
    // "[QCTesting] Start game" when isUsedLogAsDebugging is set. Without a KSystem the plain name
    // is sent.
    const KSystem* system = KSystem::instance();
    const std::string name = system && system->isUsedLogAsDebugging ? "[QCTesting] " + logEvent : logEvent;
    if (facebookManager)
        facebookManager->LogEvent(name, valueToSum, parameters);
}

void FacebookEventManager::LogPurchase(float purchaseValue, const AppEventParameters* parameters)
{
    if (facebookManager)
        facebookManager->LogPurchase(purchaseValue, parameters);
}

void FacebookEventManager::OnLoginFacebookFail()
{
    Box(KUtil::GetString(5178), Notice::failConnectFB);
}

void FacebookEventManager::OnPermissionFail()
{
    Box(KUtil::GetString(5178), KUtil::GetString(5526));
}

// The steps after a log-in the player was prompted for. The log-in itself is read from the current
// access token, not from the result, so this must run only after the log-in has succeeded.
void FacebookEventManager::AfterPromptLogin(const platform::SocialLoginResult& result)
{
    (void)result;
    KSystem* system = KSystem::instance();
    if (system)
        system->userData.isReqLoginFacebook = true;
    GetSocialManager::Instance().CreateOrLoginSocialWithFacebook(AccessTokenText());
    if (system)
        system->LoginFBSuccessCB();
}

// Has three outcomes: logged in, the action runs inside this call; not logged in and autoLogin
// false, the failure notice appears and the action is dropped; otherwise the action waits for the
// log-in. Callers may let their action hold a plain "this" and use facebookManager untested,
// because it runs either during this call or after the callback has found the manager again.
void FacebookEventManager::CheckLoginFaceBookAndDoAction(std::function<void()> onComplete, bool autoLogin)
{
    if (facebookManager && facebookManager->IsLoggedIn()) {
        if (onComplete)
            onComplete();
        return;
    }
    if (!autoLogin || !facebookManager) {
        OnLoginFacebookFail();
        return;
    }
    Box(KUtil::GetString(5178), Notice::pleaseWait);
    engine::Ref<FacebookEventManager> self(this);
    facebookManager->CallFBLogin([self, onComplete = std::move(onComplete)](const platform::SocialLoginResult& r) {
        // The waiting box is closed before the manager is looked up, so it does not stay on screen
        // when the manager has gone.
        KMessageBox::HideExisting();
        FacebookEventManager* manager = self.Get();
        if (!manager)
            return;
        // A reply without an error is not enough: the log-in state is asked as well, so a log-in
        // that ended without either an error or a session also gets the failure notice.
        if (!r.error.empty() || !manager->facebookManager->IsLoggedIn()) {
            manager->OnLoginFacebookFail();
            return;
        }
        // The session is handed to the social service and KSystem first, so the action finds the
        // log-in already processed.
        manager->AfterPromptLogin(r);
        if (onComplete)
            onComplete();
    });
}

// A log-in without any box: a failure, or a reply that leaves no token, ends silently. Unlike
// AfterPromptLogin it leaves isReqLoginFacebook as it was.
void FacebookEventManager::CallQuickLogin()
{
    if (!facebookManager)
        return;
    engine::Ref<FacebookEventManager> self(this);
    facebookManager->CallFBLogin([self](const platform::SocialLoginResult& r) {
        FacebookEventManager* manager = self.Get();
        if (!manager || !r.error.empty() || !HasToken())
            return;
        manager->checkPublishPermissionGranted(r.rawResult);
        GetSocialManager::Instance().CreateOrLoginSocialWithFacebook(AccessTokenText());
        if (KSystem* system = KSystem::instance())
            system->LoginFBSuccessCB();
    });
}

// Differs from the shared log-in path when the player is not logged in and autoLogin is false: the
// friend screen still opens, forced to show without Facebook, where CheckLoginFaceBookAndDoAction
// would show the failure notice.
void FacebookEventManager::AddFriend(bool autoLogin)
{
    if (!facebookManager)
        return;
    if (facebookManager->IsLoggedIn()) {
        facebookManager->GetFriendList();
        ShowFriendList(false);
        return;
    }
    if (!autoLogin) {
        ShowFriendList(true);
        return;
    }
    Box(KUtil::GetString(5178), Notice::pleaseWait);
    engine::Ref<FacebookEventManager> self(this);
    facebookManager->CallFBLogin([self](const platform::SocialLoginResult& r) {
        KMessageBox::HideExisting();
        FacebookEventManager* manager = self.Get();
        if (!manager)
            return;
        if (!r.error.empty() || !manager->facebookManager->IsLoggedIn()) {
            manager->OnLoginFacebookFail();
            return;
        }
        manager->checkPublishPermissionGranted(r.rawResult);
        // The list is requested and the screen opened before AfterPromptLogin, the reverse of the
        // shared path, so the screen does not wait for the social service's log-in.
        manager->facebookManager->GetFriendList();
        ShowFriendList(false);
        manager->AfterPromptLogin(r);
    });
}

// The same action over the shared log-in path, so with autoLogin false a player who is not logged
// in gets the failure notice and no friend screen.
void FacebookEventManager::AddFriendRefactor(bool autoLogin)
{
    CheckLoginFaceBookAndDoAction(
        [this] {
            facebookManager->GetFriendList();
            ShowFriendList(false);
        },
        autoLogin);
}

void FacebookEventManager::OpenFanpage(bool autoLogin)
{
    CheckLoginFaceBookAndDoAction(
        [this] {
            const KSystem* system = KSystem::instance();
            facebookManager->OpenFanPage(system ? system->idFanpapeFacebook : std::string());
            ReportSocialAction(DNASocialAction::OPEN_FANPAGE, DNASocialActionReason::NONE);
        },
        autoLogin);
}

void FacebookEventManager::OpenFanpageRefactor(bool autoLogin)
{
    OpenFanpage(autoLogin);
}

// Starts the like check, logging in first if allowed. The reward is not decided here but in
// OnLikeAnswer, once the page question has been answered.
void FacebookEventManager::CheckLikedPage(bool autoLogin)
{
    if (!facebookManager)
        return;
    if (facebookManager->IsLoggedIn()) {
        CheckLikedPageExc();
        return;
    }
    if (!autoLogin) {
        OnLoginFacebookFail();
        return;
    }
    Box(KUtil::GetString(5178), Notice::pleaseWait);
    engine::Ref<FacebookEventManager> self(this);
    facebookManager->CallFBLogin([self](const platform::SocialLoginResult& r) {
        FacebookEventManager* manager = self.Get();
        if (!manager)
            return;
        if (!r.error.empty()) {
            manager->OnLoginFacebookFail();
            return;
        }
        manager->checkPublishPermissionGranted(r.rawResult);
        // The waiting box has to go before the like question starts, because OnLikeAnswer closes
        // whatever box is open when the answer comes.
        KMessageBox::HideExisting();
        if (KSystem* system = KSystem::instance())
            system->userData.isReqLoginFacebook = true;
        manager->CheckLikedPageExc();
        GetSocialManager::Instance().CreateOrLoginSocialWithFacebook(AccessTokenText());
        if (KSystem* system = KSystem::instance())
            system->LoginFBSuccessCB();
    });
}

// Expects facebookManager to exist; CheckLikedPage tests it before both ways in. Without a KSystem
// the page id is empty.
void FacebookEventManager::CheckLikedPageExc()
{
    const KSystem* system = KSystem::instance();
    engine::Ref<FacebookEventManager> self(this);
    facebookManager->isLikedPage(system ? system->idFanpapeFacebook : std::string(), [self](FBLikeResult result) {
        if (FacebookEventManager* manager = self.Get())
            manager->OnLikeAnswer(result);
    });
}

// Ends a like check and pays its reward. It works without the free-gold screen too: the screen's
// updates are skipped then, and the payment still follows.
void FacebookEventManager::OnLikeAnswer(FBLikeResult result)
{
    KSystem* system = KSystem::instance();
    GuiFreeGoldFB* freeGold = GuiFreeGoldFB::Existing();
    // Cleared whatever the answer is, and before any early return; otherwise RecheckLikeOnResume
    // would keep asking at every resume.
    if (freeGold)
        freeGold->isChecking = false;
    KMessageBox::HideExisting();
    if (!system)
        return;
    // The reward is paid when the page is liked, once; an unconfirmed like keeps the offer open
    // for the next try.
    if (result != FBLikeResult::SUCCESS || system->isReceiveGoldLiked())
        return;
    if (freeGold)
        freeGold->ShowIconLikedFB(false);
    // Marked before the gold is added, so another answer that arrives later stops at the test
    // above and pays nothing.
    system->isReceiveGoldLiked(true);
    // A configured reward of 0 adds and logs no gold, but the like still counts as rewarded and
    // the game is still saved.
    if (system->receiveGoldLiked > 0) {
        AddPayMoney(*system, system->receiveGoldLiked);
        TrackingManager::LogGA_SourceGold(system->receiveGoldLiked, TrackingManager::GAGameLocation::OTHERS);
    }
    system->isGameResourceChanged = true;
    system->SaveGameLocal();
}

void FacebookEventManager::OpenAppRequest(bool autoLogin)
{
    CheckLoginFaceBookAndDoAction(
        [this] {
            facebookManager->OpenAppRequest();
            facebookManager->GetFriendList();
            ShowFriendList(false);
        },
        autoLogin);
}

void FacebookEventManager::OpenAppRequestRefactor(bool autoLogin)
{
    OpenAppRequest(autoLogin);
}

// Shared by the feed posts. The order matters: an error is reported first, then a cancelled post
// ends without a notice, and only what remains gets the success text.
void FacebookEventManager::ShareHandler(const platform::SocialResult& result)
{
    if (!result.error.empty()) {
        Box("notice", KUtil::GetString(5655));
        return;
    }
    // Cancelling is recognised in two ways, by the flag or by the word "cancelled" in the raw
    // reply, so a reply that has only the text does not pass as a success.
    if (result.cancelled || result.rawResult.find("cancelled") != std::string::npos)
        return;
    Box("notice", KUtil::GetString(5654));
}

void FacebookEventManager::FeedScoreAchievement(int32_t totalScore, bool autoLogin)
{
    FeedScoreAchievementRefactor(totalScore, autoLogin);
}

// Builds the text as prefix, score, suffix, so a score of 1500 stands between the two Notice
// texts. The action captures everything by value, as it may run long after this call has returned.
void FacebookEventManager::FeedScoreAchievementRefactor(int32_t totalScore, bool autoLogin)
{
    engine::Ref<FacebookEventManager> self(this);
    CheckLoginFaceBookAndDoAction(
        [this, self, totalScore] {
            const std::string text = KUtil::GetString(Notice::iScored, false) + std::to_string(totalScore) +
                                     KUtil::GetString(Notice::achivePointsInKorvax, false);
            facebookManager->CallFBFeed(text, FacebookManager::s_imageBattle01,
                                        [self](const platform::SocialResult& r) {
                                            if (FacebookEventManager* m = self.Get())
                                                m->ShareHandler(r);
                                        });
            // The daily quest and the report are counted as soon as the post is requested; they do
            // not wait for ShareHandler.
            DailyQuestManager::Counter(DailyQuestType::ShareAchievement);
            ReportSocialAction(DNASocialAction::FEED_SCORE, DNASocialActionReason::NONE);
        },
        autoLogin);
}

void FacebookEventManager::FeedAchievement(int32_t achiId, const std::string& achiName, const std::string& desciption,
                                           int32_t goldReward, bool autoLogin)
{
    FeedAchivementRefactor(achiId, achiName, desciption, goldReward, autoLogin);
}

void FacebookEventManager::FeedAchivementRefactor(int32_t achiId, const std::string& achiName,
                                                  const std::string& desciption, int32_t goldReward, bool autoLogin)
{
    (void)achiName;
    // Ids 7, 8 and 9 are posted as boss achievements: 8 gives true, 10 gives false. A new boss
    // achievement needs its id added here.
    const bool isBoss = achiId == 7 || achiId == 8 || achiId == 9;
    CheckLoginFaceBookAndDoAction([this, achiId, goldReward, isBoss,
                                   desciption] { DoActionFeedAchievement(achiId, goldReward, isBoss, desciption); },
                                  autoLogin);
}

// Runs only from the log-in path, which has already made sure of facebookManager. The id and the
// gold reward do not influence the post; the boss flag and the description do.
void FacebookEventManager::DoActionFeedAchievement(int32_t achiId, int32_t goldReward, bool isBossAchievement,
                                                   const std::string& description)
{
    (void)achiId;
    (void)goldReward;
    engine::Ref<FacebookEventManager> self(this);
    facebookManager->CallFBFeedAchievement(isBossAchievement, description, [self](const platform::SocialResult& r) {
        if (FacebookEventManager* m = self.Get())
            m->ShareHandler(r);
    });
    ReportSocialAction(DNASocialAction::FEED_ACHIEVEMENT, DNASocialActionReason::ACHIEVEMENT);
    DailyQuestManager::Counter(DailyQuestType::ShareAchievement);
}

void FacebookEventManager::FeedBattleEndlessResults(bool autoLogin, int32_t wave, int32_t zombieKilled)
{
    FeedBattkeEndessResultsRefactor(autoLogin, wave, zombieKilled);
}

// Wave 12 with 340 kills gives "Completed in wave 12, killed 340 zombies". Unlike the score and
// achievement posts, this one neither advances the daily quest nor reports a social action.
void FacebookEventManager::FeedBattkeEndessResultsRefactor(bool autoLogin, int32_t wave, int32_t zombieKilled)
{
    engine::Ref<FacebookEventManager> self(this);
    CheckLoginFaceBookAndDoAction(
        [this, self, wave, zombieKilled] {
            const std::string text = KUtil::FormatComposite(
                "Dudove Voraz mission: Completed in wave {0}, killed {1} zombies. Join me to save the world!",
                {std::to_string(wave), std::to_string(zombieKilled)});
            facebookManager->CallFBFeed(text, FacebookManager::s_imageBattle01,
                                        [self](const platform::SocialResult& r) {
                                            if (FacebookEventManager* m = self.Get())
                                                m->ShareHandler(r);
                                        });
        },
        autoLogin);
}

// The Facebook user id fills both user arguments, and both are empty when there is no access
// token.
void FacebookEventManager::ReportSocialAction(DNASocialAction action, DNASocialActionReason reason)
{
    const auto token = platform::SocialClient::Current().CurrentAccessToken();
    const std::string user = token ? token->userId : std::string();
    DeltaDNATrackingManager::SocialConnect(user, user, "FACEBOOK", action, reason);
}

// Pays for an invitation: gold while isFirstInvited is still false, cash on later calls. Just one
// of the two amounts is set and the other stays 0, so the free-gold box can be given both.
void FacebookEventManager::GetGoldInvitedFB()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    GuiFreeGoldFB* freeGold = GuiFreeGoldFB::Existing();
    if (freeGold)
        freeGold->ShowIconInviteFB(false);
    system->isReceiveGoldInvited(true);
    int32_t gold = 0;
    int32_t cash = 0;
    if (!system->isFirstInvited()) {
        gold = system->receiveGoldInvited;
        AddPayMoney(*system, gold);
        SaveGame(*system);
        TrackingManager::LogGA_SourceGold(gold, TrackingManager::GAGameLocation::OTHERS);
    } else {
        cash = system->receivCashInvited;
        AddGameMoney(*system, cash, -1);
        SaveGame(*system);
        TrackingManager::LogGA_SourceCash(cash, TrackingManager::GAGameLocation::OTHERS);
    }
    if (freeGold)
        freeGold->Show(false, true, KUtil::GetString(5178), KUtil::GetString(5080), gold, cash, false);
    // Set after the branch above has read it; set any earlier, the first invitation would be paid
    // in cash.
    system->isFirstInvited(true);
}

// Runs the action at once when the permission is already held or when the build does not use it
// (USE_PERMISSION_FACEBOOK). Otherwise the action waits for the player's answer and is dropped on
// a refusal.
void FacebookEventManager::DoPublishAction(std::function<void()> onComplete)
{
    const KSystem* system = KSystem::instance();
    if ((system && system->isGrantedFacebookPublishActions) || !USE_PERMISSION_FACEBOOK) {
        if (onComplete)
            onComplete();
        return;
    }
    engine::Ref<FacebookEventManager> self(this);
    facebookManager->RequestPublishActionsPermission(
        [self, onComplete = std::move(onComplete)](const platform::SocialLoginResult& r) {
            FacebookEventManager* manager = self.Get();
            if (!manager)
                return;
            // Only the outcome is logged: the reply carries the player's access token.
            const bool failed = !r.error.empty() || r.cancelled;
            CDebug::Log(std::string("RequestPublishActionsPermission: ") + (failed ? "refused" : "granted"));
            if (failed) {
                manager->OnPermissionFail();
                return;
            }
            // Stored before the action runs, so an action that asks isPublishPermissionGranted
            // gets true, and the next DoPublishAction does not prompt again.
            manager->UpdatePublishPermission(true);
            if (onComplete)
                onComplete();
        });
}

bool FacebookEventManager::isPublishPermissionGranted() const
{
    const KSystem* system = KSystem::instance();
    return system && system->isGrantedFacebookPublishActions;
}

void FacebookEventManager::UpdatePublishPermission(bool val)
{
    if (KSystem* system = KSystem::instance())
        system->isGrantedFacebookPublishActions = val;
}

// Needs the permission in the granted list and absent from the declined one. It can only switch
// the flag on: a reply that does not mention the permission, or cannot be read, leaves an earlier
// grant in place.
void FacebookEventManager::checkPublishPermissionGranted(const std::string& loginJsonData)
{
    const bool granted = ListsPermission(loginJsonData, "granted_permissions", "publish_to_groups") &&
                         !isDeclinedPublishActionsPermission(loginJsonData);
    if (granted)
        UpdatePublishPermission(true);
}

bool FacebookEventManager::isDeclinedPublishActionsPermission(const std::string& jsonData)
{
    return ListsPermission(jsonData, "declined_permissions", "publish_to_groups");
}

// Only raises the request; the pictures are fetched step by step from PhysicsUpdate. With no
// friends to load, the friend stage is marked finished here and the loader starts with the
// invitable list.
void FacebookEventManager::LoadAllAvatars()
{
    requestLoadAvatar = true;
    const KSystem* system = KSystem::instance();
    if (!system || !system->userData.friendlist || system->userData.friendlist->fbMyFriends.flist.empty())
        isAllFriendlistAvatarLoaded = true;
}

// Nothing is loaded while logged out, but the request flags stay set, so the work starts by itself
// after a log-in.
void FacebookEventManager::PhysicsUpdate()
{
    if (!facebookManager || !facebookManager->IsLoggedIn())
        return;
    UpdateLoadMyInfos();
    UpdateLoadFriendAvatar();
}

void FacebookEventManager::UpdateLoadMyInfos()
{
    engine::Ref<FacebookEventManager> self(this);
    if (IsReqLoadMyInfo) {
        // Each flag is cleared before its request goes out, so the following steps do not send the
        // same request again while the answer is pending.
        IsReqLoadMyInfo = false;
        platform::SocialClient::Current().Graph("GET", "/me?fields=id,name", {},
                                                [self](const platform::SocialResult& r) {
                                                    if (FacebookEventManager* m = self.Get())
                                                        m->GetMeCallBack(r);
                                                });
    }
    if (IsReqLoadMyAvatarUrl) {
        IsReqLoadMyAvatarUrl = false;
        LoadMyAvatarUrl();
    }
}

// An unreadable reply keeps the earlier name, while an object without "name" empties it.
// Completion is set in either case, so code waiting for it is not held up by a failed request.
void FacebookEventManager::GetMeCallBack(const platform::SocialResult& result)
{
    const nlohmann::json reply = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (reply.is_object())
        myDisplayName = reply.value("name", "");
    IsCompletedLoadMyDisplayName = true;
}

void FacebookEventManager::LoadMyAvatarUrl()
{
    // An address already known is kept and not asked for again. Without a token the method also
    // just returns, and as its caller has cleared the request flag, the flag must be set again for
    // another try.
    if (!myFBAvatarUrl.empty())
        return;
    const auto token = platform::SocialClient::Current().CurrentAccessToken();
    if (!token)
        return;
    engine::Ref<FacebookEventManager> self(this);
    platform::SocialClient::Current().Graph("GET", KUtil::GetPictureURL(token->userId, 128, 128), {},
                                            [self](const platform::SocialResult& r) {
                                                FacebookEventManager* m = self.Get();
                                                if (!m)
                                                    return;
                                                if (!r.error.empty()) {
                                                    CDebug::Log("my picture: " + r.error);
                                                    return;
                                                }
                                                if (auto url = KUtil::DeserializePictureURLString(r.rawResult)) {
                                                    m->myFBAvatarUrl = *url;
                                                    // Set only together with an address, unlike the
                                                    // display name's flag, which is also set after a
                                                    // failure.
                                                    m->IsCompletedGetUserAvatar = true;
                                                }
                                            });
}

void FacebookEventManager::UpdateLoadFriendAvatar()
{
    if (!requestLoadAvatar)
        return;
    if (!isAllFriendlistAvatarLoaded)
        LoadFriendAvatarIdx();
    else
        LoadInvitableAvatarIdx();
}

// Ends one picture of either stage: stores it if there is one, then frees the loader so that the
// next physics step starts the following entry.
void FacebookEventManager::PictureDone(bool invitable, int32_t index,
                                       std::shared_ptr<const platform::SocialPicture> picture)
{
    KSystem* system = KSystem::instance();
    if (picture && system && system->userData.friendlist) {
        FBUserList& list =
            invitable ? system->userData.friendlist->fbInvitableList : system->userData.friendlist->fbMyFriends;
        // The list may have been replaced or shortened while the picture was loading, so the index
        // is tested against its present size.
        if (index >= 0 && static_cast<size_t>(index) < list.flist.size())
            list.flist[static_cast<size_t>(index)].setAvatar(std::move(picture));
    }
    // A picture that failed is skipped: the friends after it still get theirs.
    waitForCurrentLoad = false;
    // Moves on only if the loader still stands at this entry. After picture 3 it goes from 3 to 4,
    // but an answer that comes after the position was reset to -1 does not move it.
    if (indexToLoad == index)
        ++indexToLoad;
}

// Handles one friend at a time. With two friends indexToLoad goes from -1 to 0, 1 and 2; at 2 the
// stage ends, the index returns to -1 and the next step begins the invitable list.
void FacebookEventManager::LoadFriendAvatarIdx()
{
    const KSystem* system = KSystem::instance();
    const int32_t count = system && system->userData.friendlist ? system->userData.friendlist->CountMyFriendList() : 0;
    if (indexToLoad == -1)
        indexToLoad = 0;
    // Tested before the wait below, so a list that shrank during a download ends the stage.
    // Passing it also proves that system and its friend list exist, because count is 0 without
    // them.
    if (indexToLoad >= count) {
        isAllFriendlistAvatarLoaded = true;
        indexToLoad = -1;
        waitForCurrentLoad = false;
        return;
    }
    if (waitForCurrentLoad)
        return;
    // Set before the request, so that an answer delivered inside the call can still clear it; set
    // afterwards, it would stay true and stop the loader.
    waitForCurrentLoad = true;
    const int32_t index = indexToLoad;
    const std::string id = system->userData.friendlist->fbMyFriends.flist[static_cast<size_t>(index)].fbId;
    engine::Ref<FacebookEventManager> self(this);
    LoadPictureAPI(KUtil::GetPictureURL(id, 160, 160), id,
                   [self, index](std::shared_ptr<const platform::SocialPicture> picture, const std::string&) {
                       if (FacebookEventManager* m = self.Get())
                           m->PictureDone(false, index, std::move(picture));
                   });
}

// The second stage works like the first, but these entries already carry their picture address, so
// the download starts without asking Graph for it. Reaching the end clears requestLoadAvatar and
// finishes the whole load.
void FacebookEventManager::LoadInvitableAvatarIdx()
{
    const KSystem* system = KSystem::instance();
    const int32_t count =
        system && system->userData.friendlist ? system->userData.friendlist->GetInvitableListSize() : 0;
    if (indexToLoad == -1)
        indexToLoad = 0;
    if (indexToLoad >= count) {
        requestLoadAvatar = false;
        indexToLoad = -1;
        waitForCurrentLoad = false;
        return;
    }
    if (waitForCurrentLoad)
        return;
    waitForCurrentLoad = true;
    const int32_t index = indexToLoad;
    const FBUserInfo& info = system->userData.friendlist->fbInvitableList.flist[static_cast<size_t>(index)];
    engine::Ref<FacebookEventManager> self(this);
    StartRoutine(LoadPictureEnumerator(
        info.fbAvatarUrl, info.fbId,
        [self, index](std::shared_ptr<const platform::SocialPicture> picture, const std::string&) {
            if (FacebookEventManager* m = self.Get())
                m->PictureDone(true, index, std::move(picture));
        }));
}

// Two steps: Graph gives the picture's address, then a routine downloads it. If the address cannot
// be had, the callback still runs with a null picture, which lets PictureDone skip that friend
// instead of waiting for good.
void FacebookEventManager::LoadPictureAPI(const std::string& path, const std::string& id, LoadPictureCallback callback)
{
    engine::Ref<FacebookEventManager> self(this);
    platform::SocialClient::Current().Graph(
        "GET", path, {}, [self, id, callback = std::move(callback)](const platform::SocialResult& r) {
            FacebookEventManager* m = self.Get();
            if (!m)
                return;
            const std::optional<std::string> url =
                r.error.empty() ? KUtil::DeserializePictureURLString(r.rawResult) : std::nullopt;
            if (!url) {
                CDebug::Log("friend picture: " + (r.error.empty() ? std::string("no address") : r.error));
                if (callback)
                    callback(nullptr, id);
                return;
            }
            m->StartRoutine(m->LoadPictureEnumerator(*url, id, callback));
        });
}

// Here a failure is only logged and the callback is not run, so a caller must not count on an
// answer as it can with LoadPictureAPI.
void FacebookEventManager::LoadPictureUrlAPI(const std::string& url, std::function<void(const std::string&)> callback)
{
    platform::SocialClient::Current().Graph("GET", url, {},
                                            [callback = std::move(callback)](const platform::SocialResult& r) {
                                                if (!r.error.empty()) {
                                                    CDebug::Log("picture address: " + r.error);
                                                    return;
                                                }
                                                if (auto address = KUtil::DeserializePictureURLString(r.rawResult))
                                                    if (callback)
                                                        callback(*address);
                                            });
}

void FacebookEventManager::LoadPictureWithUrl(const std::string& url, const std::string& id,
                                              LoadPictureCallback callback)
{
    StartRoutine(LoadPictureEnumerator(url, id, std::move(callback)));
}

// The texts and the callback are taken by value because the routine outlives the call that starts
// it; references to a caller's strings could dangle after the first wait.
engine::Routine FacebookEventManager::LoadPictureEnumerator(std::string url, std::string id,
                                                            LoadPictureCallback callback)
{
    struct Download
    {
        bool done = false;
        std::shared_ptr<const platform::SocialPicture> picture;
    };
    // Owned jointly by the routine and the download's callback, so if the routine is stopped
    // early, a late answer still writes to living memory.
    auto download = std::make_shared<Download>();
    platform::SocialClient::Current().DownloadPicture(
        url, [download](std::optional<platform::SocialPicture> picture, const std::string&) {
            if (picture)
                download->picture = std::make_shared<const platform::SocialPicture>(std::move(*picture));
            // Set last, after the picture is stored, because the loop below takes it as the sign
            // that the result can be read.
            download->done = true;
        });
    while (!download->done)
        co_await engine::NextFrame();
    if (!download->picture)
        CDebug::Log("Load Avatar Fail");
    // A failed picture is handed on as none: the loader goes on with the next friend.
    if (callback)
        callback(download->picture, id);
}

SP_REGISTER_COMPONENT(FacebookEventManager, "FacebookEventManager");
